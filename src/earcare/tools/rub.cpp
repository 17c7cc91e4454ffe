/*
 * These tools work by contact that lasts. For the cotton bud and the scrubber, SpotTrigger passes
 * each step of contact to the SpotFading on the spot, whose end comes back through FadeComplete to
 * FinishSpot, which counts it. WipeTrigger is itself the fading and has a single target, so its
 * first completion ends the tool. The SetHeld overrides tie sounds and animations to the time that
 * the tool is held.
 */
#include "earcare/tools/rub.h"

namespace TrelvicNew {

void SpotController::OpenTargets() {
    for (const auto& spot : Spots().dirt) SetTouchable(*spot, true);
    for (const auto& hint : Spots().indication) hint->SetActive(true);
}

void SpotController::OnGone() {
    for (const auto& spot : Spots().dirt) {
        SetTouchable(*spot, false);
        spot->SetActive(false);
    }
}

void SpotController::PlayAnimation() const {
    if (Spots().earsAnimations == EarsAnimations::None) return;
    AnimateSpots(Spots().earsAnimations);
    AnimateEar(Spots().earsAnimations);
}

void SpotController::EndAnimation() const {
    AnimateSpots(EarsAnimations::None);
    AnimateEar(EarsAnimations::None);
}

void SpotTrigger::OnTriggerStay(Collider& other) {
    const auto fading = other.gameObject().Get<SpotFading>();
    if (!Accepts(other) || !fading) return;
    SetRubbing(true);
    // Set before the fading step, so that a step which completes the spot already finds its
    // callback.
    fading->FadeComplete = [this, &other] { FinishSpot(other); };
    fading->ITriggerStay(other.gameObject(), gameObject());
}

void SpotTrigger::FinishSpot(Collider& spot) {
    const auto tool = gameObject().GetInParents<SpotController>();
    SetRubbing(false);
    tool->Spots().indication.at(spot.gameObject().Parent()->NameAsIndex())->SetActive(false);
    // Without its collider a clean spot gets no more contact, so it cannot be counted twice.
    spot.SetEnabled(false);
    // With four spots totalCount is 3, and the fourth clean one makes 4 > 3.
    if (++currentCount > totalCount) tool->EndActivity();
}

// What opacity is left goes in a tenth of a second, but the spot is counted at once, without
// waiting for that tween.
void CottonBudFading::FadingComplete(SpriteRenderer& spot, GameObject& tool) {
    Tween::Fade(spot, 0, 0.1f);
    SpotFading::FadingComplete(spot, tool);
}

// EndActivity also calls this with false, so the sound and animations stop when the last spot is
// clean, even if the finger is still down.
void CottonBudController::SetHeld(bool held) {
    held ? PlayAnimation() : EndAnimation();
    toolAnimation->SetEnabled(held);
    SetPlaying(ToolSounds().cottonBudCleaning, held);
}

void ScrubberController::SetHeld(bool held) {
    held ? PlayAnimation() : EndAnimation();
    held ? _particleSystem->Play() : _particleSystem->Stop();
    SetPlaying("Scrubber", held);
    SetAnimated(gameObject(), held);
}

void WipeTrigger::OnTriggerStay(Collider& other) {
    if (Accepts(other)) ITriggerStay(other.gameObject(), gameObject());
}

void WipeTrigger::FadingComplete(SpriteRenderer& target, GameObject&) {
    SetTouchable(target.gameObject(), false);
    gameObject().GetInParents<ToolController>()->EndActivity();
}

void AnimateTissueDirt(EarsAnimations value) {
    if (TissueData::Instance) TissueData::Instance->PlayAnimation(value);
}

void TissueController::SetHeld(bool held) {
    // OpenTargets does nothing for the tissue, so this is where its dirt becomes touchable, and
    // only while the tissue is held.
    SetTouchable(*TissueData::Instance->dirt, held);
    AnimateEar(held ? gameObject().GetInParents<TissuePositionData>()->earAnimations : EarsAnimations::None);
    SetPlaying(ToolSounds().tissueCleaning, held);
}

void TrimmerTrigger::FadingComplete(SpriteRenderer& target, GameObject& tool) {
    // The tip loses its collider as well as the target, before the base call ends the activity.
    SetTouchable(tool, false);
    WipeTrigger::FadingComplete(target, tool);
}

}  // namespace TrelvicNew
