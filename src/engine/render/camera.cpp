/*
 * Maps between the world and a picture's pixels from the object's place, its roll and
 * orthographicSize, which spans half the picture's height, and keeps the camera in the engine's
 * list while it is enabled.
 */
#include "engine/render/camera.h"

#include "engine/render/scene_painter.h"
#include "engine/runtime.h"

namespace {
constexpr float kSmallestSize = 1e-4f;
}

Handle<Camera> Camera::Main() {
    for (Camera* camera : Engine::Current().cameras.Members()) {
        if (!camera->offScreen) return camera;
    }
    return nullptr;
}

Affine Camera::Projection(Vec2 pictureSize) const {
    // Only the height sets the zoom: 1280 pixels at size 5 give 128 pixels a unit. The smallest
    // size keeps the division finite when the size is 0 or negative.
    const float zoom = pictureSize.y / 2 / std::max(orthographicSize, kSmallestSize);
    Affine projection = Affine::From(pictureSize / 2, {0, 0, -gameObject().Euler().z}, {zoom, zoom, 1});
    // Brings the camera's own position to the middle of the picture.
    projection.origin -= projection.Direction(gameObject().Position().xy());
    return projection;
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    const Vec2 fromMiddle = (screen - Screen::kSize / 2) * (2 * orthographicSize / Screen::kHeight);
    return gameObject().Position().xy() + Rotated(fromMiddle, gameObject().Euler().z);
}

Rect Camera::View() const {
    const Affine pose = Affine::From(gameObject().Position(), {0, 0, gameObject().Euler().z}, Vec3::All(1));
    return pose.Bounds(Rect::Around({}, Screen::kSize * (2 * orthographicSize / Screen::kHeight)));
}

TexturePtr Camera::Capture(int width, int height, Color ground) const {
    Engine& engine = Engine::Current();
    if (!engine.options.graphics || width < 1 || height < 1) return Texture::Create(width, height);
    DrawList list = engine.painter->PaintPhoto(*this, {width, height});
    list.background = ground;
    return engine.options.graphics->Capture(list);
}

void Camera::OnEnable() { Engine::Current().cameras.Add(*this); }

void Camera::OnDisable() { Engine::Current().cameras.Remove(*this); }
