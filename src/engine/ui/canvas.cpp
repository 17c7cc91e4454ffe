/*
 * Fits canvases to the screen or the main camera, paints images and texts, and converts points
 * between the screen and an object's own space. The outermost canvas above an object decides which
 * space it lives in. On an overlay, world positions already are screen points, so the conversions
 * leave the camera out there. Painting works in the object's local rectangle and leaves the turn
 * and scale to its world transform.
 */
#include "engine/ui/canvas.h"

#include <bit>

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/runtime.h"

namespace {

const Canvas* OutermostCanvas(const GameObject& object) {
    const Canvas* outermost = nullptr;
    for (const GameObject* at = &object; at; at = at->Parent().get()) {
        if (const auto canvas = at->Get<Canvas>()) outermost = canvas.get();
    }
    return outermost;
}

// Moves the edge that the fill grows towards. With x from 0 to 200 and an amount of 0.25,
// Rightwards keeps 0 to 50 and Leftwards 150 to 200.
Rect ShownPart(Rect rect, Image::Fill fill, float amount) {
    switch (fill) {
        case Image::Fill::Rightwards:
            rect.max.x = Lerp(rect.min.x, rect.max.x, amount);
            break;
        case Image::Fill::Leftwards:
            rect.min.x = Lerp(rect.max.x, rect.min.x, amount);
            break;
        case Image::Fill::Upwards:
            rect.max.y = Lerp(rect.min.y, rect.max.y, amount);
            break;
        case Image::Fill::Downwards:
            rect.min.y = Lerp(rect.max.y, rect.min.y, amount);
            break;
    }
    return rect;
}

void PaintSliced(Painter& painter, const Image& image, const Rect& rect) {
    const auto [left, top, right, bottom] = image.sprite.Border();
    const Vec2 whole = image.sprite.PixelSize();
    // Where the borders do not fit, they shrink together.
    const float fit =
        std::min({1.0f, rect.Size().x / std::max(left + right, 1.0f), rect.Size().y / std::max(top + bottom, 1.0f)});
    // Borders of 30 and 30 in a width of 40 give a fit of 2/3, so each side takes 20 and the
    // middle column has no width. The same factor goes for both axes, which keeps the corners in
    // proportion.
    const Vec2 cuts[] = {rect.min, rect.min + Vec2(left, bottom) * fit, rect.max - Vec2(right, top) * fit, rect.max};
    // These use the full borders even where the cuts have shrunk, so a small corner still shows
    // its whole picture.
    const Vec2 uvs[] = {{0, 0}, {left / whole.x, bottom / whole.y}, {1 - right / whole.x, 1 - top / whole.y}, {1, 1}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* at) {
                return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            };
            painter.Quad(image.sprite.GetTexture(), image.gameObject().ToWorld(), cell(cuts), image.color, cell(uvs));
        }
    }
}

}  // namespace

bool Canvas::IsOverlay() const { return IsOnOverlay(gameObject()); }

void Canvas::Place() {
    GameObject& object = gameObject();
    // An inner canvas must not be fitted again, as it already moves with the outer one.
    if (mode == Mode::World || OutermostCanvas(object) != this) return;
    object.SetRectSize(Screen::kSize);
    Vec3 position = Screen::kSize / 2;
    float scale = 1, roll = 0;
    if (mode == Mode::Camera) {
        const auto camera = Camera::Main();
        position = camera ? camera->gameObject().Position().xy() : Vec2();
        // The camera sees twice its orthographic size in height, so this makes one canvas unit as
        // large as one unit of screen height. At a size of 5 and a height of 1000, the scale would
        // be 0.01.
        scale = 2 * (camera ? camera->orthographicSize : 5) / Screen::kHeight;
        roll = camera ? camera->gameObject().Euler().z : 0;
    }
    if (object.Position() != position) object.SetPosition(position);
    if (object.LocalScale().x != scale) object.SetLocalScale(scale);
    if (object.LocalEuler().z != roll) object.SetLocalAngle(roll);
}

