#pragma once

#include <map>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/painter.h"
#include "engine/render/stroke_field.h"

/// Walks the scene and lists what to draw, from the bottom up.
class ScenePainter {
public:
    explicit ScenePainter(Graphics* graphics) : graphics_(graphics) {}

    DrawList PaintScreen(Vec2 size);
    /// What each renderer on the screen would draw now, bottom up, without drawing it.
    std::vector<Sighting> SightScreen(Vec2 size);
    DrawList PaintPhoto(const Camera& camera, Vec2 size);

private:
    class Walk;
    /// One for the strokes of each sorting group and range.
    using Fields = std::map<std::pair<ObjectId, OrderRange>, StrokeField>;

    Graphics* graphics_;
    Fields fields_;
    std::vector<Sighting>* sightings_ = nullptr;
};

/// Whether `a` is drawn over `b`. An object without a renderer counts as its first descendant or else its nearest
/// ancestor that has one.
bool IsDrawnOver(const GameObject& a, const GameObject& b);
