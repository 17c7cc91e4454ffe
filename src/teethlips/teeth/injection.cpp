/*
 * Opens the teeth treatment and plays the injection, where one step arms the next. The hint object
 * reads swipes frame by frame; the first two good ones change the picture of the lips, and the
 * second also brings in the syringe and arms it and the open lips. Their contact ends the player's
 * drag and moves the syringe into place to be animated.
 */
#include "teethlips/teeth/injection.h"

#include "frame/frame.h"
#include "teethlips/teeth/teeth_steps.h"

namespace teethlips {

void TeethManager::StartTeethActivity() {
    ReportFirstActivity(StaticScript::TeethActivityCounter);
    _teethAndLipsGameManager.teethTreatmentData.treatmentParent->SetActive(true);
    TiltCamera({});
    ShowFullView();
    Hub::OnTeethInjectionEvent();
}

void InjectionManager::StartActivity() {
    Announce("Injection Activity is Started...");
    const InjectionData& data = Data().injectionData;
    data.injectionActivityParent->SetActive(true);
    data.hint->SetActive(true);
    ArmTarget<TeethLipsHintDrag>(data.hint);
}

void TeethLipsHintDrag::Swipe() {
    if (LoadingCheck::isLoadingOpem) return;
    if (Input::PointerWentDown()) firstPressPos = Input::PointerPosition();
    if (!Input::PointerWentUp()) return;

    secondPressPos = Input::PointerPosition();
    const Vec2 stroke = secondPressPos - firstPressPos;
    currentSwipe = stroke.Length() > 1e-5f ? stroke / stroke.Length() : Vec2();
    // The stroke has unit length here, so it must go right and fall by less than 30 degrees: (2,
    // -1) has a y of about -0.45 and counts, (1, -1) has -0.71 and does not. A tap leaves zero and
    // fails on x.
    if (currentSwipe.x > 0 && currentSwipe.y > -0.5f) SwipeCheck(counter++, TeethData().injectionData);
}

void TeethLipsHintDrag::SwipeCheck(int count, const InjectionData& teethData) {
    // Counts 0 and 1 swap lips 0 for 1, then 1 for 2. A third swipe, in the half second before
    // Retire destroys this component, stops here.
    if (count > 1) return;
    teethData.lips.at(count)->SetActive(false);
    teethData.lips.at(count + 1)->SetActive(true);
    if (count == 0) return;

    PlaySound("Femal Oh");
    Restart(teethData.tool, Positions::InjectionComeIn);
    teethlips::WaitForHandIndication(Game(), "Teeth Injection");
    Retire();
    Arm<TeethInjectionDrag>(teethData.tool);
    ArmTarget<TeethInjectionTriggerDetection>(teethData.lips.at(2));
    DestroyScript<BoxCollider>(gameObject());
}

Routine TeethLipsHintDrag::Retire() {
    co_await Seconds(0.5f);
    Destroy(this);
    gameObject().SetActive(false);
}

void TeethInjectionTriggerDetection::OnTriggerEnter(Collider& other) {
    GameObject& syringe = other.gameObject();
    Disarm<TeethInjectionDrag>(syringe);
    Tween::LocalMove(syringe, Positions::InjectionPosition, 0.5f).OnComplete([this, &syringe] {
        PlaySound("Syring");
        RunAnimator(syringe);
        Destroy(this);
        DestroyScript<BoxCollider>(gameObject());
    });
}

}  // namespace teethlips
