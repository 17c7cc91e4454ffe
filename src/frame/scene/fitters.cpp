#include "frame/scene/fitters.h"

namespace {
constexpr float kScreenAspect = Screen::kSize.x / Screen::kSize.y;
}

void CameraAspectRatioScaler::OnUpdate() {
    if (ReferenceResolution.x == 0 || ReferenceResolution.y == 0) return;
    const float k = 1 - ReferenceResolution.x / ReferenceResolution.y / kScreenAspect;
    const Vec3 target = Affine::From(OriginPosition, gameObject().Euler(), Vec3::All(1))(ZoomFactor * k);
    gameObject().SetPosition(Lerp(gameObject().Position(), target, Clamp01(Time::Delta())));
}

void FillScreen::OnCreate() {
    const Sprite& sprite = gameObject().Get<SpriteRenderer>()->sprite;
    if (!sprite) return Log::Error("Sprite is null.");
    // Nothing is enabled yet while a new scene is being created, so there may be no main camera so far.
    const Handle<Camera> camera = Camera::Main() ? Camera::Main() : FindComponent<Camera>();
    const float height = 2 * camera->orthographicSize;
    gameObject()
        .SetLocalScale({height * kScreenAspect / sprite.Size().x, _fillsHeight ? height / sprite.Size().y : 1, 1})
        .SetLocalPosition({0, 0, 100});
}
