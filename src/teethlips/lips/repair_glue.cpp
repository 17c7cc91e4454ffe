/*
 * Glues the spots on both lips and then has the tissue wipe them. A contact starts the clips of
 * the spot and the tool, and the event at their end returns to FinishGluing. After four spots on
 * the bottom lip, or one clip on the upper, SwapGlueForTissue changes the tools. The last wipe
 * zooms out, and the callback of that zoom offers the red layer or the piercings. The game's
 * counterForRepairGlue first holds the index of the spot being glued and, on the bottom lip, later
 * the number of wipes.
 */
#include "teethlips/lips/repair_glue.h"

#include "teethlips/hub/ui_manager.h"
#include "teethlips/lips/animation_events.h"
#include "teethlips/lips/entry.h"
#include "teethlips/lips/tags.h"
#include "teethlips/lips/tool_drags.h"
#include "teethlips/lips/tool_tips.h"

namespace teethlips {
namespace {

constexpr std::string_view kComeIn = "Bottom Lips Repair Glue Come In", kGlueSound = "Repair Glue";
constexpr int kBottomSpots = 4;
constexpr float kZoomOutSeconds = 0.5f;

const BottomLipsRepairGlueData& BottomGlue() { return Game().bottomLipsTreatmentData.bottomLipsRepairGlueData; }
// The upper lip's data has the same type as the bottom lip's, which lets the helpers below serve
// both.
const BottomLipsRepairGlueData& UpperGlue() { return Game().upperLipsTreatmentData.upperLipsRepairGlueData; }

void StartGluing(Handle<GameObject> tool, std::string_view toolState, GameObject& spot) {
    // The event at the end of the clip brings no spot with it, so the index is kept here for
    // FinishGluing. The spot's name must therefore match its place in glueData.
    Game().counterForRepairGlue = spot.NameAsIndex();
    RunAnimator(spot);
    RunAnimator(tool, toolState);
    PlaySound(kGlueSound);
}

void FinishGluing(const BottomLipsRepairGlueData& data) {
    const GlueData& spot = data.glueData.at(Game().counterForRepairGlue);
    StopSound(kGlueSound);
    HaltAnimator(data.tool);
    HaltAnimator(spot.glue);
    spot.mask->SetActive(false);
}

template <class TissueDrag, class Fading>
void SwapGlueForTissue(Component& owner, const BottomLipsRepairGlueData& data) {
    data.tool->Child(0).SetLocalPosition(Positions::GlueTubeRestPosition);
    AuthoredTween::Restart(data.tool, "Bottom Lips Repair Glue Come Out");
    Log::Debug("Load Next Repair Glue Fading Activity");
    BringIn(owner, data.tissueTool, kTissueComeIn, TissueDrag::kCues.hint);
    Arm<TissueDrag>(data.tissueTool);
    // The glue spots, until now the targets of the tool, become the targets of the tissue.
    for (const GlueData& spot : data.glueData) ArmTarget<Fading>(spot.glue);
}

}  // namespace

BottomLipsRepairGlueManager::~BottomLipsRepairGlueManager() {
    Log::Debug("Bottom Lips Repair Glue Manager is Destroyed...");
}

void BottomLipsRepairGlueManager::StartPimplePopActivity() {
    ReportNextActivity(StaticScript::BottomLipsActivityCounter);
    SetUp(BottomGlue(), BottomLipsRepairGlueDrag::kCues.hint);
}

// The common start for both lips. The upper lips manager calls it with its own data and hint.
void BottomLipsRepairGlueManager::SetUp(const BottomLipsRepairGlueData& repairGlueData, std::string_view hint) {
    BringIn(TeethAndLipsGameManager, repairGlueData.tool, kComeIn, hint);
    PimpleRemovalScriptFunction(repairGlueData);
    ToolTriggerFunction(repairGlueData);
    TriggerObjectFunction(repairGlueData);
}

void BottomLipsRepairGlueManager::PimpleRemovalScriptFunction(const BottomLipsRepairGlueData& repairGlueData) {
    Arm<BottomLipsRepairGlueDrag>(repairGlueData.tool);
}

void BottomLipsRepairGlueManager::ToolTriggerFunction(const BottomLipsRepairGlueData& repairGlueData) {
    Arm<BottomLipsTweezerTriggerDetection>(repairGlueData.triggerObject);
}

void BottomLipsRepairGlueManager::TriggerObjectFunction(const BottomLipsRepairGlueData& repairGlueData) {
    for (const GlueData& spot : repairGlueData.glueData) {
        ArmTarget(spot.glue, tags::kGlueSpot);
        spot.handIndication->SetActive(true);
    }
}

void RepairGlueTriggerDetection::RemovingTweezerScriptOrOtherData(Collider& col) {
    // The box is removed here, not just switched off, which is why WaitForGelAnimation arms the
    // detector anew where the tweezer and the needle only enable their box.
    DisarmAtContact<BottomLipsRepairGlueDrag>(tip_.tweezerObject, tip_.gameObject(), col.gameObject(), Box::Remove);
}

void RepairGlueTriggerDetection::RepairGlueTriggerDetectionFunction(Collider& col) {
    RemovingTweezerScriptOrOtherData(col);
    // One index picks both the hand to hide and the tool's clip, so repairGlueAnimationData needs
    // an entry for each spot, in the order of glueData.
    const int index = col.gameObject().NameAsIndex();
    BottomGlue().glueData.at(index).handIndication->SetActive(false);
    StartGluing(tip_.tweezerObject, repairGlueAnimationData.at(index), col.gameObject());
}

void BottomLipsAnimationEventController::OnRepairGlueAnimationComplete() {
    // Must come before the tissue is loaded, because that sets the index it reads back to 0.
    FinishGluing(BottomGlue());
    // This member counts finished spots, while the game's counter holds an index. Glued in the
    // order 2, 0, 3, 1, the spots count 1, 2, 3, 4, and the fourth brings the tissue instead of
    // the tool.
    if (++_counterForRepairGlue == kBottomSpots) return LoadNextTissueActivity();
    AuthoredTween::Restart(BottomGlue().tool, kComeIn);
    WaitForGelAnimation(BottomGlue());
}

// Takes the data by value: the coroutine keeps its own copy, which is still valid after the wait.
Routine BottomLipsAnimationEventController::WaitForGelAnimation(BottomLipsRepairGlueData repairGlue) {
    // Gives the tool time to come in before the player can drag it or it can touch a spot.
    co_await Seconds(0.5f);
    repairGlue.tool->Child(0).SetLocalPosition(Positions::GlueTubeRestPosition);
    Arm<BottomLipsTweezerTriggerDetection>(repairGlue.triggerObject);
    Arm<BottomLipsRepairGlueDrag>(repairGlue.tool);
}

void BottomLipsAnimationEventController::LoadNextTissueActivity() {
    // The counter still holds the index of the last spot. Left at 3, it would reach 4 on the first
    // wipe and end the level with three spots unwiped.
    Game().counterForRepairGlue = 0;
    SwapGlueForTissue<BottomLipsTissueDrag, BottomLipsRepairGlueTissueFadingActivity>(*this, BottomGlue());
}

const BottomLipsRepairGlueData& BottomLipsRepairGlueTissueFadingActivity::Glue() const { return BottomGlue(); }

void BottomLipsRepairGlueTissueFadingActivity::OnFaded(float opacity) {
    // The outlines are one list for the whole lip, so the fading of any spot sets the opacity of
    // them all.
    for (const Handle<SpriteRenderer>& outline : Glue().outlineObjects) outline->color.a = opacity;
}

void BottomLipsRepairGlueTissueFadingActivity::OnWipedOff(GameObject& tissue) {
    // The first three wipes stop here. The fourth puts the tissue away and zooms out.
    if (++Game().counterForRepairGlue < kBottomSpots) return;
    Log::Debug("Bottom Lips Activity is Completed");
    PutAway(tissue);
    ResetCamera();
}

// What follows the zoom comes from OncompleteCallback, so the zoom itself can be shared with the
// upper lip.
void BottomLipsRepairGlueTissueFadingActivity::ResetCamera() { ShowFullView(kZoomOutSeconds, OncompleteCallback()); }

Action<> BottomLipsRepairGlueTissueFadingActivity::OncompleteCallback() { return OfferRedLips; }

UpperLipsRepairGlueManager::~UpperLipsRepairGlueManager() {
    Log::Debug("Upper Lips Repair Glue Manager is Destroyed...");
}

void UpperLipsRepairGlueManager::StartPimplePopActivity() {
    ReportNextActivity(StaticScript::UpperLipsActivityCounter);
    SetUp(UpperGlue(), UpperLipsRepairGlueDrag::kCues.hint);
}

void UpperLipsRepairGlueManager::PimpleRemovalScriptFunction(const BottomLipsRepairGlueData& repairGlueData) {
    Arm<UpperLipsRepairGlueDrag>(repairGlueData.tool);
}

void UpperLipsRepairGlueManager::ToolTriggerFunction(const BottomLipsRepairGlueData& repairGlueData) {
    Arm<UpperLipsTweezerTriggerDetection>(repairGlueData.triggerObject);
}

void UpperLipsRepairGlueManager::TriggerObjectFunction(const BottomLipsRepairGlueData& repairGlueData) {
    // Only arms the spots. Unlike on the bottom lip, no hand indication is switched on.
    for (const GlueData& spot : repairGlueData.glueData) ArmTarget(spot.glue, tags::kGlueSpot);
}

void UpperLipsTweezerTriggerDetection::RemovingTweezerScriptOrOtherData(Collider& col) {
    DisarmAtContact<BottomLipsRepairGlueDrag>(tweezerObject, gameObject(), col.gameObject(), Box::Remove);
}

void UpperLipsTweezerTriggerDetection::RepairGlueTriggerDetectionFunction(Collider& col) {
    HideHint(UpperLipsRepairGlueDrag::kCues.dragHint);
    RemovingTweezerScriptOrOtherData(col);
    StartGluing(tweezerObject, "Upper_Lips_Repair_Glue_Animation", col.gameObject());
}

void UpperLipsAnimationEventController::OnRepairGlueAnimationComplete() {
    FinishGluing(UpperGlue());
    // There is no count of spots here: the first finished clip already brings the tissue.
    LoadNextTissueActivity();
}

void UpperLipsAnimationEventController::LoadNextTissueActivity() {
    SwapGlueForTissue<UpperLipsTissueDrag, UpperLipsRepairGlueTissueFadingActivity>(*this, UpperGlue());
}

const DragCues& UpperLipsRepairGlueTissueFadingActivity::TissueCues() const { return UpperLipsTissueDrag::kCues; }

const BottomLipsRepairGlueData& UpperLipsRepairGlueTissueFadingActivity::Glue() const { return UpperGlue(); }

// One wipe is enough on the upper lip. The counter is not used for wipes here, so it needs no
// reset before the tissue comes in.
void UpperLipsRepairGlueTissueFadingActivity::OnWipedOff(GameObject& tissue) {
    PutAway(tissue);
    ResetCamera();
}

void UpperLipsRepairGlueTissueFadingActivity::ResetCamera() {
    StopSound(kCryingSound);
    // The tilt is undone over the same half second as the zoom-out that the base class starts
    // below.
    TiltCamera({}, kZoomOutSeconds);
    BottomLipsRepairGlueTissueFadingActivity::ResetCamera();
}

Action<> UpperLipsRepairGlueTissueFadingActivity::OncompleteCallback() {
    return [] {
        const UpperLipsTreatmentData& data = Game().upperLipsTreatmentData;
        TeethAndLipsUiManager::instance->StartUpperLipsPiercing();
        // The upper lips level takes this object from the bottom lips data and hides it before the
        // piercings, as the red lips routine does at its own end.
        Game().bottomLipsTreatmentData.eyeBrown->SetActive(false);
        data.eyesTearActivity->SetActive(false);
        data.upperLipsTreatmentParent->SetActive(false);
        data.lipsLayerParent->SetActive(true);
        // The layer's parent was hidden at the double tap with at(0) still active inside it, so
        // all the lips are switched off before the finished ones, at(2), are shown. The list needs
        // at least three entries.
        for (const Handle<GameObject>& lips : data.lips) lips->SetActive(false);
        data.lips.at(2)->SetActive(true);
    };
}

}  // namespace teethlips
