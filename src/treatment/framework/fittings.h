#pragma once

#include "treatment/framework/tool_data.h"

// A treatment goes from step to step by fitting colliders and components to its objects and taking them off again.
// Whatever is about to be destroyed counts as gone already.
namespace treatment {

using Thing = Handle<GameObject>;

/// The box that an object is given, where the one around its picture is too small for a finger or reaches too far.
class TouchArea : public Component {
public:
    explicit TouchArea(Vec2 boxSize, Vec2 centre = {}) : size(boxSize), offset(centre) {}
    Vec2 size, offset;
};

template <class T>
Handle<T> Fitted(Thing object) {
    const Handle<T> found = object->Get<T>();
    return found && !found->IsDoomed() ? found : nullptr;
}

/// Takes off one of each type, where there is one.
template <class... T>
void Remove(Thing object) {
    (Destroy(Fitted<T>(object)), ...);
}

/// Gives the object a T with that activity name. One that it has already keeps its own.
template <class T>
T& EnsureNamed(Thing object, std::string_view activityName) {
    if (const Handle<T> found = Fitted<T>(object)) return *found;
    T& added = object->Add<T>();
    added.activityName = activityName;
    return added;
}

/// A new trigger box, whatever the object has.
BoxCollider& AddBox(Thing object);
/// The box that it has, as it is, or else a new one.
BoxCollider& EnsureBox(Thing object);
void EnableBox(Thing object, bool enabled);
/// A body that does not fall.
void EnsureBody(Thing object);

template <class Drag>
Drag& MakeDragTool(Thing tool, std::string_view activityName) {
    EnsureBox(tool);
    EnsureBody(tool);
    return EnsureNamed<Drag>(tool, activityName);
}

/// Gives a target the box and the component that wait for a tool.
template <class Handler>
void Arm(Thing target) {
    EnsureBox(target);
    target->GetOrAdd<Handler>();
}

template <class... Things>
void Show(Things&&... objects) {
    (Thing(objects)->SetActive(true), ...);
}
template <class... Things>
void Hide(Things&&... objects) {
    (Thing(objects)->SetActive(false), ...);
}

inline Handle<SpriteRenderer> SpriteOf(Thing object) { return object->Get<SpriteRenderer>(); }
inline void Unmask(Thing object) { SpriteOf(object)->maskInteraction = MaskInteraction::None; }
inline void Animate(Thing object, bool running) { object->Get<Animator>()->SetEnabled(running); }
inline void SetPlaying(Handle<AudioSource> sound, bool playing) { playing ? sound->Play() : sound->Stop(); }
/// Sorts a tweezer's front arm, and its back arm, which is its first child.
void SortTweezer(Thing tweezer, int front, int back);

inline Tween Slide(Thing object, Vec3 to, float seconds = kMoveSeconds) {
    return Tween::LocalMove(object, to, seconds);
}
inline Tween SendAway(Thing object, float seconds = kMoveSeconds) {
    return Tween::LocalMoveX(object, kOffScreen, seconds);
}
inline Tween SendAwayLeft(Thing object) { return Tween::LocalMoveX(object, -kOffScreen, kMoveSeconds); }
/// Moves, turns and scales an object to match another of the same parent.
Tween TakePose(Thing object, Thing pose, float seconds);
void DestroyChildren(Thing object);

/// One step of a wipe: the sprite jumps to the end of its last fade and sets off for `opacity`.
void FadeStep(Handle<SpriteRenderer> sprite, float opacity);

}  // namespace treatment
