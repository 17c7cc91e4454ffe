/*
 * Makes sprites and changed copies of them. Data is shared and left unaltered once wrapped, so
 * each variant edits its own copy and other holders notice nothing.
 */
#include "engine/render/sprite.h"

#include "engine/core/log.h"
#include "engine/render/sprite_library.h"
#include "engine/runtime.h"

Sprite::Sprite(std::string_view name) : Sprite(Engine::Current().sprites->Find(name)) {}

Sprite::Sprite(TexturePtr texture, float texelsPerUnit, Vec2 pivot) {
    if (!texture) return;
    // At 100 texels per unit, 200 by 100 texels make 2 by 1 units.
    const Vec2 texels(texture->Width(), texture->Height());
    *this = Sprite(Data{.texture = texture, .size = texels / texelsPerUnit, .pixelSize = texels, .pivot = pivot});
}

const Sprite::Data& Sprite::Get() const {
    static const Data kEmpty;
    return data_ ? *data_ : kEmpty;
}

Vec2 Sprite::Point(std::string_view name) const {
    const auto found = Get().points.find(name);
    if (found == Get().points.end()) throw ContentError(fmt::format("\"{}\" has no point \"{}\"", Name(), name));
    return found->second;
}

Sprite Sprite::WithTexture(TexturePtr texture) const {
    Data data = Get();
    data.texture = std::move(texture);
    return Sprite(std::move(data));
}

Sprite Sprite::Scaled(float factor) const {
    Data data = Get();
    data.size = data.size * factor;
    for (auto& [name, point] : data.points) point = point * factor;
    return Sprite(std::move(data));
}

Sprite Sprite::PivotedAt(Vec2 point) const {
    if (!data_) return {};
    Data data = Get();
    // The pivot is a share of the size: with a width of 2, a point at x = 1 moves it from 0.5 to
    // 1. Named points shift the other way, so they stay put on the picture.
    data.pivot += Vec2(point.x / data.size.x, point.y / data.size.y);
    data.home += point;
    for (auto& [name, other] : data.points) other -= point;
    return Sprite(std::move(data));
}
