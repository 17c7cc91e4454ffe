/*
 * Runs the decoration scene's screen: selection panels slide in and out, category buttons are lit
 * or held back, and finished work leads on to the claim. SlideIn and SlideOut do the work behind
 * the open and close methods, and currentActiveGameObject, which they set and clear, tells the ear
 * tattoo, leg and cross handlers whether a panel is open. For tattoos, the Next handlers end the
 * painting and hand over to TatooControl, whose cross then finishes the task.
 */
#include "gameplay/ui_manager.h"

#include "gameplay/decoration/drag.h"
#include "gameplay/tattoo/tatoo_control.h"
#include "services/analytics/firebase_event_controller.h"

namespace gameplay {
namespace {

constexpr float kSlideSeconds = 0.25f;

}  // namespace

void UiManager::OnCreate() {
    // The base class is set up only if this object's claim to be the instance succeeds.
    if (ClaimInstance(instance, *this, *this)) LevelEndScreen::OnCreate();
}

// The nose and neck panels wait 10 units above, the ear and leg tattoo panels 5.7 to the left, and
// the remaining ones 5.7 to the right. A new panel falls into the last group unless it is named
// here.
Vec2 UiManager::ClosedPlace(Obj panel) const {
    if (panel == NoseSelectionPanel || panel == NeckTatoSelectionPanel) return Vec2(0, 10) * kPixelsPerUnit;
    if (panel == EarTatoSelectionPanel || panel == LegTatoSelectionPanel) return Vec2(-5.7, 0) * kPixelsPerUnit;
    return Vec2(5.7, 0) * kPixelsPerUnit;
}

void UiManager::OpenPanel(Obj panel) {
    currentActiveGameObject = panel;
    Show(panel);
}

void UiManager::SlideIn(Obj panel, const std::vector<Obj>& lockable) {
    // A slide out that is still running would hide the panel again.
    Tween::Kill(panel);
    // Undoes the lock that SlideOut put on the panel; without this a reopened panel would ignore
    // taps.
    panel->GetOrAdd<CanvasGroup>().interactable = true;
    OpenPanel(panel);
    // No starting point is given: the panel moves from wherever it stands, so one caught halfway
    // out turns back from there.
    Tween::LocalMove(panel, {}, kSlideSeconds);
    for (const Obj& button : lockable) ShowUnlocked(button);
}

void UiManager::SlideOut(Obj panel) {
    // A double tap picks one item, not two.
    panel->GetOrAdd<CanvasGroup>().interactable = false;
    // The panel is hidden only once it has arrived. The callback keeps its own copy of the handle,
    // as it runs after this method has returned.
    Tween::LocalMove(panel, ClosedPlace(panel), kSlideSeconds).OnComplete([panel] { Hide(panel); });
    // Cleared at once rather than when the slide ends, so another panel can be opened in the
    // meantime and a second press of the cross finds nothing to close.
    currentActiveGameObject = nullptr;
    if (panel == EarRingSelectionPanel || panel == EarTatoSelectionPanel || panel == NeckTatoSelectionPanel) {
        Show(earPin);
    }
}

void UiManager::OpenBindiSelectionPanel() {
    AudioManager::Click();
    SlideIn(bindiSelectionPanel, rewardedAdsButton.bindiButtons);
    for (const Obj& button : rewardedAdsButton.bindiButtons) {
        Log::Debug("{}", button->name);
        Log::Debug("Hello    {}", button->name);
    }
}

void UiManager::OpenNoseRingSelectionPanel() { SlideIn(NoseSelectionPanel, rewardedAdsButton.noseRingButtons); }

void UiManager::OpenEarRingSelectionPanel() { SlideIn(EarRingSelectionPanel, rewardedAdsButton.earRingButton); }

void UiManager::OpenEarTatoSelectionPanel() {
    // Returns before tatooSelection is touched, so the choice between ear and neck cannot change
    // under an open panel.
    if (currentActiveGameObject) return;
    tatooSelection = kEarTattoo;
    SlideIn(EarTatoSelectionPanel, rewardedAdsButton.earTattoButton);
}

void UiManager::OpenNeckTatoSelectionPanel() {
    if (currentActiveGameObject) return;
    tatooSelection = kNeckTattoo;
    SlideIn(NeckTatoSelectionPanel, rewardedAdsButton.neckTattoButton);
}

void UiManager::OpenLegTatoSelectionPanel() {
    AudioManager::Click();
    // Unlike the ear tattoo panels, the leg panels replace whatever is open. The old panel
    // vanishes without a slide, and SlideIn then overwrites currentActiveGameObject, which
    // ClosePanel leaves alone.
    if (currentActiveGameObject) ClosePanel(currentActiveGameObject);
    SlideIn(LegTatoSelectionPanel, rewardedAdsButton.legTattoButton);
}

void UiManager::OpenPayalSelectionPanel() {
    AudioManager::Click();
    if (currentActiveGameObject) ClosePanel(currentActiveGameObject);
    SlideIn(PayalSelectionPanel, rewardedAdsButton.payalButton);
}

void UiManager::OnPressingCrossButton() {
    AudioManager::Click();
    if (!currentActiveGameObject) return;
    SlideOut(currentActiveGameObject);
    StartingCheck(CurrentSetUp());
}

void UiManager::StartingCheck(int setUp) {
    if (setUp == kEar) OffALlButtonsEarCategory(true);
    if (setUp == kFace) {
        OffAllButtonsFaceCategory(true);
        HoldBackNosePins();
    }
}

// Only ever turns the button off, so code that relights the whole group must do so before calling
// this.
void UiManager::HoldBackEarrings() {
    if (EarMachineButton->IsActive()) LightButton(EarCategoryButtons.at(1), false);
}

void UiManager::HoldBackNosePins() {
    if (machineButton->IsActive()) LightButton(faceCategoryButtons.at(1), false);
}

// Shared end of painting for the three tattoos. The leg and neck pass hasOutline as true to have
// the renderer of their first child switched off; the ear passes false and its children are left
// alone. The control panel returns with its turn buttons, and its next cross is the one that
// finishes the tattoo.
void UiManager::EndPainting(Obj nextButton, Obj tattoo, bool hasOutline) {
    AudioManager::Click();
    HideAll({nextButton, SprayObject, SprayMachineObject, ColorControls});
    Tween::Fade(RendererOf(tattoo), 0, 0.25f);
    if (hasOutline) RendererOf(tattoo->Child(0)).SetEnabled(false);
    Show(TattoCortorl);
    TatooControl::instance->SwitchingScaleToRotation();
}

void UiManager::OnNextButtonOfEarCategory() {
    const bool neck = tatooSelection == kNeckTattoo;
    EndPainting(nextButtonForEarCategory, neck ? NeckTatoObject : EarTatoObject, neck);
    HoldBackEarrings();
}

// One button serves two stages. At 0 the press ends the placing, brings up the size buttons and
// sets 1; at 1 it ends the painting and sets 0 again.
void UiManager::OnPressingNextButtonOfLegCategory() {
    if (_tempForLegTatooCategory == 1) {
        EndPainting(nextButtonForLegCategory, LegTatoObject, true);
        _tempForLegTatooCategory = 0;
        return;
    }
    AudioManager::Click();
    HideAll({LegUiButtons, nextButtonForLegCategory});
    Show(TattoCortorl);
    TatooControl::instance->SwitchingRotationToScale();
    // Without its Drag component the tattoo stays where it was placed while it is sized and
    // painted.
    Destroy(LegTatoObject->Get<Drag>());
    EnableBox(LegTatoObject, false);
    _tempForLegTatooCategory = 1;
}

// Both halves belong together: the machine's old marks go, and the colliders of the tattoo's
// points come back on so that they can be hit again.
void UiManager::NeckTatoMachineReset() {
    for (GameObject* mark : NeckTatoMachine->Child(0).Child(2).Children()) Destroy(mark);
    for (GameObject* point : NeckTatoObject->Child(1).Child(0).Children()) point->Get<Collider>()->SetEnabled(true);
}

void UiManager::PlayLevelCompleteParticleSystem() {
    Show(levelCompleteParticleSystem);
    for (GameObject* effect : levelCompleteParticleSystem->Child(0).Children()) ParticlesOf(effect).Play();
}

// Also serves the leg, despite its name: the leg sets page 3 and the ear page 1, while the face
// has its own handler for page 2.
void UiManager::OnTaskCompleteOfEarCategory() {
    if (CurrentSetUp() == kLeg) {
        Log::Debug("Leg Level");
        LevelSelection::startingPage = 3;
    } else if (CurrentSetUp() == kEar) {
        Log::Debug("Ear Level");
        LevelSelection::startingPage = 1;
    }
    Claim();
}

void UiManager::OnPressingFaceNextButton() {
    LevelSelection::startingPage = 2;
    Claim();
}

void UiManager::OnNextPressed() {
    if (CurrentSetUp() == kFace) {
        OnPressingFaceNextButton();
    } else {
        OnTaskCompleteOfEarCategory();
    }
}

void UiManager::OnClaimPressed() { StaticScript::NoseActivityCounter = StaticScript::LegActivityCounter = 0; }

void UiManager::ReportHome() {
    Hide(cameraButton);
    const int level = LevelData::ShownNumber();
    if (CurrentSetUp() == kLeg) FirebaseEventController::HomePressed(level, StaticScript::LegActivityCounter);
    if (CurrentSetUp() == kFace) FirebaseEventController::HomePressed(level, StaticScript::NoseActivityCounter);
    // Both counters restart whatever the set-up, and only after the events above have read them.
    // The ear set-up sends no event.
    StaticScript::NoseActivityCounter = StaticScript::LegActivityCounter = 0;
}

}  // namespace gameplay
