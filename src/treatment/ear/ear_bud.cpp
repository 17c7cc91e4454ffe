/*
 * Runs the ear bud step, from gripping the bud to handing over to the tweezer. EarBoundDrag moves
 * the bud, while EarBudTriggerChecks on its tip passes each contact to the touched object, where
 * PimpleIK makes a target follow the tip. The tip also counts the contact, and enough of it starts
 * Complete, which strips the step's components and slides the bud away.
 */
#include "treatment/ear/ear_bud.h"

#include "treatment/ear/ear_category_game_manager.h"
#include "treatment/ear/ear_touch.h"
#include "treatment/ear/ear_wipes.h"

namespace treatment {

using namespace ear;

namespace {
constexpr int kRubsNeeded = 80;
constexpr PositionChecks kBackAndAway[] = {PositionChecks::MovePosition, PositionChecks::StartPosition};
}  // namespace

void EarBoundDrag::OnPress() {
    if (LoadingCheck::isLoadingOpem) return;
    if (Dismiss(ToolHints().earBudHandIndication)) Show(ItemHints().pimple1HandIndication);
    Sounds().cottonBudCleaning->Play();
    isDraging = true;
    // Keeping the distance between bud and finger stops the bud from jumping to the finger when
    // pressed.
    if (Camera::Main()) _offset = gameObject().LocalPosition() - PointerInParent();
}

Vec3 EarBoundDrag::PointerInParent() const {
    // An object without a parent has world space as its local space, so the pointer needs no
    // conversion.
    const Vec3 pointer(Input::PointerInWorld(), 0);
    const Handle<GameObject> parent = gameObject().Parent();
    return parent ? parent->InverseTransformPoint(pointer) : pointer;
}

void EarBoundDrag::OnDrag() {
    if (LoadingCheck::isLoadingOpem || !Camera::Main()) return;
    const Rect allowed{{bounds.xMin, bounds.yMin}, {bounds.xMax, bounds.yMax}};
    // The bud is clamped, not the finger. With an offset of 0.5 and xMax 3, a finger at 2 puts the
    // bud at 2.5, and one at 4 holds it at 3 until the finger comes back below 2.5.
    gameObject().SetLocalPosition(allowed.Clamp((PointerInParent() + _offset).xy()));
}

void EarBoundDrag::OnRelease() {
    if (LoadingCheck::isLoadingOpem) return;
    Sounds().cottonBudCleaning->Stop();
    isDraging = false;
    gameObject().SetLocalPosition(startPosition);
}

void PimpleIK::ITriggerEnter(GameObject&, GameObject&) { Log::Debug("Ear Bug Enter.."); }

void PimpleIK::ITriggerStay(GameObject& toucher, GameObject&) {
    if (toucher.hasChanged) targetTransform->SetPosition(toucher.Position());
}

void PimpleIK::ITriggerExit(GameObject&, GameObject&) {
    Log::Debug("Ear Bug Exit");
    // The target follows in world space but returns to the local place saved in OnStart, so it
    // ends up right even if its parent has moved.
    targetTransform->SetLocalPosition(startPosition);
}

void EarBudTriggerChecks::OnTriggerEnter(Collider& other) {
    if (const auto bone = other.gameObject().Get<ITriggerEnter2D<>>()) {
        bone->ITriggerEnter(gameObject(), other.gameObject());
    }
}

void EarBudTriggerChecks::OnTriggerStay(Collider& other) {
    const auto bone = other.gameObject().Get<ITriggerStay2D<>>();
    if (!bone || _completed) return;
    bone->ITriggerStay(gameObject(), other.gameObject());

    // Counts land a second late, so several can arrive between two checks; hence at least 80, not
    // exactly 80. Reaching it is noticed only at the next contact.
    if (_counter >= kRubsNeeded) {
        // Set before the routine starts, because contact can go on during its slides and would
        // otherwise start it again.
        _completed = true;
        Complete();
    } else {
        Hide(ItemHints().pimple1HandIndication);
        CallAfter(1, [this] { ++_counter; });
    }
}

void EarBudTriggerChecks::OnTriggerExit(Collider& other) {
    if (const auto bone = other.gameObject().Get<ITriggerExit2D<>>()) {
        bone->ITriggerExit(gameObject(), other.gameObject());
    }
}

Routine EarBudTriggerChecks::Complete() {
    using Clear = EarBudActivityComplete;
    EarCategoryGameManager& game = Game();

    // The drag that stops this sound on release is removed below, so it is stopped here.
    Sounds().cottonBudCleaning->Stop();
    PlayParticles();
    Hide(ItemHints().pimple1HandIndication);
    Clear::DestroyEarBudCleanerScriptOrCollider(gameObject().Parent(), ToolScriptCategory::BoundedDrag);
    Clear::DestroyAllEarBudBonesColliderAndScript(game.earBudIKColliders);
    Log::Debug("Ear Bud Task Completed");

    for (const PositionChecks to : kBackAndAway) {
        const Tween slide = game.FunctionalityPlayedAndRemoveScripts("Ear Bud", to);
        co_await slide;
    }

    ReportActivityStep();
    game.PlayAnimationOrAddScript("Tweezer", ToolScriptCategory::Drag);
    // This removes the component the routine belongs to, so it waits until both slides are over;
    // the line after it uses only the local `game`.
    Clear::DestroyEarBudCleanerScriptOrCollider(gameObject(), ToolScriptCategory::EarBudTriggerCheck);
    game.Slides().AddRequiredScriptToObject({}, game["Ear Ring Cap 1"]);
}

void EarBudActivityComplete::DestroyEarBudCleanerScriptOrCollider(
    Thing earBudCleaner, std::optional<ToolScriptCategory> toolScriptCategory) {
    Remove<BoxCollider, Body>(earBudCleaner);
    // Without a category only the box and the body are taken off.
    if (!toolScriptCategory) return;
    switch (*toolScriptCategory) {
        case ToolScriptCategory::MouseDown:
            return Remove<EarCategoryMouseDown>(earBudCleaner);
        case ToolScriptCategory::Drag:
            return Remove<EarCategoryDrag>(earBudCleaner);
        case ToolScriptCategory::BoundedDrag:
            return Remove<EarBoundDrag>(earBudCleaner);
        case ToolScriptCategory::MouseDownAndMouseUp:
            return Remove<EarCategoryMouseUpAndDown>(earBudCleaner);
        case ToolScriptCategory::EarBudTriggerCheck:
            return Remove<EarBudTriggerChecks>(earBudCleaner);
        case ToolScriptCategory::EarCategoryFading:
            return Remove<EarCategoryFading>(earBudCleaner);
    }
}

void EarBudActivityComplete::DestroyAllEarBudBonesColliderAndScript(const std::vector<Thing>& earBudBonesCollider) {
    for (const Thing bone : earBudBonesCollider) Remove<BoxCollider, PimpleIK>(bone);
}

}  // namespace treatment