void Canvas::OnAttach() { Place(); }

void Canvas::OnEnable() {
    Engine::Current().canvases.Add(*this);
    Place();
}

void Canvas::OnDisable() { Engine::Current().canvases.Remove(*this); }

void Image::OnAttach() {
    // A zero size counts as no rectangle yet, so a size that was set before the image was added
    // stays.
    if (sprite && gameObject().RectSize() == Vec2())
        gameObject().SetRectSize(sprite.PixelSize()).SetRectPivot(sprite.Pivot());
}

void Image::Paint(Painter& painter) const {
    const Affine& toWorld = gameObject().ToWorld();
    Rect rect = gameObject().LocalRect();
    if (sprite && preserveAspect) {
        const Vec2 own = sprite.PixelSize();
        // The smaller ratio wins: a 100 by 50 sprite in a 200 by 200 rectangle is drawn at 200 by
        // 100, in the middle.
        rect = Rect::Around(rect.Centre(), own * std::min(rect.Size().x / own.x, rect.Size().y / own.y));
    }
    const std::size_t planes = painter.state.clip.size();
    // Clipping hides the rest without squeezing the picture or its borders. It comes after the
    // aspect fit, so the amount is a share of the picture and not of the rectangle.
    if (fillAmount < 1) painter.Clip(toWorld, ShownPart(rect, fill, Clamp01(fillAmount)));
    if (sprite.Border() != std::array<float, 4>{}) {
        PaintSliced(painter, *this, rect);
    } else {
        painter.Quad(sprite.GetTexture(), toWorld, rect, color);
    }
    // Takes off the planes added above, which would otherwise clip whatever is painted next with
    // this state.
    painter.state.clip.resize(planes);
}

void Text::Paint(Painter& painter) const {
    if (text.empty() || color.a <= 0) return;
    const Rect rect = gameObject().LocalRect();
    const float density = painter.TextDensity(gameObject().ToWorld());
    const auto texels = [&](float length) { return static_cast<int>(std::lround(length * density)); };
    // The ink goes in opaque and its alpha is applied only when the quad is drawn, so a fading
    // text asks for the same picture throughout.
    const auto packed = [](Color ink) { return std::bit_cast<std::uint32_t>(Texel::From(ink.WithAlpha(1))); };
    const int side = static_cast<int>(align) - 1;
    const TexturePtr picture = painter.RenderText({text, texels(fontSize), texels(outlineWidth), texels(rect.Size().x),
                                                   texels(rect.Size().y), side, packed(color), packed(outlineColor)});
    if (!picture) return;
    const Vec2 size = Vec2(picture->Width(), picture->Height()) / density;
    // `side` is -1, 0 or 1. A text 100 wide in a rectangle 300 wide moves 100 from the middle when
    // aligned right, which brings it to the edge.
    const Vec2 centre = rect.Centre() + Vec2(side * (rect.Size().x - size.x) / 2, 0);
    painter.Quad(picture, gameObject().ToWorld(), Rect::Around(centre, size), Color().WithAlpha(color.a));
}

bool IsOnOverlay(const GameObject& object) {
    const Canvas* canvas = OutermostCanvas(object);
    return canvas && canvas->mode == Canvas::Mode::Overlay;
}

Vec2 ScreenPointOf(const GameObject& object, Vec3 local) {
    const Vec3 world = object.TransformPoint(local);
    const auto camera = Camera::Main();
    return camera && !IsOnOverlay(object) ? camera->WorldToScreen(world) : world.xy();
}

Vec2 LocalPointOf(const GameObject& object, Vec2 screen) {
    const auto camera = Camera::Main();
    const Vec2 world = camera && !IsOnOverlay(object) ? camera->ScreenToWorld(screen) : screen;
    // The object's own depth is used, so that the point lies in its plane before it is taken into
    // local space.
    return object.InverseTransformPoint({world, object.Position().z}).xy();
}
