#pragma once

#include <map>
#include <vector>

#include "engine/render/renderer.h"

/// A set of strokes as one texture over the world, holding each texel's distance from their edge. Only new segments
/// are stamped into it, so its cost does not grow with the scribble, and its edge stays sharp under any zoom.
class StrokeField {
public:
    void Update(const std::vector<const Stroke*>& strokes);

    /// Null while there is no point.
    const TexturePtr& GetTexture() const { return texture_; }
    const Rect& Area() const { return area_; }

private:
    bool CanGoOn(const std::vector<const Stroke*>& strokes) const;
    void Restart(const std::vector<const Stroke*>& strokes);
    void Stamp(Vec2 from, Vec2 to, float radius);

    TexturePtr texture_;
    Rect area_;
    float texelSize_ = 1;
    /// How many points of each stroke are in the texture.
    std::map<ObjectId, std::size_t> stamped_;
};
