/*
 * Routes what a tool's tip touches to the handler for that kind of target, going by the tag of the
 * touched object. The bottom lip's tip knows every kind of target in turn, the upper lip's only
 * glue spots and worms, and a contact with another tag does nothing.
 */
#include "teethlips/lips/tool_tips.h"

#include "teethlips/hub/hub.h"
#include "teethlips/lips/tags.h"

namespace teethlips {
namespace {

void DispatchWorm(WormsTriggerManager& worms, Collider& col) {
    const std::string& tag = col.gameObject().tag;
    if (tag == tags::kWhiteWorm) worms.WhiteWormsTriggerDetection(col);
    if (tag == tags::kBrownWorm) worms.BrownWormsTriggerDetection(col);
    if (tag == tags::kOtherWorm) worms.OtherWormsTriggerDetection(col);
}

}  // namespace

// The tool is normally the tip's parent. The two tools named here have one more level, and the
// outer object must be the one found, since WormsTriggerManager::Grip moves tweezerObject but
// turns its first child.
void LipsToolTip::OnCreate() {
    tweezerObject = gameObject().Parent();
    const Handle<GameObject> grandparent = tweezerObject->Parent();
    if (grandparent &&
        (grandparent->name == "Tweezer For Lip-Injury" || grandparent->name == "Tweezer For Lip-Worms")) {
        tweezerObject = grandparent;
    }
}

void BottomLipsTweezerTriggerDetection::OnTriggerEnter(Collider& col) {
    const std::string& tag = col.gameObject().tag;
    if (tag == tags::kGlassPiece) LipsInjuryTriggerManager.StartLipsGlassPieceActivity(col);
    if (tag == tags::kInjury) LipsInjuryTriggerManager.StartLipsInjuryTriggerActivity(col);
    if (tag == tags::kPimpleToPierce) PimpleRemovalTriggerManager.StartPimpleRemovalTriggerDetection(col);
    if (tag == tags::kGlueSpot) RepairGlueTriggerDetection1.RepairGlueTriggerDetectionFunction(col);
    if (tag == tags::kRedLayer) RedLipsTriggerManager.RedLipsTriggerDetection(col);
    DispatchWorm(WormsTriggerManager, col);
}

void UpperLipsTweezerTriggerDetection::OnTriggerEnter(Collider& col) {
    if (col.gameObject().tag == tags::kGlueSpot) RepairGlueTriggerDetectionFunction(col);
    DispatchWorm(_upperLipsWormsTriggerManager, col);
}

}  // namespace teethlips
