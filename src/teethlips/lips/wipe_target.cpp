#include "teethlips/lips/wipe_target.h"

#include "teethlips/lips/tool_drags.h"

namespace teethlips {

void LipsWipeTarget::ITriggerStay(GameObject& spot, GameObject& tissue) {
    // A slow frame holds several physics steps, and a finished spot lasts until the frame ends.
    if (spot.IsDoomed()) return;
    const Handle<SpriteRenderer> renderer = spot.Get<SpriteRenderer>();
    Tween::Kill(renderer, true);
    if (FadingValue < 0) {
        Destroy(spot);
        OnWipedOff(tissue);
        return;
    }
    HideHint(TissueCues().dragHint);
    FadingValue -= 0.01f;
    OnFaded(Clamp01(FadingValue));
    Tween::Fade(renderer, Clamp01(FadingValue), 0.1f);
}

const DragCues& LipsWipeTarget::TissueCues() const { return BottomLipsTissueDrag::kCues; }

void LipsWipeTarget::PutAway(GameObject& tissue) const {
    StopSound(TissueCues().heldSound);
    Disarm<BottomLipsTissueDrag>(tissue);
    AuthoredTween::Restart(tissue, "Bottom Lips Tissue Come Out");
}

}  // namespace teethlips
