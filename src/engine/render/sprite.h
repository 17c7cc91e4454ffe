#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

/// A texture with a size and a pivot. Cheap to copy; the default one is empty and draws nothing.
class Sprite {
public:
    struct Data {
        std::string name = {};
        TexturePtr texture = {};
        Vec2 size = {}, pixelSize = {}, pivot = {}, home = {};
        std::array<float, 4> border = {};
        std::map<std::string, Vec2, std::less<>> points = {};
    };

    Sprite() = default;
    /// One of the art's sprites, "folder/sheet/name". An unknown name is a content error.
    explicit Sprite(std::string_view name);
    /// A pivot runs from (0, 0) at the bottom left to (1, 1). A null texture gives the empty sprite.
    explicit Sprite(TexturePtr texture, float texelsPerUnit = 100, Vec2 pivot = {0.5, 0.5});
    explicit Sprite(Data data) : data_(std::make_shared<Data>(std::move(data))) {}

    explicit operator bool() const { return data_ != nullptr; }
    friend bool operator==(const Sprite&, const Sprite&) = default;

    const std::string& Name() const { return Get().name; }
    const TexturePtr& GetTexture() const { return Get().texture; }
    /// In world units.
    Vec2 Size() const { return Get().size; }
    Vec2 Pivot() const { return Get().pivot; }
    /// Its rectangle about the pivot, in world units.
    Rect Bounds() const { return {-Size() * Pivot(), Size() - Size() * Pivot()}; }
    /// Its own size as a widget, in screen pixels.
    Vec2 PixelSize() const { return Get().pixelSize; }
    /// Where its pivot stands when it is put back where it was drawn on its sheet.
    Vec2 Home() const { return Get().home; }
    /// A named point, in world units from the pivot; a content error if it has none of that name.
    Vec2 Point(std::string_view name) const;
    bool HasPoint(std::string_view name) const { return Get().points.contains(name); }
    /// The nine-slice border in pixels: left, top, right, bottom.
    const std::array<float, 4>& Border() const { return Get().border; }

    /// The same size, pivot and points with another picture.
    Sprite WithTexture(TexturePtr texture) const;
    /// Larger or smaller in the world, points included: for an object whose scale the rules fix.
    Sprite Scaled(float factor) const;
    /// With the pivot moved to `point`, given in world units from the present one.
    Sprite PivotedAt(Vec2 point) const;

private:
    const Data& Get() const;

    std::shared_ptr<const Data> data_;
};
