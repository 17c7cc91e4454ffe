/*
 * Describes what objects draw, as text for whole trees and as boxes for single sprites. Drawn
 * walks an object and its children into one line per active object. DrawnBox takes the box that
 * OpaqueBox finds around a sprite's visible texels and carries it into the world through the
 * object's transform.
 */
#include "support/drawn.h"

#include <fmt/format.h>

#include <functional>
#include <optional>

#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"

std::vector<std::string> Drawn(const GameObject& root) {
    std::vector<std::string> parts;
    // The walk calls itself for the children, which a lambda held in auto could not do by name.
    const std::function<void(const GameObject&, const std::string&)> look = [&](const GameObject& object,
                                                                                const std::string& above) {
        // Returning here leaves out everything below an inactive object as well.
        if (!object.IsActive()) return;
        const std::string path = above + "/" + object.name;
        const Vec2 at = ScreenPointOf(object);
        const Vec2 size = object.RectSize();
        std::string part = fmt::format("{} at {:.0f},{:.0f} size {:.0f}x{:.0f} scale {:.2f}", path, at.x, at.y, size.x,
                                       size.y, object.LocalScale().x);
        if (const auto image = object.Get<Image>()) {
            part +=
                fmt::format(" {} alpha {:.2f} fill {:.2f}", image->sprite.Name(), image->color.a, image->fillAmount);
        }
        if (const auto sprite = object.Get<SpriteRenderer>()) {
            part += fmt::format(" {} alpha {:.2f}", sprite->sprite.Name(), sprite->color.a);
        }
        if (const auto text = object.Get<Text>()) part += fmt::format(" \"{}\"", text->text);
        if (const auto group = object.Get<CanvasGroup>()) part += fmt::format(" group {:.2f}", group->alpha);
        parts.push_back(std::move(part));
        for (const GameObject* child : object.Children()) look(*child, path);
    };
    look(root, "");
    return parts;
}

Rect OpaqueBox(const Sprite& sprite) {
    const Texture& texels = *sprite.GetTexture();
    std::optional<Rect> opaque;
    for (int y = 0; y < texels.Height(); ++y) {
        for (int x = 0; x < texels.Width(); ++x) {
            // Texels with an alpha under 0.1 count as clear, so a faint edge does not widen the
            // box.
            if (texels.GetPixel(x, y).a < 0.1f) continue;
            // The centre of the texel as a share of the texture: in one 4 texels wide, x = 0 gives
            // 0.125 and x = 3 gives 0.875.
            const Vec2 share{(x + 0.5f) / texels.Width(), (y + 0.5f) / texels.Height()};
            if (!opaque) opaque = Rect{share, share};
            opaque->Include(share);
        }
    }
    if (!opaque) return {};
    const auto place = [&](Vec2 share) {
        // Moves the origin to the pivot and scales to the sprite's size: with a pivot of 0.5 and a
        // width of 2, a share of 0.875 lands at 0.75.
        return Vec2((share.x - sprite.Pivot().x) * sprite.Size().x, (share.y - sprite.Pivot().y) * sprite.Size().y);
    };
    return {place(opaque->min), place(opaque->max)};
}

Rect DrawnBox(const GameObject& object) {
    const Rect box = OpaqueBox(object.Get<SpriteRenderer>()->sprite);
    Rect world{object.TransformPoint({box.min, 0}).xy(), object.TransformPoint({box.min, 0}).xy()};
    // A turned object can have its extremes at any corner, so all four are carried over, not just
    // two opposite ones.
    for (const Vec2 corner : {box.max, Vec2(box.min.x, box.max.y), Vec2(box.max.x, box.min.y)}) {
        world.Include(object.TransformPoint({corner, 0}).xy());
    }
    return world;
}
