/*
 * Takes the leg through six cleaning steps in a fixed order, with one button lit at a time. A
 * button brings its tool; CompleteCheck counts the checkpoints a masking tool touches and calls
 * Covered, while the wax, the pimples and the shampoo report through methods of their own. A
 * report puts away what is used up, and EndStep then lights the next button. Hair needs two
 * reports, cream and then peel, and the towel ends the run by handing over to the decoration.
 */
#include "gameplay/leg/leg_cleaning_manager.h"

#include "frame/frame.h"
#include "gameplay/drag_drop_2d.h"
#include "services/analytics/firebase_event_controller.h"

namespace gameplay {
namespace {

// The values index both legUiButtons and totalTaskCheck, so the buttons must be listed in this
// order.
enum Step { kHair, kPimples, kShampoo, kSponge, kShower, kTowel };

constexpr float kSlideSeconds = 0.25f;
constexpr int kSpareCheckpoints = 2;

void SetMasking(Obj layer, MaskInteraction masking) { RendererOf(layer).maskInteraction = masking; }

void ShowWaxHint(Obj wax) {
    Show(wax->Child(0));
    Animate(wax->Child(0), "Machine Indication");
}

}  // namespace

const char* MaskingSound(std::string_view kind) {
    if (kind == kHairMasking) return "Purple puff";
    if (kind == kWaterMasking) return "Water Shower";
    return kind == kSpongeMasking || kind == kTowelMasking ? "Soap Rubbing" : nullptr;
}

void LegCleaningManager::OnCreate() {
    if (!instance) instance = this;
}

void LegCleaningManager::OnStart() {
    OpenLegUiButtonAfterTaskComplete(currentTask);
    FirebaseEventController::ActivityStarted(LevelData::ShownNumber(), StaticScript::LegActivityCounter);
}

// Puts every button out before it lights one, so that a single step is open at a time. The counter
// moves between the two reports: at 3, it reports 3 completed and then 4 started.
void LegCleaningManager::OpenLegUiButtonAfterTaskComplete(int step) {
    FirebaseEventController::ActivityCompleted(LevelData::ShownNumber(), StaticScript::LegActivityCounter);
    LightButtons(legUiButtons, false);
    LightButton(legUiButtons.at(step), true);
    FirebaseEventController::ActivityStarted(LevelData::ShownNumber(), ++StaticScript::LegActivityCounter);
}

void LegCleaningManager::BringTool(int step, Obj tool) {
    AudioManager::Click();
    // Stops a second press from bringing the tool again while it is in use.
    SetInteractable(legUiButtons.at(step), false);
    Show(tool);
}

void LegCleaningManager::BringMaskingTool(int step, Obj group) {
    BringTool(step, group);
    Tween::LocalMove(group->Child(0), DragDrop2D::kRest, kSlideSeconds);
}

void LegCleaningManager::OnPressingHairRemoveButton() {
    BringTool(kHair, hairMachineParent);
    Tween::LocalMoveX(hairMachineParent, 0.05f, kSlideSeconds);
}

void LegCleaningManager::OnPressingPimpleRemoveButton() {
    BringTool(kPimples, pimpleMachine);
    Tween::LocalMoveX(pimpleMachine, 0.46f, kSlideSeconds);
}

void LegCleaningManager::OnPressingShampooButton() {
    BringTool(kShampoo, ShampooGameObject);
    Tween::LocalMoveX(ShampooGameObject, 1.3f, kSlideSeconds);
}

void LegCleaningManager::OnPressingSpongeButton() { BringMaskingTool(kSponge, spongeMachineGameObject); }

void LegCleaningManager::OnPressingShowerButton() {
    // From here on the mud and sponge layers show only outside the masks, so they vanish where the
    // shower has passed.
    SetMasking(mudLayer, MaskInteraction::VisibleOutsideMask);
    SetMasking(spongeLayer, MaskInteraction::VisibleOutsideMask);
    BringMaskingTool(kShower, showerMAchine);
}

void LegCleaningManager::OnPressingTowelButton() {
    SetMasking(showerLayer, MaskInteraction::VisibleOutsideMask);
    BringMaskingTool(kTowel, TowelMachine);
}

void LegCleaningManager::Covered(std::string_view kind) {
    // The last checkpoint can be reached with the tool still held, so the sound is not left to the
    // release.
    AudioManager::Stop(MaskingSound(kind));
    if (kind == kHairMasking) {
        CreamSpread();
    } else if (kind == kSpongeMasking) {
        OffAllWaterDrops();
        // Without masking the whole layer shows, which fills in whatever the spare checkpoints
        // left uncovered.
        SetMasking(spongeLayer, MaskInteraction::None);
        Hide(spongeMachineGameObject);
        Show(showerMAchine->Parent());
        EndStep(kSponge);
    } else if (kind == kWaterMasking) {
        SetMasking(showerLayer, MaskInteraction::None);
        HideAll({spongeLayer, mudLayer, showerMAchine});
        Show(TowelMachine->Parent());
        EndStep(kShower);
    } else {
        // The towel has no next button to light, so it does not go through EndStep, whose step + 1
        // would be 6.
        CloseAllCleaningItems();
        Celebrate();
    }
}

// Ends only the first half of the hair step: the wax gets its collider and its hint, and the next
// button waits for WaxPeeled.
void LegCleaningManager::CreamSpread() {
    RendererOf(hairImage).SetEnabled(false);
    SetMasking(hairLayerImage, MaskInteraction::None);
    HideAll({hairMaskingCompleteObject->Child(0).Child(0), hairCreamBowl});
    Tween::MoveX(hairMaskingCompleteObject, 11.09f, kSlideSeconds);
    EnableBox(hairLayerImage, true);
    ShowWaxHint(hairLayerImage);
}

void LegCleaningManager::WaxPeeled() {
    for (GameObject* spot : pippleParent->Children()) Show(spot->Child(0));
    HideAll({hairLayerImage, hairMaskingCompleteObject});
    EndStep(kHair);
}

void LegCleaningManager::PimplesTreated() {
    Hide(pimpleMachine);
    Show(ShampooGameObject->Parent());
    EndStep(kPimples);
}

void LegCleaningManager::ShampooSpread() {
    AudioManager::Stop("Lotion");
    Hide(ShampooGameObject);
    Show(spongeMachineGameObject->Parent());
    EndStep(kShampoo);
}

void LegCleaningManager::EndStep(int step) {
    totalTaskCheck.at(step) = true;
    OpenLegUiButtonAfterTaskComplete(step + 1);
    Celebrate();
}

void LegCleaningManager::Celebrate() {
    ParticlesOf(TaskCompletePerticles).Play();
    AudioManager::PlayTaskComplete(AnyOf(taskCompleteSound));
}

void LegCleaningManager::CloseAllCleaningItems() {
    HideAll(CleaningItems);
    HideAll(legUiButtons);
    PlayAnimation([this] { Show(LegNextCategoryParent); });
}

Routine LegCleaningManager::PlayAnimation(Action<> onComplete) {
    Show(loadingScreen);
    co_await Seconds(3);
    // Runs while the loading screen is still shown, so the switch happens behind it.
    onComplete();
    Hide(loadingScreen);
}

void HairAnimationController::Hold(bool held) {
    if (LoadingCheck::isLoadingOpem) return;
    const Obj wax = LegCleaningManager::instance->hairLayerImage;
    if (held) {
        // The strip peels on from where the last hold left it: the holds add up to the whole peel.
        Resume(wax, "Wax Animation");
        Hide(wax->Child(0));
        AnimatorOf(wax->Child(0)).SetEnabled(false);
    } else {
        // A disabled animator stops the peel where it is, for the next hold to resume.
        AnimatorOf(wax).SetEnabled(false);
        ShowWaxHint(wax);
    }
    if (!RendererOf(gameObject()).IsEnabled()) EnableBox(gameObject(), false);
}

void CompleteCheck::OnTriggerEnter(Collider& other) {
    if (other.gameObject().tag != "Tatoo") return;
    // A checkpoint counts once, however often the tool crosses it.
    other.SetEnabled(false);
    const GameObject& group = *gameObject().Parent()->Parent();
    if (group.name == kSpongeMasking) ParticlesOf(group.Child(0).Child(4)).Play();
    // With 12 checkpoints, the tenth touch ends the step.
    if (++triggeredObjs != completeCheckGO->ChildCount() - kSpareCheckpoints) return;

    triggeredObjs = 0;
    // A group of any other name has no sound, and so reports nothing to the leg.
    if (MaskingSound(group.name)) LegCleaningManager::instance->Covered(group.name);
    Log::Debug("Message Sent");
}

}  // namespace gameplay
