/*
 * Small helpers that put boxes and bodies on objects, sort and pose them, and fade their sprites.
 */
#include "treatment/framework/fittings.h"

namespace treatment {

BoxCollider& AddBox(Thing object) {
    if (const Handle<TouchArea> area = object->Get<TouchArea>()) {
        return object->Add<BoxCollider>(area->size, area->offset);
    }
    return object->Add<BoxCollider>();
}

BoxCollider& EnsureBox(Thing object) {
    // A box that is being destroyed does not count, so a Remove just before this still ends in a
    // new one.
    const Handle<BoxCollider> box = Fitted<BoxCollider>(object);
    return box ? *box : AddBox(object);
}

void EnableBox(Thing object, bool enabled) { object->Get<BoxCollider>()->SetEnabled(enabled); }

void EnsureBody(Thing object) { object->GetOrAdd<Body>().gravityScale = 0; }

void SortTweezer(Thing tweezer, int front, int back) {
    SpriteOf(tweezer)->sortingOrder = front;
    SpriteOf(tweezer->Child(0))->sortingOrder = back;
}

Tween TakePose(Thing object, Thing pose, float seconds) {
    Slide(object, pose->LocalPosition(), seconds);
    Tween::LocalRotate(object, pose->LocalEuler(), seconds);
    // The three tweens last equally long, so the end of this one marks the end of the whole pose.
    return Tween::Scale(object, pose->LocalScale(), seconds);
}

void DestroyChildren(Thing object) {
    for (GameObject* child : object->Children()) Destroy(child);
}

void FadeStep(Handle<SpriteRenderer> sprite, float opacity) {
    Tween::Kill(sprite, true);
    Tween::Fade(sprite, opacity, 0.1f);
}

}  // namespace treatment
