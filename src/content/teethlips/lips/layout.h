#pragma once

#include "content/teethlips/scene.h"

namespace content::lips {

/// Sorting orders, from the lips outwards.
namespace Order {
inline constexpr int kLips = 0, kBruise = 1, kWound = 2, kMess = 4, kWorm = 6, kCurrentWorm = 8, kMarker = 10,
                     kTray = 3, kTool = 20;
}

/// A point of the lips' drawing, which has 320 units to a world unit and y down, in the world.
constexpr Vec2 OnLips(float x, float y) { return MouthScene::kMouthCentre + Vec2(x, -y) / 320; }

/// Tools wait this far to the side, where even the full view does not show them.
inline constexpr float kWingsX = 4.2f;

inline GameObject& AddSprite(GameObject& parent, std::string name, std::string_view sprite, int order, Vec2 at = {}) {
    GameObject& object = parent.AddChild(std::move(name), at);
    object.Add<SpriteRenderer>(Sprite(sprite), order);
    return object;
}

/// The box that the rules will switch on, in place of one that merely fits the sprite.
inline void AddIdleBox(GameObject& object, Vec2 size, Vec2 centre = {}) {
    object.Add<BoxCollider>(size, centre).SetEnabled(false);
}

/// An animator that waits for the rules to enable it.
inline Animator& AddIdleAnimator(GameObject& object) {
    Animator& animator = object.Add<Animator>();
    animator.SetEnabled(false);
    return animator;
}

void BuildBottomLips(const MouthScene& scene);
void BuildUpperLips(const MouthScene& scene);

}  // namespace content::lips
