/*
 * Runs the worm step of both lips, one worm per round. A manager arms the tweezer and the current
 * worm; the tip's contact leads to Grip, which places the tweezer and starts its animation; the
 * animation controller then carries the pieces to the bin, lets them fall and advances the
 * counter. After that it raises the same lip's worm event again, or moves on to the glue once the
 * queue is empty. The game's counters are the only record of progress, and each WormQueue is a
 * short-lived view of them.
 */
#include "teethlips/lips/worms.h"

#include "teethlips/hub/hub.h"
#include "teethlips/lips/animation_events.h"
#include "teethlips/lips/tags.h"
#include "teethlips/lips/tool_drags.h"
#include "teethlips/lips/tool_tips.h"

namespace teethlips {
namespace {

constexpr std::string_view kWormSound = "Remove insects from lips", kBigWormSound = "Remove Big insects from lips";

// Stops both, because nothing records which one is playing: brown worms use the big sound and the
// other two kinds share the small one.
void StopWormSounds() {
    StopSound(kWormSound);
    StopSound(kBigWormSound);
}

// Finds the tweens by id among all of them, and both lips' controllers use it when their last worm
// is out.
void SendTweezersAway() {
    for (const Handle<AuthoredTween>& tween : FindComponents<AuthoredTween>()) {
        if (tween->id == "Bottom Lips Tweezer For Worms Come Out") tween->Restart();
    }
    Log::Debug("Load Next Activity");
}

}  // namespace

WormQueue WormQueue::OfBottomLips() {
    TeethAndLipsGameManager& game = Game();
    return {game.bottomLipsTreatmentData.wormData, game.counterForWhiteWorms, game.counterForBrownWorms,
            game.counterForOtherWorms};
}

WormQueue WormQueue::OfUpperLips() {
    TeethAndLipsGameManager& game = Game();
    return {game.upperLipsTreatmentData.upperLipsWormsData, game.counterForUpperLipsWhiteWorms,
            game.counterForUpperLipsBrownWorms, game.counterForUpperLipsOtherWorms};
}

// Takes the first kind that still has worms left, so the order is white, brown, other. With
// counters 3, 1 and 0 the turn is brownWorms[1]; with 3, 3 and 2 it is an empty Turn, whose null
// counter is what IsEmpty looks for.
WormQueue::Turn WormQueue::Current() const {
    if (white_ < 3) return {data.whiteWorms.at(white_), tags::kWhiteWorm, &white_};
    if (brown_ < 3) return {data.brownWorms.at(brown_), tags::kBrownWorm, &brown_};
    if (other_ < 2) return {data.otherWorms.at(other_), tags::kOtherWorm, &other_};
    return {};
}

// Const, yet it changes the game's own counter through the pointer in the turn. On an empty queue
// it does nothing.
void WormQueue::Advance() const {
    if (int* counter = Current().counter) ++*counter;
}

BottomLipsWormManager::~BottomLipsWormManager() { Log::Debug("Bottom Lips Worms Manager is Destroyed..."); }

void BottomLipsWormManager::StartPimplePopActivity() {
    ReportNextActivity(StaticScript::BottomLipsActivityCounter);
    SetUp(WormQueue::OfBottomLips(), BottomWormsTweezerDrag::kCues.hint);
    Hub::OnCameraTransitionEvent(2.3f, 0.3f);
}

// Shared by both lips. The two virtual calls choose the lip's drag and tip types, while the queue
// passed in settles which worm is next.
void BottomLipsWormManager::SetUp(const WormQueue& worms, std::string_view hint) {
    BringIn(TeethAndLipsGameManager, worms.data.tool, "Bottom Lips Tweezer For Worms Come In", hint);
    PimpleRemovalScriptFunction(worms.data);
    ToolTriggerFunction(worms.data);
    TriggerObjectFunction(worms);
}

void BottomLipsWormManager::PimpleRemovalScriptFunction(const WormData& data) {
    Arm<BottomWormsTweezerDrag>(data.tool);
}

void BottomLipsWormManager::ToolTriggerFunction(const WormData& data) {
    Arm<BottomLipsTweezerTriggerDetection>(data.toolTriggerTool);
}

// Arms the current worm alone, with the tag that DispatchWorm matches on contact. An empty queue
// arms nothing.
void BottomLipsWormManager::TriggerObjectFunction(const WormQueue& worms) {
    const WormQueue::Turn turn = worms.Current();
    if (turn.worm) ArmTarget(turn.worm, turn.tag);
}

UpperLipsWormManager::~UpperLipsWormManager() { Log::Debug("Upper Lips Worms Manager is Destroyed..."); }

void UpperLipsWormManager::StartPimplePopActivity() {
    ReportNextActivity(StaticScript::UpperLipsActivityCounter);
    SetUp(WormQueue::OfUpperLips(), UpperLipsTweezerDrag::kCues.hint);
}

void UpperLipsWormManager::PimpleRemovalScriptFunction(const WormData& data) { Arm<UpperLipsTweezerDrag>(data.tool); }

void UpperLipsWormManager::ToolTriggerFunction(const WormData& data) {
    Arm<UpperLipsTweezerTriggerDetection>(data.toolTriggerTool);
}

WormsTriggerManager::WormsTriggerManager(LipsToolTip& tip)
    : WormsTriggerManager(tip, {-90, Positions::TweezerPositionForWhiteWorms, Positions::TweezerPositionForBrownWorms,
                                Positions::TweezerPositionForOtherWorms}) {}

void WormsTriggerManager::WhiteWormsTriggerDetection(Collider& col) { Grip(col, grips_.white, kWormSound); }
void WormsTriggerManager::BrownWormsTriggerDetection(Collider& col) { Grip(col, grips_.brown, kBigWormSound); }
void WormsTriggerManager::OtherWormsTriggerDetection(Collider& col) { Grip(col, grips_.other, kWormSound); }

// Takes the tweezer from the player first, so that it can't be dragged while it moves into place.
// The worm's name gives the index into the positions of its kind: with three positions, index 2 is
// the last and index 3 throws ContentError.
void WormsTriggerManager::Grip(Collider& col, std::span<const Vec3> positions, std::string_view sound) {
    Log::Debug("{} Tweezer Enter", col.gameObject().tag);
    RemovingTweezerScriptOrOtherData(col);
    const std::size_t index = col.gameObject().NameAsIndex();
    if (index >= positions.size()) throw ContentError("the tweezer has no place for " + col.gameObject().Describe());
    GameObject& tweezer = *tip_.tweezerObject;
    TurnTo(tweezer.Child(0), {0, 0, grips_.angle});
    // Sound and animation wait until the tweezer has arrived. The callback outlives this call,
    // which is fine for the sound's view because the names passed in are constants.
    MoveTo(tweezer, positions[index], [&tweezer, sound] {
        PlaySound(sound);
        RunAnimator(tweezer, "Bottom_lips_Tweezer_Animation_For_Other_Worm_1");
    });
}

// Virtual because the lips differ in drag type and hint; Grip calls it before anything moves.
void WormsTriggerManager::RemovingTweezerScriptOrOtherData(Collider& col) {
    HideHint(BottomWormsTweezerDrag::kCues.dragHint);
    DisarmAtContact<BottomWormsTweezerDrag>(tip_.tweezerObject, tip_.gameObject(), col.gameObject());
}

UpperLipsWormsTriggerManager::UpperLipsWormsTriggerManager(LipsToolTip& tip)
    : WormsTriggerManager(
          tip, {-129.265f, Positions::TweezerPositionForUpperLipsWhiteWorms,
                Positions::TweezerPositionForUpperLipsBrownWorms, Positions::TweezerPositionForUpperLipsOtherWorms}) {}

void UpperLipsWormsTriggerManager::RemovingTweezerScriptOrOtherData(Collider& col) {
    HideHint(UpperLipsTweezerDrag::kCues.dragHint);
    DisarmAtContact<UpperLipsTweezerDrag>(tip_.tweezerObject, tip_.gameObject(), col.gameObject());
}

void LipsAnimationEventController::OnCompleteTweezerWhiteWormsAnimation() {
    const auto& places = Positions::WhiteWormsPositionForTweezer;
    // Walks a copy of the list, because SetParent takes pieces out of the original during the
    // loop.
    for (GameObject* piece : std::vector(WhiteWorms()->Children())) {
        piece->SetParent(Worms().data.toolTriggerTool);
        Tween::LocalMove(piece, places[Random::Int(0, places.size())], 1).OnComplete([this] {
            CallBackAfterSetTweezerPosition();
        });
    }
    // Its wait of 1.6 seconds runs alongside the pieces' move of one second, which leaves about
    // 0.6 seconds for the trip to the bin before the tweezer is sent back to rest.
    ResetTweezerAndLoadNextWorms(gameObject());
}

void LipsAnimationEventController::CallBackAfterSetTweezerPosition() {
    HaltAnimator(gameObject());
    MoveTo(gameObject(), Positions::TweezerPositionAfterWormPickUp, [this] { CallBackForWhiteWormTweezer(); });
}

void LipsAnimationEventController::CallBackForWhiteWormTweezer() {
    // The queue is a temporary, but its data member is a reference to the lip's own data, so this
    // reference stays valid after the queue is gone.
    const WormData& data = Worms().data;
    // The bin is armed before the pieces are let go, so that it is ready when they fall.
    ArmTarget<BottomLipsDestroyWorms>(data.destroyWormsObject);
    for (GameObject* piece : std::vector(data.toolTriggerTool->Children())) {
        // Pieces of every kind get the white worm's tag here. It is one of those the bin destroys,
        // so the kind no longer matters.
        ArmTarget(piece, tags::kWhiteWorm);
        AddScript<Body>(piece).dynamic = true;
        piece->SetParent(nullptr);
    }
}

Routine LipsAnimationEventController::ResetTweezerAndLoadNextWorms(Handle<GameObject> tweezerObject) {
    co_await Seconds(1.6f);
    // Must come before LoadNextWormOrActivity, which asks the queue whether any worm is left and
    // would otherwise start the same one again.
    Worms().Advance();
    TurnTo(tweezerObject->Child(0), {});
    MoveTo(tweezerObject, Positions::WormTweezerRestPosition, [this] { LoadNextWormOrActivity(); });
}

WormQueue BottomLipsAnimationEventController::Worms() const { return WormQueue::OfBottomLips(); }

void BottomLipsAnimationEventController::OnCompleteTweezerWhiteWormsAnimation() {
    StopWormSounds();
    LipsAnimationEventController::OnCompleteTweezerWhiteWormsAnimation();
}

// While worms are left, the event starts the next round. After the eighth, the glue step waits for
// the next button, unlike on the upper lip, which goes straight on to it.
void BottomLipsAnimationEventController::LoadNextWormOrActivity() {
    if (!Worms().IsEmpty()) return Hub::OnBottomLipsWormsEvent();
    Game().AwaitNextButton(Hub::OnBottomLipsRepairGlueEvent);
    Hub::OnCameraTransitionEvent(2, 0.3f);
    SendTweezersAway();
}

WormQueue UpperLipsAnimationEventController::Worms() const { return WormQueue::OfUpperLips(); }

void UpperLipsAnimationEventController::OnCompleteTweezerWhiteWormsAnimation() {
    HideHint(UpperLipsTweezerDrag::kCues.dragHint);
    LipsAnimationEventController::OnCompleteTweezerWhiteWormsAnimation();
}

// The upper lip's worm sounds last until the pieces are dropped; the bottom lip's stop as soon as
// the pulling animation is complete.
void UpperLipsAnimationEventController::CallBackForWhiteWormTweezer() {
    StopWormSounds();
    LipsAnimationEventController::CallBackForWhiteWormTweezer();
}

void UpperLipsAnimationEventController::LoadNextWormOrActivity() {
    if (!Worms().IsEmpty()) return Hub::OnUpperLipsWormsEvent();
    SendTweezersAway();
    Hub::OnUpperLipsRepairGlueEvent();
}

void BottomLipsDestroyWorms::OnTriggerEnter(Collider& other) {
    for (const char* tag : {tags::kWhiteWorm, tags::kBrownWorm, tags::kOtherWorm, tags::kBlackHead, tags::kPimple}) {
        if (other.gameObject().tag == tag) Destroy(other.gameObject());
    }
}

}  // namespace teethlips
