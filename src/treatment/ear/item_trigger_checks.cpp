/*
 * Plays the scripted step that follows when a tool touches its target, from blackheads to repair
 * glue. OnTriggerEnter picks the step by the tag of the touching object, and steps retag objects
 * to give the same touch a new meaning later. Most steps are coroutines that first take away the
 * drag or a box, so the player cannot interfere, then await their tweens and arm what comes next.
 * Progress that spans several targets is counted on the game manager, since each target has its
 * own component; the pimple tool's tip lasts through all five blackheads and counts in its own
 * _counter.
 */
#include "treatment/ear/item_trigger_checks.h"

#include "treatment/ear/ear_category_game_manager.h"
#include "treatment/ear/ear_touch.h"
#include "treatment/ear/multi_touch_detection.h"

namespace treatment {

using namespace ear;

namespace {

using Heads = BlackHeadAnimationData;
using Needle = ExtraPimpleAnimationData;
using Spray = SprayDropperAnimationData;

struct BlackHead {
    Vec3 pressFrom, pressTo, onTray;
};
constexpr BlackHead kBlackHeads[] = {
    {Heads::FirstBlackheadPimpleToolPosition1, Heads::FirstBlackheadPimpleToolPosition2,
     Heads::FirstBlackHeadPusPositionOnTray},
    {Heads::SecondBlackheadPimpleToolPosition1, Heads::SecondBlackheadPimpleToolPosition2,
     Heads::SecondBlackHeadPusPositionOnTray},
    {Heads::ThirdBlackheadPimpleToolPosition1, Heads::ThirdBlackheadPimpleToolPosition2,
     Heads::ThirdBlackHeadPusPositionOnTray},
    {Heads::FourthBlackheadPimpleToolPosition1, Heads::FourthBlackheadPimpleToolPosition2,
     Heads::FourthBlackHeadPusPositionOnTray},
    {Heads::FifthBlackheadPimpleToolPosition1, Heads::FifthBlackheadPimpleToolPosition2,
     Heads::FifthBlackHeadPusPositionOnTray},
};
constexpr int kBlackHeadCount = std::size(kBlackHeads);

// The hint is a pointer to member, so the table can be constexpr and the actual object is looked
// up in ItemHints() when needed.
struct DustSpot {
    Thing IndicationItemsData::*hint;
    Vec3 spray, dishAfterwards;
};
// The second and third hints are named the other way round from their spots.
constexpr DustSpot kDustSpots[] = {
    {&IndicationItemsData::extraDust1HandIndication, Spray::FirstSprayPosition, Spray::SecondSprayTrayPosition},
    {&IndicationItemsData::extraDust3HandIndication, Spray::SecondSprayPosition, Spray::ThirdSprayTrayPosition},
    {&IndicationItemsData::extraDust2HandIndication, Spray::ThirdSprayPosition, {9.16, 1.86}},
};

// The spray is hidden only after it has slid away. LoadRepairGlueActivityTask waits for the
// checkpoint.
void EndSpraying(GameObject& spray) {
    Hide(Game()["Spray Tray"]);
    SendAway(spray).OnComplete([&spray] { Hide(spray); });
    Tween::LocalMoveY(Game().Tray(), -4.77f, 0.2f);
    Log::Debug("Load Next Repair Tube Activity");
    Game().Checkpoint(ItemTriggerChecks::LoadRepairGlueActivityTask);
}

}  // namespace

// The callback runs before the tray's children are destroyed, so anything it put on the tray would
// be lost with them. It is captured by value because it runs after this function has returned.
void EmptyEarTray(Action<> whileAway) {
    SendAwayLeft(Game().Tray()).OnComplete([whileAway] {
        whileAway();
        DestroyChildren(Game().Tray());
        Tween::LocalMoveX(Game().Tray(), Spray::PreviousTrayPosition.x, kMoveSeconds);
    });
}

// The order of the branches does not matter, as the tags are compared whole and all differ. A
// touch with any other tag is ignored.
void ItemTriggerChecks::OnTriggerEnter(Collider& other) {
    GameObject& touched = other.gameObject();
    const std::string& tag = touched.tag;

    if (tag == "Ear Cap" || tag == "Ear Cap 2") {
        EarCap(touched);
    } else if (tag == "Tray") {
        TrayTaskActivity(touched);
    } else if (tag == "Ear Pin") {
        EarPinActivity(touched);
    } else if (tag == "Pus") {
        PusActivity(touched);
    } else if (tag == "Black Head Pus") {
        BlackHeadPusActivity(touched);
    } else if (tag == "Black Head Tray") {
        BlackHeadTray(touched);
    } else if (tag == "Cotton Stick") {
        CottonStickActivity(touched);
    } else if (tag == "Black Head Cotton Stick") {
        Log::Debug("Cotton Stick");
        BlackHeadCottonStick(touched);
    } else if (tag == "Extra Pimple") {
        ExtraPimpleActivity(touched);
    } else if (tag == "Spray") {
        SprayTaskActivity(touched);
    } else if (tag == "RepairGlue") {
        RepairGlueActivity(touched);
    }
}

// Squeezes the blackhead that _counter points at, not the one that was touched; they agree because
// the heads get their boxes one at a time. _counter is 0-based and the object names start at 1, so
// 0 stands for "Black Head-1 Pus".
Routine ItemTriggerChecks::BlackHeadPusActivity(GameObject& frontLayer) {
    if (_counter >= kBlackHeadCount) co_return;
    const BlackHead& head = kBlackHeads[_counter];
    GameObject& layer = Game().Numbered("Black Head-{} Front Layer", _counter + 1);
    GameObject& pus = Game().Numbered("Black Head-{} Pus", _counter + 1);

    Hide(ItemHints().BlackHead(_counter + 1));
    Remove<drag>(Tool());
    EnableBox(frontLayer, false);
    // With the drag gone and the tip's box off, no further touch can start this again during the
    // awaits below.
    EnableBox(gameObject(), false);
    co_await ZoomIn(CameraTransition::CameraPositionForEarCategoryFirst);
    co_await Slide(Tool(), head.pressFrom);

    Sounds().pimpleSqueezeForBlackHead->Play();
    Slide(Tool(), head.pressTo, 1);
    // Growing and shrinking back take a second each, but the fade takes one, so the layer is
    // invisible before it shrinks. The wait is for the pus alone.
    Tween::Scale(layer, 1.2f, 1).SetLoops(2, LoopType::Yoyo);
    Tween::Fade(SpriteOf(layer), 0, 1);
    co_await Tween::Scale(pus, 1, 1);
    co_await ZoomOut();

    // From here _counter is the 1-based number of the head just squeezed, which is how
    // BlackHeadTray reads it.
    ++_counter;
    // As a child of the tip, the pus travels with the tool to the tray.
    pus.SetParent(gameObject());
    Show(ItemHints().trayHandIndication);
    // The new tag sends the next touch of the tray to BlackHeadTray instead of the tweezer's
    // TrayTaskActivity.
    EnableBox(Game()["Tray Collider"].SetTag("Black Head Tray"), true);
    Tool().Add<EarCategoryDrag>();
    EnableBox(gameObject(), true);
}

// Drops the pus that the tip carries. After the first squeeze number is 1: the pus goes to
// kBlackHeads[0].onTray and head 2 gets its hint and box. With number at 5 the tool leaves and the
// tray is emptied.
Routine ItemTriggerChecks::BlackHeadTray(GameObject& tray) {
    const int number = _counter;
    const Thing pus = Game().GetRequiredTool(fmt::format("Black Head-{} Pus", number));
    if (!pus || number > kBlackHeadCount) co_return;

    pus->SetParent(tray);
    // One drop per squeeze: the box stays off until BlackHeadPusActivity turns it on again.
    EnableBox(tray, false);
    Hide(ItemHints().trayHandIndication);
    co_await Slide(pus, kBlackHeads[number - 1].onTray);

    Game().Celebrate();
    if (number < kBlackHeadCount) {
        Show(ItemHints().BlackHead(number + 1));
        EnsureBox(Game().Numbered("Black Head-{} Front Layer", number + 1));
    } else {
        Log::Debug("Black Head is Completed");
        Strip(Tool());
        SendAway(Tool());
        EmptyEarTray([this] { DisplayNextActivityAfterBlackHead(); });
    }
}

void ItemTriggerChecks::DisplayNextActivityAfterBlackHead() {
    // The exchange lets the bottle be sent for once, however often this is called.
    if (std::exchange(count, 1) == 0) Game().PlayAnimationOrAddScript("Liquid Bottle", ToolScriptCategory::MouseDown);
}

// Runs on the bottle. The stick loses its drag and box while its animation plays, and the bottle
// stops being a target.
void ItemTriggerChecks::CottonStickActivity(GameObject& stick) {
    Hide(ToolHints().liquidBottleHandIndication2);
    Remove<drag>(stick);
    EnableBox(stick, false);
    Animate(stick, true);
    Disarm();
}

// Runs on a blackhead's front layer and swaps the dragged stick for one placed there. The number
// comes from the game manager: a count of 0 gives number 1, which is blackhead 1 and "Cotton
// Stick-1".
Routine ItemTriggerChecks::BlackHeadCottonStick(GameObject& stick) {
    EarCategoryGameManager& game = Game();
    Remove<drag, BoxCollider>(stick);
    const int number = game.counterForCottonStick + 1;
    if (number > std::ssize(kSwabbedBlackHeads)) co_return;

    Hide(ItemHints().BlackHead(kSwabbedBlackHeads[number - 1]));
    Show(ItemHints().CottonStick(number));
    // As number is 1-based, it indexes the following entry: after stick 1 this arms blackhead 4,
    // after stick 2 blackhead 5, and after stick 3 nothing.
    if (number < std::ssize(kSwabbedBlackHeads)) ArmForCottonStick(kSwabbedBlackHeads[number]);
    GameObject& placed = game.Numbered("Cotton Stick-{}", number);
    co_await TakePose(stick, placed, 1);

    game.Celebrate();
    Show(placed, game.Numbered("Cotton Stick-{} Mask-1", number));
    // The name is the same for every stick on purpose of matching: SetHeld ignores any other.
    EnsureNamed<EarCategoryMouseUpAndDown>(placed, "Cotton Stick-1");
    EnsureBox(placed);
    Hide(stick);
    ++game.counterForCottonStick;
    Disarm();
}

void ArmForCottonStick(int blackHead) {
    Game()["Cotton Stick"].SetTag("Black Head Cotton Stick");
    GameObject& frontLayer = Game().Numbered("Black Head-{} Front Layer", blackHead);
    frontLayer.GetOrAdd<ItemTriggerChecks>();
    // Squeezing the blackhead switched this box off; without it the stick would not be noticed.
    EnableBox(frontLayer, true);
}

// Pricks one of the two extra pimples, chosen by the squeeze counter, then hands over to the
// squeeze. The needle loses its box and drag first, so it cannot prick twice.
Routine ItemTriggerChecks::ExtraPimpleActivity(GameObject& needle) {
    MultiTouchDetection& squeeze = *MultiTouchDetection::Instance;
    const bool first = squeeze.counter == MultiTouchDetection::kFirstExtraPimple;
    const Vec3 from = first ? Needle::FirstPimpleRemovalFirstPosition : Needle::SecondPimpleRemovalFirstPosition;
    const Vec3 to = first ? Needle::FirstPimpleRemovalSecondPosition : Needle::SecondPimpleRemovalSecondPosition;

    Remove<BoxCollider, drag>(needle);
    Hide(first ? ItemHints().extraPimple1HandIndication : ItemHints().extraPimple2HandIndication);
    co_await ZoomIn(CameraTransition::CameraPositionForEarCategoryFirst);
    co_await Slide(needle, from);

    Sounds().syringeSound->Play();
    Tween::Fade(SpriteOf(Game().Numbered("Extra-Pimple-{}-Black Dot", first ? 1 : 2)), 1, 1);
    // Two yoyo loops make one stab: a second in and a second back out.
    co_await Slide(needle, to, 1).SetLoops(2, LoopType::Yoyo);
    co_await ZoomOut();
    co_await Slide(needle, Needle::PimpleRemovalStartPosition);

    Game().Celebrate();
    Slide(needle, Needle::PimpleRemovalMovePosition);
    squeeze.SetEnabled(true);
    Disarm();
}

// Each spot takes two passes. The first fades it to 0.5 and turns its box on again; the second
// fades it to 0, disarms it and moves on to the next spot.
Routine ItemTriggerChecks::SprayTaskActivity(GameObject& spray) {
    EarCategoryGameManager& game = Game();
    if (game.counterForSpray >= std::ssize(kDustSpots) || _counterforSpray > 1) co_return;
    const DustSpot& spot = kDustSpots[game.counterForSpray];
    GameObject& jet = spray.Child(0);
    const bool firstPass = _counterforSpray == 0;

    Strip(spray);
    Hide(ItemHints().*spot.hint);
    EnableBox(gameObject(), false);
    Tween::LocalRotate(spray, Spray::SprayAngle, kMoveSeconds);
    Slide(spray, spot.spray);
    Tween::Scale(jet, 1, kMoveSeconds).SetDelay(0.5f).OnComplete([&jet] { Animate(jet, true); });
    Sounds().waterSprayForCleaning->Play();
    // This wait sets the length of the spraying: 1 second of delay and 0.5 of fading, so the sound
    // stops after 1.5 seconds.
    co_await Tween::Fade(SpriteOf(gameObject()), firstPass ? 0.5f : 0, 0.5f).SetDelay(1);

    Sounds().waterSprayForCleaning->Stop();
    Animate(jet, false);
    Tween::Scale(jet, 0, kMoveSeconds);
    co_await Slide(spray, Spray::kSprayRest).SetDelay(0.5f);

    ++_counterforSpray;
    if (firstPass) {
        EnableBox(gameObject(), true);
    } else {
        // The component is removed here, so what follows relies on locals and the game manager,
        // not on members.
        Disarm();
        Slide(game["Spray Tray"], spot.dishAfterwards);
        // After the first spot the count is 1, which arms "Dust 2" and shows the hint of
        // kDustSpots[1]. After the third it is 3, and returning here keeps the spray from becoming
        // draggable again.
        if (++game.counterForSpray == std::ssize(kDustSpots)) co_return EndSpraying(spray);
        Arm<ItemTriggerChecks>(game.Numbered("Dust {}", game.counterForSpray + 1));
        Show(ItemHints().*kDustSpots[game.counterForSpray].hint);
    }
    MakeDragTool<EarCategoryDrag>(spray, "Spray");
}

// Static, because it runs after the last dust spot has been disarmed. The hint counter is reset
// before the glue tool can be picked up.
void ItemTriggerChecks::LoadRepairGlueActivityTask() {
    EarCategoryGameManager& game = Game();
    Show(game.GetRequiredAnimation("Gel-1 Animation"));
    game.repairGlueIndicationCounter = 0;
    ReportActivityStep();
    game.PlayAnimationOrAddScript("Repair Glue Tool", ToolScriptCategory::Drag);
    Show(game["First Glue Parent"]);
    Arm<ItemTriggerChecks>(game["First Glue Parent"].Child(0));
}

// Reads counterForGlue without advancing it. A count of 0 hides "Gel-1 Animation" and fires the
// trigger "RepairGlue1" on the glue's animator.
void ItemTriggerChecks::RepairGlueActivity(GameObject& glue) {
    const int number = Game().counterForGlue + 1;
    Strip(glue);
    Sounds().repairGlue->Play();
    ItemHints().HideGlueHints();
    Hide(Game().GetRequiredAnimation(fmt::format("Gel-{} Animation", number)));

    Animate(gameObject(), true);
    Animate(glue, true);
    glue.Get<Animator>()->SetTrigger(fmt::format("RepairGlue{}", number));
    Disarm();
}

}  // namespace treatment
