/*
 * Ends the bottom lips level by colouring the healed lips. OfferRedLips makes the red layer
 * draggable and puts the detector on the lips, and their contact disarms both and starts the
 * ColourTheLips routine. The routine settles the layer, changes the lips' sprite, fills the bar
 * and only then opens the finish panel.
 */
#include "teethlips/lips/red_lips.h"

#include "teethlips/hub/hub.h"
#include "teethlips/hub/ui_manager.h"
#include "teethlips/lips/tags.h"
#include "teethlips/lips/tool_drags.h"
#include "teethlips/lips/tool_tips.h"

namespace teethlips {
namespace {

constexpr std::string_view kSoakingSound = "Repair Glue";

Routine ColourTheLips(TeethAndLipsGameManager& game) {
    const BottomLipsTreatmentData& data = game.bottomLipsTreatmentData;
    // The rest waits for this move, so the sound, the new sprite and the bar start once the layer
    // has reached the lips.
    co_await Tween::LocalMove(data.redLipsLayer, Positions::RedLayerPositionOnLips, 0.5f);

    PlaySound(kSoakingSound);
    AddScript<SpriteRenderer>(data.simpleLipsObject).sprite = data.lipsAfterRedLayer;
    data.loadingBar->SetActive(true);
    co_await Tween::Fill(data.fillImage, 1, 2);

    TeethAndLipsUiManager::instance->OpenFinishPanel();
    StopSound(kSoakingSound);
    data.loadingBar->SetActive(false);
    data.eyeBrown->SetActive(false);
    AuthoredTween::Restart(data.redLipsLayer, "Bottom Red Lips Comes Out");
    DestroyScript<BottomLipsTweezerTriggerDetection>(data.simpleLipsObject);
}

}  // namespace

void OfferRedLips() {
    const BottomLipsTreatmentData& data = Game().bottomLipsTreatmentData;
    data.simpleLipsObject->SetActive(true);
    AddScript<SpriteRenderer>(data.simpleLipsObject).sprite = data.lipsAfterTreatment;
    data.treatmentParent->SetActive(false);
    AuthoredTween::Restart(data.redLipsLayer, "Bottom Red Lips Comes In");
    ShowHint(BottomRedLipsDrag::kCues.hint);
    data.redLipsLayer->SetTag(tags::kRedLayer);
    Arm<BottomRedLipsDrag>(data.redLipsLayer);
    Arm<BottomLipsTweezerTriggerDetection>(data.simpleLipsObject);
}

void RedLipsTriggerManager::RemovingTweezerScriptOrOtherData(Collider& col) {
    // The collider is the red layer's, so the drag comes off that object, while the box to remove
    // is on the lips.
    Disarm<BottomRedLipsDrag>(col.gameObject());
    DisarmBody(Game().bottomLipsTreatmentData.simpleLipsObject, Box::Remove);
}

void RedLipsTriggerManager::RedLipsTriggerDetection(Collider& col) {
    RemovingTweezerScriptOrOtherData(col);
    ColourTheLips(Game());
}

}  // namespace teethlips
