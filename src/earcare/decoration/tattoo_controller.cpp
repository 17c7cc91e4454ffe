/*
 * Steers the tattoo module from panel to panel: selection, size, rotation, colour, then painting
 * and back to the selection until both areas are done. The way in and the way back both go through
 * `StartTattooSelection`, which finds from the done flags whether an area is left or the next
 * activity is due. Remote flags can skip the whole module, or its size and rotation panels.
 */
#include "earcare/decoration/tattoo_controller.h"

#include "earcare/decoration/color_selection.h"
#include "earcare/decoration/tattoo_item_controller.h"
#include "earcare/decoration/tattoo_selection.h"
#include "earcare/level_manager.h"
#include "services/remoteconfig/remote_config.h"

namespace TrelvicNew {

void TattooController::OnStart() {
    StartTattooSelection();
    nextButton->onClick.Add([this] { OnTattooCompleteFunction(); });
}

void TattooController::StartTattooSelection() {
    if (TattooModuleSkipFromRemoteConfig()) return;

    TattooSelection& selection = *tattooSelection->Get<TattooSelection>();
    if (RemoteConfig::Flags().levelChangesCheck) {
        if (isTattooForEar || isTattooForNeck) {
            const TattooType spared = isTattooForEar ? TattooType::Neck : TattooType::Ear;
            // The area that the level leaves out counts as done, so finishing the other one is
            // enough to move on.
            IsDone(spared) = true;
            ButtonOf(selection.TabOf(spared)).interactable = false;
        } else if (!isTattooForBoth) {
            return;
        }
    }
    TattooActivity(selection);
}

bool TattooController::TattooModuleSkipFromRemoteConfig() {
    const bool skip = RemoteConfig::Flags().tattooModuleSkipCheck;
    if (skip) LevelManager::Instance->CheckAndLoadNextActivity();
    return skip;
}

void TattooController::TattooActivity(TattooSelection& selection) {
    if (isEarActivityDone && isNeckActivityDone) {
        LevelManager::Instance->CheckAndLoadNextActivity();
        return;
    }
    if (isEarActivityDone) selection.EnableSecondSelection();
    if (isNeckActivityDone) selection.EnableFirstSelection();
    ShowOnly(tattooSelection);
    selection.PlayAnimation();
}

// Without the flag the rotation panel is passed over too, since the size panel's cross button is
// what leads to it.
void TattooController::StartSizePanel() {
    if (RemoteConfig::Flags().tattooModuleCheck) {
        ShowOnly(sizePanel);
    } else {
        StartColorPanel();
    }
}

void TattooController::StartColorPanel() {
    ShowOnly(colorPanel);
    colorPanel->Get<ColorSelection>()->PlayAnimation();
}

void TattooController::OnTattooCompleteFunction() {
    TattooItemController& items = *TattooItemController::Instance;
    // Kept for the tick at the end, whichever area the new selection makes current.
    const TattooType finished = tattooType;

    items.StopPainting();
    items.ResetCameraPos();
    nextButton->gameObject().SetActive(false);
    // Must be set before `StartTattooSelection`, which would otherwise offer this area again.
    IsDone(finished) = true;
    items.AreaOf(finished).stencil->gameObject().SetActive(false);
    StartTattooSelection();
    tattooSelection->Get<TattooSelection>()->TabOf(finished).ActivateDoneButton();
}

// A panel that is none of these four would leave all of them hidden.
void TattooController::ShowOnly(Handle<GameObject> panel) {
    for (const auto& each : {tattooSelection, sizePanel, rotationPanel, colorPanel}) each->SetActive(each == panel);
}

}  // namespace TrelvicNew
