/*
 * Goes over the same three pimples in three passes: the needle pierces them, touches squeeze them
 * and the tissue wipes them. Contact with a pimple starts a chain of callbacks that moves the
 * needle, opens the hole and counts, then either arms the needle again or enables the touch
 * detector. The game's counterForPimpleRemoval counts the piercings and later the wipes, so it has
 * to be reset between the two. The last wipe leaves it to the next button to open the worms
 * activity.
 */
#include "teethlips/lips/pimples.h"

#include "teethlips/lips/tags.h"
#include "teethlips/lips/tool_drags.h"
#include "teethlips/lips/tool_tips.h"

namespace teethlips {
namespace {

constexpr std::string_view kNeedleSound = "Needle in to Pimple or black head", kPusSound = "Pus";
constexpr int kPimples = 3;
constexpr float kHoleScale = 0.05355022f, kPusScale = 0.1046592f;

const BottomLipsPimplesData& Pimples() { return Game().bottomLipsTreatmentData.bottomLipsPimplesData; }

}  // namespace

BottomLipsPimplePopManager::~BottomLipsPimplePopManager() {
    Log::Debug("Bottom Lips Pimple Pops Manager is Destroyed...");
}

void BottomLipsPimplePopManager::StartPimplePopActivity() {
    const BottomLipsPimplesData& data = Pimples();
    ReportNextActivity(StaticScript::BottomLipsActivityCounter);
    BringIn(_teethAndLipsGameManager, data.tool, "Bottom Lips Pimple-Pop Come In",
            BottomLipsPimpleRemovalDrag::kCues.hint);
    PimpleRemovalScriptFunction(data);
    ToolTriggerFunction(data);
    TriggerObjectFunction(data);
    Hub::OnCameraTransitionEvent(2.3f, 0.3f);
}

void BottomLipsPimplePopManager::PimpleRemovalScriptFunction(const BottomLipsPimplesData& data) {
    Arm<BottomLipsPimpleRemovalDrag>(data.tool);
}

void BottomLipsPimplePopManager::ToolTriggerFunction(const BottomLipsPimplesData& data) {
    Arm<BottomLipsTweezerTriggerDetection>(data.toolTriggerTool);
}

void BottomLipsPimplePopManager::TriggerObjectFunction(const BottomLipsPimplesData& data) {
    for (const PimpleData& pimple : data.pimpleData) {
        // All the pimples are armed at once, so the player may pierce them in any order. The
        // squeezing later follows the list.
        ArmTarget(pimple.pimpleTopLayer, tags::kPimpleToPierce);
        pimple.indication->SetActive(true);
    }
}

void PimpleRemovalTriggerManager::RemovingPimpleRemovalScriptOrOtherData(Collider& col) {
    DisarmAtContact<BottomLipsPimpleRemovalDrag>(tip_.tweezerObject, tip_.gameObject(), col.gameObject());
}

void PimpleRemovalTriggerManager::StartPimpleRemovalTriggerDetection(Collider& col) {
    RemovingPimpleRemovalScriptOrOtherData(col);
    // The name of the pimple's parent is its index, which picks the data here and the needle's
    // positions below. It must fit all these lists, since at() rejects an index out of range.
    const int index = col.gameObject().Parent()->NameAsIndex();
    const PimpleData& pimple = Pimples().pimpleData.at(index);
    pimple.indication->SetActive(false);
    // The tip loses its resting rotation for the prick. ReloadSameActivity and
    // ResetToolAndLoadNextActivity set it again.
    TurnTo(tip_.gameObject(), {});
    MoveTo(tip_.tweezerObject, Positions::FirstPimpleRemovalPosition.at(index),
           CallBackForSettingPimpleRemoval(index, pimple.pimpleHoleLayer));
}

Action<> PimpleRemovalTriggerManager::CallBackForSettingPimpleRemoval(int index, Handle<GameObject> pimpleHole) {
    return [this, index, pimpleHole] {
        // This move and the growth of the hole start together, but only the end of the growth
        // carries the chain on, so the count doesn't wait for the needle.
        MoveTo(tip_.tweezerObject, Positions::SecondPimpleRemovalPosition.at(index));
        PlaySound(kNeedleSound);
        ScaleTo(pimpleHole, Vec3::All(kHoleScale), CallBackAfterPimpleRemovalTaskComplete(index));
    };
}

Action<> PimpleRemovalTriggerManager::CallBackAfterPimpleRemovalTaskComplete(int index) {
    return [this, index] {
        StopSound(kNeedleSound);
        // The first and second piercings give 1 and 2 and bring the needle back. The third gives 3
        // and goes on to the squeezing.
        if (++Game().counterForPimpleRemoval < kPimples) {
            ReloadSameActivity();
        } else {
            // The needle is not sent back to its starting place this time, so it is first drawn
            // out of the last pimple to the position it came in by.
            MoveTo(tip_.tweezerObject, Positions::FirstPimpleRemovalPosition.at(index));
            ResetToolAndLoadNextActivity();
        }
    };
}

void PimpleRemovalTriggerManager::ReloadSameActivity() {
    TurnTo(tip_.gameObject(), Positions::PimpleRemovalToolRotation);
    // The drag and the box return only once the tool is in place, so it can't be dragged or touch
    // a pimple on its way back.
    MoveTo(tip_.tweezerObject, Positions::PimpleRemovalToolPosition, [this] {
        Arm<BottomLipsPimpleRemovalDrag>(tip_.tweezerObject);
        EnableBox(tip_.gameObject());
    });
}

void PimpleRemovalTriggerManager::ResetToolAndLoadNextActivity() {
    Hub::OnCameraTransitionEvent(2, 0.3f, 0, [this] {
        MoveTo(tip_.gameObject(), Positions::PimpleRemovalToolPositionOut);
        TurnTo(tip_.gameObject(), Positions::PimpleRemovalToolRotation);
        Log::Debug("Load Next Multi-Touch Activity");
        Game().bottomLipsTreatmentData.bottomLipsMultiTouchDetection->SetEnabled(true);
    });
}

void BottomLipsMultiTouchDetection::OnStart() { Pimples().pimpleData.at(counter).handPinchIndication->SetActive(true); }

void BottomLipsMultiTouchDetection::OnUpdate() {
    // The flag is off while a pimple is being squeezed, so touches in those frames are ignored and
    // one squeeze can't start another on top of it.
    if (LoadingCheck::isLoadingOpem || !_touchDetection) return;
    if (Input::TouchCount() > 0) {
        Log::Debug("detecting.");
        PusDetection();
        Log::Debug("fingers are close to each other.");
    } else if (Input::KeyWentDown(Key::S)) {
        PusDetection();
    }
}

void BottomLipsMultiTouchDetection::PusDetection() {
    // Cleared before anything else, since OnUpdate would otherwise start the same pimple again in
    // the next frame while the finger is still down.
    _touchDetection = false;
    const PimpleData& pimple = Pimples().pimpleData.at(counter);
    pimple.handPinchIndication->SetActive(false);
    PlaySound(kPusSound);
    PusComingOutActivity(*pimple.pimpleTopLayer, *pimple.pimpleHoleLayer, *pimple.pimpleDirtyLayer, [this] {
        // After the third pimple the counter is 3 and the flag stays off, so OnUpdate does no more
        // and at(3) is never reached.
        if (++counter < kPimples) {
            _touchDetection = true;
            Pimples().pimpleData.at(counter).handPinchIndication->SetActive(true);
        } else {
            Log::Debug("Load Next Tissue Activity");
            LoadNextTissueActivity();
        }
    });
}

void BottomLipsMultiTouchDetection::PusComingOutActivity(GameObject& pimpleTopLayer, GameObject& pimpleHoleLayer,
                                                         GameObject& dirtyLayer, Action<> callback) {
    Tween::Scale(pimpleTopLayer, 0, 1);
    Tween::Scale(pimpleHoleLayer, 0, 1);
    // The three tweens have the same duration, so the end of this one stands for all. By then the
    // top and the hole have shrunk to nothing and can be switched off.
    Tween::Scale(dirtyLayer, kPusScale, 1).OnComplete([&, callback] {
        StopSound(kPusSound);
        Tween::Kill(dirtyLayer);
        pimpleHoleLayer.SetActive(false);
        pimpleTopLayer.SetActive(false);
        callback();
    });
}

void BottomLipsMultiTouchDetection::LoadNextTissueActivity() {
    const BottomLipsPimplesData& data = Pimples();
    // The piercings left the counter at 3. Without the reset the first wipe would make it 4 and
    // end the activity with two pimples still dirty.
    Game().counterForPimpleRemoval = 0;
    AuthoredTween::Restart(data.tissueTool, kTissueComeIn);
    Arm<BottomLipsTissueDrag>(data.tissueTool);
    for (const PimpleData& pimple : data.pimpleData) ArmTarget<BottomLipsTIssueFadingActivity>(pimple.pimpleDirtyLayer);
}

void BottomLipsTIssueFadingActivity::OnWipedOff(GameObject& tissue) {
    if (++Game().counterForPimpleRemoval < kPimples) return;
    Game().AwaitNextButton(Hub::OnBottomLipsWormsEvent);
    Log::Debug("Load Next Worms Activity");
    PutAway(tissue);
}

}  // namespace teethlips
