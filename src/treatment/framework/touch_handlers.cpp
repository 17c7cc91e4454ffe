/*
 * Turns presses, drags and releases into tool movement, contacts and taps. A drag follows the
 * pointer from press to release, then returns to its rest point, and it passes a lasting contact
 * to the target's own handler. While isLoadingOpem is set, the input handlers here do nothing.
 */
#include "treatment/framework/touch_handlers.h"

#include "frame/frame.h"

namespace treatment {

void drag::OnPress() {
    if (LoadingCheck::isLoadingOpem) return;
    isDragging = true;
    PickedUp();
}

void drag::OnDrag() {
    if (LoadingCheck::isLoadingOpem || !isDragging || !Camera::Main()) return;
    Vec2 at = Input::PointerInWorld();
    // Shifts the object so that its end, not its own position, sits under the finger: with the
    // object at x 5, the end at 3 and the pointer at 10, it moves to 12.
    if (const Handle<HeldByItsEnd> held = gameObject().Get<HeldByItsEnd>(); held && held->end)
        at += gameObject().Position().xy() - held->end();
    gameObject().SetPosition({at, gameObject().Position().z});
}

void drag::OnRelease() {
    if (LoadingCheck::isLoadingOpem) return;
    isDragging = false;
    StopSounds();
    gameObject().SetLocalPosition(RestPoint());
}

void drag::OnTriggerStay(Collider& other) {
    // A tissue left lying on its target must not finish the treatment while the player is on the way home.
    if (LoadingCheck::isLoadingOpem) return;
    if (const auto target = other.gameObject().Get<ITriggerStay2D<>>()) {
        target->ITriggerStay(other.gameObject(), gameObject());
    }
}

bool drag::RefitBox() {
    // After the first swap _count bars another, and the box stays as it is.
    if (_count != 0) return false;
    _count = 1;
    Remove<BoxCollider>(gameObject());
    AddBox(gameObject());
    return true;
}

void drag::HoldCottonStick(const Sprite& selectedCottonStick) {
    SpriteOf(gameObject())->sprite = selectedCottonStick;
    gameObject().SetLocalScale(kCottonStickScale);
    RefitBox();
    ShapeLikeCottonStick(EnsureBox(gameObject()));
}

void ShapeLikeCottonStick(BoxCollider& box) {
    box.size = {1.82915, 7.75};
    box.offset = {-0.05381328, 0};
}

bool Dismiss(Thing hint, Handle<AudioSource> sound) {
    if (!hint->IsActive()) return false;
    Hide(hint);
    if (sound) sound->Play();
    return true;
}

void ShowDueHint(int& counter, std::initializer_list<Thing> hints, int stride) {
    // With stride 2, a counter of 4 shows hint 2 and becomes 5; a repeat call at 5 shows nothing.
    if (counter < 0 || counter % stride != 0 || counter / stride >= std::ssize(hints)) return;
    Show(hints.begin()[counter / stride]);
    ++counter;
}

void ToolTap::OnPress() {
    // Open destroys the tap, so a second press before it is gone has no effect.
    if (!LoadingCheck::isLoadingOpem && !IsDoomed()) Tapped();
}

void ToolTap::Open() {
    Animate(gameObject(), true);
    Destroy(this);
}

void ToolHold::OnPress() {
    if (!LoadingCheck::isLoadingOpem) SetHeld(true);
}

void ToolHold::OnRelease() {
    if (!LoadingCheck::isLoadingOpem) SetHeld(false);
}

}  // namespace treatment
