#pragma once

#include <array>
#include <deque>
#include <optional>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/controls.h"
#include "engine/ui/widget_tree.h"

/// What presses anywhere in a box of the screen would go to, as the scene stands: for many points, at the cost of one
/// look at the canvases and the colliders. Good until anything moves, shows, hides or changes.
class PressTargets {
public:
    explicit PressTargets(const Rect& screen);
    /// As `Pointer::TargetAt`; a point outside the box is looked up afresh.
    Handle<GameObject> At(Vec2 screen) const;

private:
    /// A collider that takes presses, and its shape in the world; topmost first.
    struct Pressable {
        GameObject* object;
        Collider::Shape shape;
    };

    Rect box_;
    TouchCatchers catchers_;
    std::vector<Pressable> pressables_;
};

/// Turns raw touches into each frame's input, and delivers presses. What happens faster than the frames is spread
/// over the following ones, so that nothing is missed.
class Pointer {
public:
    enum class Change { Down, Move, Up, Cancel };

    /// `screen` may lie outside the screen; it is brought to its edge.
    void Feed(Change change, int finger, Vec2 screen);
    void FeedKey(Key key, bool down) { keys_[static_cast<int>(key)].queue.push_back(down); }
    void FeedWheel(Vec2 screen, float notches);
    void CancelTouches();
    void Run();

    /// What a press at this point would go to: a control, a widget that only shields, an object, or nothing.
    static Handle<GameObject> TargetAt(Vec2 screen);

    struct KeyState {
        std::deque<bool> queue;
        bool down = false, changed = false;
    };
    const KeyState& StateOf(Key key) const { return keys_[static_cast<int>(key)]; }
    const std::vector<Touch>& Touches() const { return touches_; }
    /// Null when no touch is the pointer.
    const Touch* Leader() const;
    Vec2 LastPosition() const { return lastPosition_; }

private:
    struct Happening {
        Change change;
        int finger;
        Vec2 position;
    };
    /// What the pointer's press went to.
    struct Grip {
        Vec2 start;
        Handle<Control> control;
        std::vector<Handle<Scroller>> scrollers;
        std::vector<Handle<Component>> handlers;
    };

    bool Apply(const Happening& happening);
    bool HoldsSomething() const;
    void Press(Touch& touch);
    void Drag(const Touch& touch);
    void Release(const Touch& touch);
    void HandOver(Handle<Scroller> scroller, Vec2 point);
    void Tell(void (Component::*handler)());

    std::deque<Happening> queue_;
    std::vector<Touch> touches_;
    std::optional<int> leader_;
    Grip grip_;
    Vec2 lastPosition_;
    std::array<KeyState, 2> keys_;
};
