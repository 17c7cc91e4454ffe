#pragma once

#include <initializer_list>

#include "treatment/framework/fittings.h"

// The ways in which a finger works a tool. All of them stand still behind a loading screen.
namespace treatment {

/// On a tool: the finger that drags it holds it by its working end, so that the end goes where the finger goes.
class HeldByItsEnd : public Component {
public:
    /// Where the working end is in the world just now.
    std::function<Vec2()> end;
};

/// A tool that follows the finger, and hands its contacts to the wipe targets that it touches.
class drag : public Component {
public:
    std::string activityName;
    bool isDragging = false;
    /// Where the tool stood when it was given this drag.
    Vec3 startPosition;

    void OnCreate() override { startPosition = gameObject().LocalPosition(); }
    void OnPress() override;
    void OnDrag() override;
    /// The scripts call this too, to put a tool back.
    void OnRelease() override;
    void OnTriggerStay(Collider& other) override;

protected:
    /// The hints, sounds and looks that go with picking this tool up.
    virtual void PickedUp() = 0;
    virtual void StopSounds() = 0;
    virtual Vec3 RestPoint() const = 0;

    /// On the first press only, swaps the tool's box for one that fits its present picture. Returns whether it did.
    bool RefitBox();
    void HoldCottonStick(const Sprite& selectedCottonStick);

private:
    int _count = 0;
};

inline constexpr Vec3 kCottonStickScale{0.27210563, 0.27210563, 0.27210566};
/// Makes a box the shape of the cotton stick.
void ShapeLikeCottonStick(BoxCollider& box);

/// Takes a tool out of the player's hand.
inline void Strip(Thing tool) { Remove<BoxCollider, Body, drag>(tool); }

/// If a tool's hint is showing, as it is when the tool is first picked up: hides it, plays `sound` and returns true.
bool Dismiss(Thing hint, Handle<AudioSource> sound = {});
/// `counter` runs through `stride` values for each hint. On the first of them, that hint is due: it is shown, and the
/// counter moves on.
void ShowDueHint(int& counter, std::initializer_list<Thing> hints, int stride = 2);

/// A box or a bottle that is tapped once.
class ToolTap : public Component {
public:
    std::string activityName;

    void OnPress() override;

protected:
    virtual void Tapped() = 0;
    /// Its opening clip plays, and it takes no more taps.
    void Open();
};

/// Something whose clip runs only while a finger is on it.
class ToolHold : public Component {
public:
    std::string activityName;

    void OnPress() override;
    void OnRelease() override;

protected:
    virtual void SetHeld(bool held) = 0;
};

}  // namespace treatment
