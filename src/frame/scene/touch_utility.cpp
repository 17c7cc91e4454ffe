/*
 * Reads the current touches and looks up colliders under or around a point. Both tap tests go
 * through one lookup, which takes the first collider found, so an object covered by another does
 * not count as tapped.
 */
#include "frame/scene/touch_utility.h"

namespace {

Handle<Collider> First(const std::vector<Handle<Collider>>& colliders) {
    return colliders.empty() ? nullptr : colliders.front();
}

Handle<Collider> Tapped(std::uint32_t layers) {
    if (!Utility::isTouched() || Input::Touches()[0].phase != TouchPhase::Began) return nullptr;
    return First(CollidersAt(Input::PointerInWorld(), layers));
}

}  // namespace

Vec2 Utility::getPositionVector2() {
    if (isTouched()) _point = Camera::Main()->ScreenToWorld(Input::Touches()[0].position);
    return _point;
}

TouchPhase Utility::getTouched_Phase2D(int touchedIndex) {
    // The number of fingers is not checked here, so the caller must pass the index of a touch that
    // exists.
    return touchPhase = Input::Touches().at(touchedIndex).phase;
}

bool Utility::isClicked_2D(const GameObject& g) {
    const Handle<Collider> tapped = Tapped(~0u);
    // All layer bits are set, and a tap on nothing gives false.
    return status = tapped && &tapped->gameObject() == &g;
}

bool Utility::isClicked_2Dlayer(const Collider& collider, std::uint32_t layer) {
    return status = Tapped(layer).get() == &collider;
}

Handle<Collider> Utility::getCollider2DFromOverlapArea(const Collider& collider, std::uint32_t layerToDetect) {
    const Rect box = Rect::Around(collider.gameObject().Position().xy(), collider.Bounds().Size());
    return First(CollidersIn(box, layerToDetect));
}
