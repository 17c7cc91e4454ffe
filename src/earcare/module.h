#pragma once

#include "earcare/ear_types.h"
#include "engine/engine.h"

namespace TrelvicNew {

/// The shape of every activity. Each starts and ends itself; the driver never calls these.
class IBaseController {
public:
    virtual ~IBaseController() = default;
    virtual void StartActivity() = 0;
    virtual void EndActivity() = 0;
};

/// The first of its kind in the scene is `Instance`; a later one removes its own component.
///
/// A module is spawned in the frame in which the one before is destroyed, so an activity's data belongs on the
/// level's ear or items, not on its module.
template <class T>
class OnePerLevel : public Component {
public:
    static inline Handle<T> Instance;
    void OnCreate() override { ClaimInstance(Instance, static_cast<T&>(*this), *this); }
};

/// Follows the finger, keeping the place where it was grabbed under it, and snaps back when let go.
class Drag : public Component {
public:
    bool isDragging = false;
    Vec3 startPosition;

    void OnPress() override;
    void OnDrag() override;
    void OnRelease() override;

protected:
    Vec3 _offset;
};

/// Logs the number and writes it to the animator's parameter. Without an animator it does nothing.
void SendAnimation(Handle<Animator> animator, std::string_view parameter, EarsAnimations value);

class EarAnimatorController : public OnePerLevel<EarAnimatorController> {
public:
    static constexpr std::string_view EarAnimation = "PlayEarAnimation";
    Handle<Animator> earAnimator;

    /// It goes on until `None` is sent.
    void PlayEarAnimation(EarsAnimations earAnimationIndex) {
        SendAnimation(earAnimator, EarAnimation, earAnimationIndex);
    }
};

/// Plays the animation on the level's ear, if that has an animator.
void AnimateEar(EarsAnimations value);

/// Destroys its object once that has left the view.
class OnBecomeInVisible : public Component {
public:
    void OnLeftView() override { Destroy(gameObject()); }
};

}  // namespace TrelvicNew
