#pragma once

#include <cstdint>

#include "engine/engine.h"

/// Questions about the one finger on the screen. A layer mask has one bit for each layer.
struct Utility {
    /// The last answers of the tap tests and of `getTouched_Phase2D`.
    static inline bool status = false;
    static inline TouchPhase touchPhase = TouchPhase::Began;
    static inline const Resets resets{status, touchPhase};

    static bool isTouched() { return Input::TouchCount() == 1; }
    /// In the world; where it last was, unless exactly one finger is down.
    static Vec2 getPositionVector2();
    static TouchPhase getTouched_Phase2D(int touchedIndex);
    /// Whether the finger has just come down, and the topmost collider under it is the object's.
    static bool isClicked_2D(const GameObject& g);
    static bool isClicked_2Dlayer(const Collider& collider, std::uint32_t layer);
    /// The first collider in a box of `collider`'s size about its object, which may be `collider` itself.
    static Handle<Collider> getCollider2DFromOverlapArea(const Collider& collider, std::uint32_t layerToDetect);

private:
    static inline Vec2 _point;
    static inline const Resets _resets{_point};
};
