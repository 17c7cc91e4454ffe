#pragma once

#include <vector>

#include "engine/core/math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger, or the mouse with its left button down. It is listed from the frame in which it begins through the one in
/// which it ends, and these are never the same frame.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// On the screen, and how far that is from the frame before.
    Vec2 position, delta;
    /// Whether a widget caught it when it began.
    bool onWidget = false;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class Key { Back, S };

/// This frame's input. It reports every touch, also one that a widget has caught.
namespace Input {

/// Oldest first.
const std::vector<Touch>& Touches();
inline int TouchCount() { return static_cast<int>(Touches().size()); }

// The pointer is the touch that presses things: the first finger, unless that holds nothing and a later one does.

/// On the screen; where it last was, when nothing touches.
Vec2 PointerPosition();
/// Through the main camera.
Vec2 PointerInWorld();
bool PointerWentDown();
bool PointerIsDown();
bool PointerWentUp();
/// Whether a widget caught the pointer's press.
bool PointerOnWidget();

bool KeyWentDown(Key key);
bool KeyIsDown(Key key);
bool KeyWentUp(Key key);

}  // namespace Input
