/*
 * Carries the teeth treatment on when a tool's clip reports a moment or its end. Handlers for a
 * finished clip stop that step's sound or animator and, once the step is over, start what follows.
 * Larger scene changes run inside ChangeBehindBlack, so the swap happens while the screen is
 * black. Braces and wires are counted in the game manager, the marker hints in the component
 * itself. The second finished wire starts the ending: ActivityComplete, then StraightenTeeth, then
 * RevealSmile.
 */
#include "teethlips/teeth/teeth_animation_events.h"

#include "teethlips/hub/ui_manager.h"
#include "teethlips/teeth/braces.h"
#include "teethlips/teeth/dirt.h"
#include "teethlips/teeth/teeth_steps.h"

namespace teethlips {
namespace {

// kRows stands for the lower and the upper row, for braces and wires alike.
constexpr int kMarkerHints = 4, kRows = 2;

// ActivityComplete shows stage 0 and the bar stages 1 to 3, so `teethSprites` needs four entries;
// at() throws on a shorter list.
void ShowStage(int stage) {
    const TeethTreatmentData& data = TeethData();
    AddScript<SpriteRenderer>(data.teethCleaningData.teethCleanLayer).sprite =
        data.wireBracesData.teethSprites.at(stage);
}

void RevealSmile() {
    const auto smile = [] {
        TeethData().treatmentParent->SetActive(false);
        TeethData().eyeBrown->SetActive(false);
        TeethData().smileLips->SetActive(true);
    };
    ChangeBehindBlack(1, smile, [] {
        TeethAndLipsUiManager::instance->OpenFinishPanel();
        ShowFullView(0.5f);
    });
}

/// Time passes on the bar, and the braces straighten the teeth in three stages.
void StraightenTeeth() {
    const TissueTeethData& bar = TeethData().tissueTeethData;
    // ChangeBehindBlack leaves the cover active; the fade in RevealSmile turns it on again.
    TeethData().blackScreenObject->SetActive(false);
    Log::Debug("Load Next Activity");
    bar.loadingBar->SetActive(true);
    bar.filBar->fillAmount = 0;
    // The delays chain three fills of a second each: 0.3 is reached at second 1, 0.6 at second 2
    // and the full bar at second 3.
    Tween::Fill(bar.filBar, 0.3f, 1).OnComplete([] { ShowStage(1); });
    Tween::Fill(bar.filBar, 0.6f, 1).SetDelay(1).OnComplete([] { ShowStage(2); });
    Tween::Fill(bar.filBar, 1, 1).SetDelay(2).OnComplete([&bar] {
        bar.loadingBar->SetActive(false);
        ShowStage(3);
        RevealSmile();
    });
}

}  // namespace

void TeethAnimationEventController::OnInjectionAnimationComplete() {
    StopSound("Syring");
    HaltAnimator(gameObject());
    Restart(TeethData().injectionData.tool, Positions::InjectionComeOut);
    const auto openWide = [] {
        TeethData().injectionData.injectionActivityParent->SetActive(false);
        ShowOpenMouth();
    };
    ChangeBehindBlack(0.5f, openWide, [] {
        StartDirtStep(TeethDirtActivity::Spider);
        TeethData().blackScreenObject->SetActive(false);
    });
}

void TeethAnimationEventController::OnToothPasteReachedAtBrush() {
    Tween::ScaleY(TeethData().dirtyData.GetRequiredTool("Brush")->Child(0).Child(0), 1, 0.5f);
}

void TeethAnimationEventController::OnToothPasteAnimationCompleted() {
    GameObject& tube = *TeethData().dirtyData.GetRequiredTool("Tooth Paste");
    HaltAnimator(tube);
    tube.Child(0).SetActive(false);
    Restart(tube, "Tooth Paste Come Out");
    StartDirtStep(TeethDirtActivity::Brush);
}

void TeethAnimationEventController::OnPlayBetweenAnimation() {
    PlaySound("Femal Hit Sound");
    // The first four calls show hints 0 to 3; from the fifth on only the sound plays, which keeps
    // the index below kMarkerHints.
    if (counterForPainCheckerAnimation >= kMarkerHints) return;
    TeethData().teethPainCheckerAndMarkerData.markerHint.at(counterForPainCheckerAnimation++)->SetActive(true);
}

void TeethAnimationEventController::OnBottomTeethBracesAnimationComplete() {
    StopSound("Lower Teeth Braces");
    StopSound("Upper Teeth Braces");
    // Both rows end here, and the count is only read: at 2 the wires follow, otherwise braces are
    // brought in again.
    if (Game().counterForBracesTeeth == kRows) {
        Hub::OnTeethBracesWireEvent();
    } else {
        BringInBraces();
    }
}

void TeethAnimationEventController::OnBottomTeethWireAnimationComplete() {
    OnWireComplete(TeethData().wireBracesData.bottomBracesWireOutline);
}

void TeethAnimationEventController::OnUpTeethWireAnimationComplete() {
    OnWireComplete(TeethData().wireBracesData.upBracesWireOutline);
}

void TeethAnimationEventController::OnWireComplete(Handle<GameObject> outline) {
    StopSound("Braces Wire");
    DestroyScript<BracesWireSwipe>(gameObject());
    DestroyScript<BoxCollider>(gameObject());
    outline->SetActive(false);
    // Either wire may finish first; testing for equality lets the second alone start the ending.
    if (++Game().counterForBracesWireTeeth == kRows) ActivityComplete();
}

void TeethAnimationEventController::ActivityComplete() {
    Log::Debug("Load Next Activity");
    const auto fitBraces = [] {
        TeethData().bracesData.activityParent->SetActive(false);
        TeethData().wireBracesData.activityParent->SetActive(false);
        ShowStage(0);
    };
    ChangeBehindBlack(1, fitBraces, StraightenTeeth);
}

}  // namespace teethlips
