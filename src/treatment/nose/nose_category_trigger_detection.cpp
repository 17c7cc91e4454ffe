/*
 * Turns the touch of a tool on an armed target into the next step of the treatment. OnTriggerEnter
 * picks the step by the tool's tag; the step takes the tool out of the player's hands, plays its
 * slides, zooms or clips, and prepares the target or tool that follows. What has been done so far
 * passes between contacts in the tool's tag and in the game manager's counters, because the next
 * contact is usually handled by a component on another object.
 */
#include "treatment/nose/nose_category_trigger_detection.h"

#include "treatment/nose/nose_activities.h"
#include "treatment/nose/nose_category_multi_touch_detection.h"

namespace treatment {

using namespace nose;

namespace {
// Two of the handlers bear these activities' names.
using Ring = NosePinActivity;
using Hair = NoseHairActivity;
}  // namespace

// A tag that is not listed runs nothing. Retagging is therefore how a tool moves on through the
// script: the blackhead tool goes from Pimple to Untagged during its step, and then to Black Head
// Tray, which makes its next contact the emptying over the tray.
void NoseCategoryTriggerDetection::OnTriggerEnter(Collider& other) {
    GameObject& tool = other.gameObject();
    const std::string& tag = tool.tag;

    // The tweezer's tags are on its tip.
    if (tag == "Pimple") {
        BlackheadPimpleToolTask(tool);
    } else if (tag == "Black Head Tray") {
        BlackHeadTrayActivity(tool);
    } else if (tag == "Nose Mask") {
        NoseMask(tool);
    } else if (tag == "Tweezer") {
        NosePinActivity(*tool.Parent());
    } else if (tag == "Nose Hair") {
        NoseHairActivity(*tool.Parent());
    } else if (tag == "Pus") {
        PusActivity(*tool.Parent());
    } else if (tag == "Pimple Removal") {
        PimpleRemovalActivity(tool);
    } else if (tag == "Dropper") {
        DropperActivity(tool);
    } else if (tag == "Cotton Stick Bottle") {
        CottonStickBottle(tool);
    } else if (tag == "Black Head Cotton Stick") {
        CottonStick(tool);
    } else if (tag == "RepairGlue") {
        RepairGlueActivity(tool);
    }
}

Routine NoseCategoryTriggerDetection::BlackheadPimpleToolTask(GameObject& tool) {
    GameObject& pus = gameObject().Child(0);
    Hide(ItemHints().blackHeadHandIndication);
    // The box and the tag go before the first await. Otherwise a second contact during the zoom or
    // the slides could start this routine again.
    EnableBox(gameObject(), false);
    BlackHeadPimpleTool::DestroySpaPimpleToolScriptOrGameObject(tool.SetTag("Untagged"));
    co_await ZoomIn();
    co_await Slide(tool, BlackHeadPimpleTool::FirstPimpleToolPosition);

    Slide(tool, BlackHeadPimpleTool::SecondPimpleToolPosition);
    // The blackhead fades while the pus stretches out over the same time, so awaiting the stretch
    // covers both.
    Tween::Fade(SpriteOf(gameObject()), 0, kMoveSeconds);
    co_await Tween::ScaleX(pus, 1, kMoveSeconds);
    Sounds().pimpleSqueezeForBlackHead->Play();
    co_await ZoomOut();

    Game().Celebrate();
    Show(ItemHints().trayHandIndication);
    // The pus hangs on the tool from here, so it travels along when the player drags the tool to
    // the tray.
    pus.SetParent(tool);
    TrayForBlackHead::AddTriggerScriptToTray(Game()["Tray"]);
    BlackHeadPimpleTool::AddSpaPimpleToolScriptOrGameObject(tool.SetTag("Black Head Tray"));
    BlackHeadPimple::DestroyTriggerScriptToBlackHeadObject(gameObject());
}

Routine NoseCategoryTriggerDetection::BlackHeadTrayActivity(GameObject& tool) {
    GameObject& tray = gameObject();
    // This relies on the pus being the tool's first child, as the squeeze left it; another child
    // ahead of it would be dropped on the tray instead.
    GameObject& pus = tool.Child(0);
    Hide(ItemHints().trayHandIndication);
    EnableBox(tray, false);
    BlackHeadPimpleTool::DestroySpaPimpleToolScriptOrGameObject(tool.SetTag("Untagged"));
    // The pus changes parent before the tool slides away, or it would leave the scene with the
    // tool.
    pus.SetParent(tray);
    co_await Slide(pus, BlackHeadPimple::BlackHeadPusPositionInTray);

    Game().Celebrate();
    Slide(tool, BlackHeadPimpleTool::FirstPimpleToolTaskCompletePosition);
    Slide(tool, BlackHeadPimpleTool::SecondPimpleToolTaskCompletePosition).SetDelay(0.5f);
    // The capture refers to the tray object itself and not to a local of this routine, so the
    // callback can run after the routine has ended, provided the tray still exists.
    TrayForBlackHead::AnimationOfTrayToDestroyChild(tray, [&tray] {
        FacePowderActivity::StartFacePowderActivity(Game());
        TrayForBlackHead::DestroyTriggerScriptToTray(tray);
    });
}

Routine NoseCategoryTriggerDetection::NoseMask(GameObject& mask) {
    Hide(ItemHints().noseMaskHandIndication);
    NoseMaskActivity::DestroyNoseMaskDragData(mask);
    co_await ZoomIn();
    co_await Slide(mask, NoseMaskActivity::NoseMaskPosition);
    co_await ZoomOut();

    Game().Celebrate();
    // The dragged mask is swapped for the one that belongs to the target: the first is hidden and
    // the target's own sprite switched on. The player then peels off the second.
    Hide(mask);
    SpriteOf(gameObject())->SetEnabled(true);
    Show(ItemHints().noseMaskTappingHandIndication);
    NoseMaskActivity::DestroyTriggerDetectionOnNoseMask(gameObject());
}

void NoseCategoryTriggerDetection::NosePinActivity(GameObject& tweezer) {
    // One tag serves two contacts, and the count tells them apart: 0 lifts the ring, 1 puts it in
    // the box. At 2 the method returns before it takes the drag data off the tweezer.
    const int step = Game().countForNosePin;
    if (step > 1) return;
    Ring::DestroyTweezerDragData(tweezer);
    EnableBox(gameObject(), false);
    step == 0 ? LiftRing(tweezer) : BoxRing(tweezer);
}

Routine NoseCategoryTriggerDetection::LiftRing(GameObject& tweezer) {
    NoseCategoryGameManager& game = Game();
    GameObject& ring = game["Nose Pin"];
    Hide(ItemHints().nosePinHandIndication);
    co_await ZoomIn();
    Sounds().pickEarRingWithTweezer->Play();
    co_await Slide(tweezer, Ring::TweezerPositionForNoseRing);

    ring.SetParent(tweezer);
    AuthoredTween::Restart(tweezer, "Shake");
    Sounds().earRingRemove->Play();
    // The delay leaves three seconds for the shake and its sound before the tweezer pulls away
    // with the ring.
    co_await Slide(tweezer, Ring::TweezerPositionForNoseRingAnimation).SetDelay(3);
    co_await ZoomOut();

    game.Celebrate();
    Show(ItemHints().nosePinBoxHandIndication);
    Unmask(ring);
    Hide(game["Nose Pin Mask"]);
    // The count reaches 1 before the box is brought in, so that a touch on the box is read as
    // boxing and not as a second lifting.
    game.countForNosePin = 1;
    Ring::NoseRingBoxAnimation(game);
    Ring::DestroyTriggerDetectionOnNoseRing(gameObject());
}

Routine NoseCategoryTriggerDetection::BoxRing(GameObject& tweezer) {
    NoseCategoryGameManager& game = Game();
    GameObject& box = gameObject();
    Hide(ItemHints().nosePinBoxHandIndication);
    co_await Slide(tweezer, Ring::FirstTweezerPositionForEarRingBox);

    Sounds().earRingsDropsOnTray->Play();
    // Once the ring belongs to the box, the next two slides move the tweezer alone, and the ring
    // leaves together with the box.
    game["Nose Pin"].SetParent(box);
    co_await Slide(tweezer, Ring::SecondTweezerPositionForEarRingBox);
    co_await Slide(tweezer, Ring::ThirdTweezerPositionForEarRingBox);

    game.Celebrate();
    game.countForNosePin = 2;
    co_await SendAway(box);

    Log::Debug("Nose Pin Activity is Completed");
    // The tag sits on the tip, which is child 0, and not on the tweezer itself. It changes before
    // dragging is given back, so the next contact already goes to NoseHairActivity.
    tweezer.Child(0).SetTag("Nose Hair");
    Ring::AddTweezerDragData(tweezer);
    Hair::AddTriggerDetection(game["Left Nose Hair"]);
    Show(ItemHints().noseLeftHairHandIndication);
    Ring::DestroyTriggerDetectionOnNoseRing(box);
}

void NoseCategoryTriggerDetection::NoseHairActivity(GameObject& tweezer) {
    NoseCategoryGameManager& game = Game();
    EnableBox(gameObject(), false);
    // Even counts pick up a hair and odd ones drop it on the tray: 0 left hair, 1 tray, 2 right
    // hair, 3 tray.
    if (game.countForNoseHair == 0) {
        Hide(ItemHints().noseLeftHairHandIndication);
        Hair::OnTriggerEnterLeftNoseHairCollider(gameObject(), tweezer, game);
    } else if (game.countForNoseHair == 1) {
        Hide(ItemHints().trayHandIndication);
        Hair::OnTriggerEnterTrayForLeftNoseHairCollider(gameObject(), tweezer, game);
    } else if (game.countForNoseHair == 2) {
        Hide(ItemHints().noseRightHairHandIndication);
        Hair::OnTriggerEnterRightNoseHairCollider(gameObject(), tweezer, game);
    } else if (game.countForNoseHair == 3) {
        Hide(ItemHints().trayHandIndication);
        Hair::OnTriggerEnterTrayForRightNoseHairCollider(gameObject(), tweezer, game);
    }
}

Routine NoseCategoryTriggerDetection::PusActivity(GameObject& tweezer) {
    NoseCategoryGameManager& game = Game();
    if (game.countForNosePus > 1) co_return;
    GameObject& pus = game["Dirty Layer 1"];
    Ring::DestroyTweezerDragData(tweezer);
    EnableBox(gameObject(), false);

    // The first contact is on the pimple, the second on the tray. This branch leaves the count at
    // 0, so the tray part below runs only after the count has been raised elsewhere.
    if (game.countForNosePus == 0) {
        Hide(ItemHints().noseSimplePimpleHandIndication);
        co_await ZoomIn();

        // The end of the tweezer's clip hands it back to the player.
        Sounds().pimpleSqueezeForTweezer->Play();
        Animate(tweezer, true);
        Animate(pus, true);
        // The two clips get two seconds in close-up before the camera draws back.
        co_await ZoomOut().SetDelay(2);

        Sounds().pimpleSqueezeForTweezer->Stop();
        game.Celebrate();
        Show(ItemHints().trayHandIndication);
        co_return;
    }

    Hide(ItemHints().trayHandIndication);
    co_await Slide(tweezer, Hair::TweezerPositionForPusOnTray, 1);

    game.Celebrate();
    // As a child of the tray the pus stays there when the tweezer slides off and is destroyed.
    Slide(pus.SetParent(gameObject()), Hair::PusPositionOnTray);
    co_await Slide(tweezer, Hair::TweezerMouseUpPosition);
    co_await SendAway(tweezer);

    // The count goes from 1 to 2 here, which the check at the top turns away.
    ++game.countForNosePus;
    Destroy(tweezer);
    Log::Debug("Load Multi Touch Activity");
    LoadMultiTouchActivity();
}

void NoseCategoryTriggerDetection::LoadMultiTouchActivity() {
    TrayForBlackHead::AnimationOfTrayToDestroyChild(gameObject(), [this] {
        // Enabling the squeeze runs its OnEnable, which zooms in and shows the prompt; this first
        // time that is stage 0, the simple pimple.
        Game().noseCategoryMultiTouchDetection->SetEnabled(true);
        DisarmTarget(gameObject());
    });
}

void NoseCategoryTriggerDetection::PimpleRemovalActivity(GameObject& needle) {
    SpaPimpleActivity::DestroyPimpleRemovalDragData(needle);
    // The squeeze switched itself off after the stage before, so each pricked pimple has to switch
    // it on again. This is left to the callback handed to the needle's animation.
    const auto squeezeNext = [this] {
        Game().noseCategoryMultiTouchDetection->SetEnabled(true);
        SpaPimpleActivity::DestroyTriggerDetectionOnSpaPimple(gameObject());
    };
    SpaPimpleActivity::PimpleRemovalAnimation(needle, squeezeNext, Game());
}

void NoseCategoryTriggerDetection::DropperActivity(GameObject& dropper) {
    // Both hints are hidden because this handler serves either scratch and does not ask which one
    // was touched.
    Hide(ItemHints().injury1HandIndication, ItemHints().injury2HandIndication);
    Strip(dropper);
    InJuryDropperActivity::PlayDropperAnimation(gameObject(), dropper, Game());
}

void NoseCategoryTriggerDetection::CottonStickBottle(GameObject& stick) {
    Hide(ToolHints().liquidBottleHandIndication);
    Strip(stick);
    Animate(stick, true);
    WaitForCottonStickAnimation(*stick.Get<Animator>(), stick);
}

Routine NoseCategoryTriggerDetection::WaitForCottonStickAnimation(Animator& animator, GameObject& stick) {
    // The stick is handed back while the bottle still stands there, and is not to be dipped again.
    EnableBox(gameObject(), false);
    co_await Seconds(1);

    Game().Celebrate();
    // The animator stops before dragging is added, so that the clip and the player do not both
    // move the stick.
    animator.SetEnabled(false);
    CottonStickActivity::AddCottonStickDragData(stick).OnRelease();
    co_await SendAwayLeft(gameObject()).SetDelay(0.3f);

    Show(ItemHints().cottonStickHandIndication);
    ArmTarget(Game()["Pimple For Cotton Stick"]);
    // With its old tag the stick would start the dipping again when it touches the nose.
    stick.SetTag("Black Head Cotton Stick");
    DisarmTarget(gameObject());
}

Routine NoseCategoryTriggerDetection::CottonStick(GameObject& stick) {
    Hide(ItemHints().cottonStickHandIndication);
    Strip(stick);
    const Thing pose = Game().GetRequiredTool("Cotton Stick On Nose");
    if (!pose) co_return;
    // The dragged stick glides onto the pose of a second stick, which is then shown in its place.
    // Only that second one gets the press-and-hold script.
    co_await TakePose(stick, pose, kMoveSeconds);

    Game().Celebrate();
    Show(ItemHints().cottonStickTappingHandIndication, pose, Game()["Cotton Stick Mask"]);
    CottonStickActivity::AddCottonStickMouseDownOrUpScript(pose);
    Hide(stick);
    DisarmTarget(gameObject());
}

void NoseCategoryTriggerDetection::RepairGlueActivity(GameObject& glue) {
    Hide(ItemHints().repairGlueHandIndication, Game().GetRequiredAnimation("Gel Animation"));
    Strip(glue);
    Sounds().repairGlue->Play();
    Animate(gameObject(), true);
    Animate(glue, true);
    // Nothing is awaited here: both clips have just been started and play on after the target is
    // disarmed.
    DisarmTarget(gameObject());
}

}  // namespace treatment
