/*
 * Runs the tweezer activity on the bottom lip, where three pieces come off one after another. A
 * contact disarms the tweezer and starts the clips, and the event at their end sends the tweezer
 * out of view with the piece attached. The callback of that move destroys the piece, counts it in
 * the game's counterForLipsInjury and either brings the tweezer back or starts the pimples.
 */
#include "teethlips/lips/injuries.h"

#include "teethlips/hub/hub.h"
#include "teethlips/lips/animation_events.h"
#include "teethlips/lips/tags.h"
#include "teethlips/lips/tool_drags.h"
#include "teethlips/lips/tool_tips.h"

namespace teethlips {
namespace {

constexpr std::string_view kComeIn = "Bottom Lips Tweezer Come In";
constexpr std::string_view kGlassSound = "Pulling up broken glass from lip", kInjurySound = "Lips Injury";
constexpr int kRemovals = 3;
constexpr float kOutOfViewX = 15;

const BottomLipsInjuryData& Injuries() { return Game().bottomLipsTreatmentData.bottomLipsInjuryData; }

/// Throws away what the tweezer has carried out of view.
void CountRemoval(const BottomLipsInjuryData& injuryData) {
    // The piece was made a child of the trigger object at contact or at the end of its clip. This
    // relies on it being the first child there.
    Destroy(injuryData.toolTriggerObject->Child(0));
    ++Game().counterForLipsInjury;
}

// Gives back the drag script and the box that the contact took away. The detector on the tip was
// armed at the start and is not armed again.
void BringTweezerBack(const BottomLipsInjuryData& injuryData) {
    AuthoredTween::Restart(injuryData.tool, kComeIn);
    Arm<BottomLipsTweezerDrag>(injuryData.tool);
    EnableBox(injuryData.toolTriggerObject);
}

}  // namespace

BottomLipsInjuryManager::~BottomLipsInjuryManager() { Log::Debug("Bottom Lips Injury Manager is Destroyed..."); }

void BottomLipsInjuryManager::StartLipsInjuryActivity() {
    const BottomLipsInjuryData& injuryData = Injuries();
    ReportNextActivity(StaticScript::BottomLipsActivityCounter);
    BringIn(_teethAndLipsGameManager, injuryData.tool, kComeIn, BottomLipsTweezerDrag::kCues.hint);
    TweezerScriptFunction(injuryData);
    ToolTriggerFunction(injuryData);
    TriggerObjectFunction(injuryData);
}

void BottomLipsInjuryManager::TweezerScriptFunction(const BottomLipsInjuryData& injuryData) {
    Arm<BottomLipsTweezerDrag>(injuryData.tool);
}

void BottomLipsInjuryManager::ToolTriggerFunction(const BottomLipsInjuryData& injuryData) {
    Arm<BottomLipsTweezerTriggerDetection>(injuryData.toolTriggerObject);
}

void BottomLipsInjuryManager::TriggerObjectFunction(const BottomLipsInjuryData& injuryData) {
    ArmTarget(injuryData.gLassObject, tags::kGlassPiece);
    ArmTarget(injuryData.firstLipsInjuryObject, tags::kInjury);
}

void LipsInjuryTriggerManager::RemovingTweezerScriptOrOtherData(Collider& col) {
    HideHint(BottomLipsTweezerDrag::kCues.dragHint);
    // The drag script has to go before the tweezer is moved by code, or the player's drag would
    // compete with the move and the clip.
    DisarmAtContact<BottomLipsTweezerDrag>(tip_.tweezerObject, tip_.gameObject(), col.gameObject());
}

void LipsInjuryTriggerManager::StartLipsGlassPieceActivity(Collider& col) {
    RemovingTweezerScriptOrOtherData(col);
    PlaySound(kGlassSound);
    // The reference to the glass outlives this call. It holds because the glass is destroyed only
    // in CountRemoval, after the tweezer has left the view.
    MoveTo(tip_.tweezerObject, Positions::TweezerPositionForGlassPiece, [this, &glass = col.gameObject()] {
        PlaySound("Glass Piece Pick Up With Teuser");
        BottomLipsGlassPieceCallBack(glass);
    });
}

void LipsInjuryTriggerManager::BottomLipsGlassPieceCallBack(GameObject& glassPieceObject) {
    // The animator is found through the glass's parent, so this must come before SetParent, which
    // makes the tip the parent.
    RunAnimator(glassPieceObject.Parent()->Child(0), "Lips_Injury_Glass_Animation_1");
    glassPieceObject.SetParent(tip_.gameObject());
    AuthoredTween::Restart(tip_.tweezerObject, "Bottom Lips Tweezer Lip GLass Piece");
}

void BottomLipsAnimationEventController::OnGlassPieceShakingAnimationComplete() {
    StopSound(kGlassSound);
    HaltAnimator(gameObject());
    MoveToX(Injuries().tool, kOutOfViewX, CallBackForGlassPiece(Injuries()));
}

Action<> BottomLipsAnimationEventController::CallBackForGlassPiece(const BottomLipsInjuryData& injuryData) {
    // The data is captured by copy, so the callback does not depend on the caller's reference when
    // the move ends.
    return [injuryData] {
        CountRemoval(injuryData);
        BringTweezerBack(injuryData);
        ArmTarget(injuryData.secondLipsInjuryObject, tags::kInjury);
    };
}

void LipsInjuryTriggerManager::StartLipsInjuryTriggerActivity(Collider& col) {
    RemovingTweezerScriptOrOtherData(col);
    GameObject& injury = col.gameObject();
    // The name of the injury's parent chooses the clips: under "3" the injury and the tweezer play
    // their glass clips, and under other names the tweezer plays the plain one.
    const bool hasSplinters = injury.Parent()->name == "3";
    RunAnimator(injury, hasSplinters ? "Lips_Injury_Glass_Animation_2" : "");
    RunAnimator(tip_.tweezerObject,
                hasSplinters ? "Bottom_lips_Injury_Glass_Animation" : "Bottom_Lips_Injury_Tweezer_Animation");
    PlaySound(kInjurySound);
}

void BottomLipsAnimationEventController::OnInjuryAnimationComplete() {
    const BottomLipsInjuryData& injuryData = Injuries();
    StopSound(kInjurySound);
    HaltAnimator(gameObject());
    HaltAnimator(injuryData.tool);
    // Attached before the move, so that the injury travels out with the tweezer and CountRemoval
    // finds it under the trigger object.
    gameObject().SetParent(injuryData.toolTriggerObject);
    MoveToX(injuryData.tool, kOutOfViewX, CallBackLipsInjury(injuryData));
}

Action<> BottomLipsAnimationEventController::CallBackLipsInjury(const BottomLipsInjuryData& injuryData) {
    return [injuryData] {
        CountRemoval(injuryData);
        // Counting from zero, the third removal ends the activity and leaves the tweezer out of
        // view. The glass can't be the third, as the second injury is armed only after it, so the
        // glass callback needs no such check.
        if (Game().counterForLipsInjury >= kRemovals) {
            Hub::OnBottomLipsPimplePopEvent();
        } else {
            BringTweezerBack(injuryData);
        }
    };
}

}  // namespace teethlips
