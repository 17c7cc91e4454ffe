/*
 * Takes the tweezer through the caps, the earrings and the first pus, with _counter as the step
 * that decides what a contact does. The two caps are first moved at 0 and 1, then picked up at 2
 * and 4 and dropped on the tray at 3 and 5. The four earrings are pulled at 6, 8, 10 and 12 and
 * dropped at 7, 9, 11 and 13, and 14 is the pus. TrayTaskActivity moves the step on after a drop
 * and prepares what follows, ending with the switch to MultiTouchDetection.
 */
#include "treatment/ear/ear_bud.h"
#include "treatment/ear/ear_category_game_manager.h"
#include "treatment/ear/ear_touch.h"
#include "treatment/ear/item_trigger_checks.h"
#include "treatment/ear/multi_touch_detection.h"

namespace treatment {

using namespace ear;

namespace {

using Points = AnimationPoints;

// From 6 to 13, an even step waits for a pull and an odd one for the drop. Step 14 covers both the
// pull and the drop of the pus, because PusActivity leaves the counter alone.
constexpr int kFirstEarRingStep = 6, kLastEarRingDrop = 13, kPusStep = 14;

struct Grip {
    Vec3 position, scale;
};
constexpr Grip kCapGrips[] = {
    {Points::FirstEarRingCapPickUpTweezerPosition, Points::FirstEarRingCapPickUpTweezerScale},
    {Points::SecondEarRingCapPickUpTweezerPosition, Points::SecondEarRingCapPickUpTweezerScale},
};
constexpr Grip kRingGrip{Points::ThirdEarRingCapPickUpTweezerPosition, Points::ThirdEarRingCapPickUpTweezerScale};
constexpr Grip kStudGrip{Points::FourthEarRingCapPickUpTweezerPosition, Points::FourthEarRingCapPickUpTweezerScale};
constexpr Grip kPusGrip{Points::FirstPusPickUpTweezerPosition, Points::FirstPusPickUpTweezerScale};

void Close(GameObject& tip, const Grip& grip) { tip.SetLocalPosition(grip.position).SetLocalScale(grip.scale); }

struct EarRingPull {
    int frontOrder, backOrder;
    Grip grip;
    Vec3 reach, liftOut;
};
constexpr EarRingPull kEarRingPulls[] = {
    {9, 8, kRingGrip, Points::TweezerPositionForEarRing1, Points::FirstEarRingAnimationPosition},
    {9, 8, kRingGrip, Points::TweezerPositionForEarRing2, Points::SecondEarRingAnimationPosition},
    {11, 9, kRingGrip, Points::TweezerPositionForEarRing3, Points::ThirdEarRingAnimationPosition},
    {11, 9, kStudGrip, Points::TweezerPositionForEarRing4, Points::FourthEarRingAnimationPosition},
};

struct TrayDrop {
    int step;
    const char* item;
    Vec3 place;
    std::optional<float> angle = {};
};
constexpr TrayDrop kTrayDrops[] = {
    {3, "Tweezer Ear Ring Cap 1", Points::FirstEarCapAnimationPositionForTray},
    {5, "Tweezer Ear Ring Cap 2", Points::SecondEarCapAnimationPositionForTray},
    {7, "Earring 1", Points::FirstEarRingAnimationPositionForTray, 47},
    {9, "Earring 2", Points::SecondEarRingAnimationPositionForTray},
    {11, "Earring 3", Points::ThirdEarRingAnimationPositionForTray},
    {kLastEarRingDrop, "Earring 4", Points::FourthEarRingAnimationPositionForTray},
    {kPusStep, "Pimple-1 Dirty Layer-1", {1.165, 0.63899994}, 30},
};

// Needs a drag on the tweezer. With inHand false, neither the drag nor the box responds, so a
// routine can move things without the finger interfering.
void SetInHand(GameObject& tweezer, bool inHand) {
    const Handle<drag> held = tweezer.Get<drag>();
    held->isDragging = inHand;
    held->SetEnabled(inHand);
    EnableBox(tweezer, inHand);
}

void OfferCap(int number) {
    Show(ItemHints().Cap(number));
    Game().Slides().AddRequiredScriptToObject({}, Game().Numbered("Ear Ring Cap {}", number));
}

void OpenTray() { EnableBox(Game()["Tray Collider"], true); }

}  // namespace

void ItemTriggerChecks::EarCap(GameObject& cap) {
    EarBudActivityComplete::DestroyEarBudCleanerScriptOrCollider(cap);
    SetInHand(Tool(), false);

    if (_counter == 0) {
        EarCapTask1(cap, Points::FirstEarCapAnimationPosition, 1);
    } else if (_counter == 1 && cap.tag == "Ear Cap 2") {
        EarCapTask1(cap, Points::SecondEarCapAnimationPosition, 2);
    } else if (_counter == 2 || _counter == 4) {
        // Step 2 gives cap 1 and step 4 gives cap 2.
        PickUpCap(cap, _counter / 2);
    }
}

Routine ItemTriggerChecks::EarCapTask1(GameObject& cap, Vec3 position, int counter) {
    const bool first = counter == 1;
    // Off until the routine ends, so that the tip cannot set off another contact while this cap is
    // moving.
    EnableBox(gameObject(), false);
    Hide(ItemHints().Cap(counter));
    co_await ZoomIn();

    Sounds().pickEarRingWithTweezer->Play();
    animator->SetEnabled(true);
    _counter = counter;
    animator->SetTrigger(first ? _firstEarRingCapString : _secondEarRingCapString);
    co_await Slide(cap, position, 0.9f);
    co_await ZoomOut();

    animator->SetEnabled(false);
    Game().PlayJingle();
    OfferCap(first ? 2 : 1);
    // Cap 1 is picked up next and goes to the tray opened here, which is why PickUpCap opens it
    // only for cap 2.
    if (!first) OpenTray();

    SetInHand(Tool(), true);
    // SetInHand has just set isDragging; OnRelease clears it again and puts the tweezer at its
    // rest point, so the player has to press it afresh.
    Tool().Get<drag>()->OnRelease();
    EnableBox(gameObject(), true);
}

void ItemTriggerChecks::PickUpCap(GameObject& cap, int number) {
    Hide(ItemHints().Cap(number), cap);
    // The cap itself is hidden and a second object takes its place in the tweezer; that one is
    // what kTrayDrops later puts on the tray.
    Show(ItemHints().trayHandIndication, Game().Numbered("Tweezer Ear Ring Cap {}", number));
    Close(gameObject(), kCapGrips[number - 1]);
    Game().PlayJingle();
    if (number == 2) OpenTray();
    ++_counter;
    SetInHand(Tool(), true);
}

Routine ItemTriggerChecks::TrayTaskActivity(GameObject& tray) {
    // A step with no row, such as 6 while the tweezer is still empty, ends here and leaves the
    // tray as it is.
    const TrayDrop* drop = std::ranges::find(kTrayDrops, _counter, &TrayDrop::step);
    if (drop == std::end(kTrayDrops)) co_return;

    GameObject& item = Game()[drop->item];
    EnableBox(tray, false);
    Hide(ItemHints().trayHandIndication);
    item.SetParent(tray);
    // Not awaited: the turn runs beside the slide below and takes the same half second.
    if (drop->angle) Tween::LocalRotate(item, Vec3(0, 0, *drop->angle), kMoveSeconds);
    co_await Slide(item, drop->place);

    PlayParticles();
    Sounds().earRingsDropsOnTray->Play();
    ++_counter;

    if (drop->step == kPusStep) {
        SendAway(Tool()).OnComplete([&tweezer = Tool()] { Destroy(tweezer); });
        EmptyEarTray([] { MultiTouchDetection::Instance->SetEnabled(true); });
    } else if (_counter < kFirstEarRingStep) {
        OfferCap(2);
    } else {
        const int order = _counter == kFirstEarRingStep ? Points::TweezerSortingLayerForFirstEarRing
                                                        : Points::TweezerSortingLayerForSecondEarRing;
        SortTweezer(Tool(), order, order - 2);
        // Leaves before the sum below, which would turn step 14 into earring 5, and there are only
        // four.
        if (drop->step == kLastEarRingDrop) co_return AfterEarRings();

        // Step 8, reached when the first earring has been dropped, gives (8 - 6) / 2 + 1 = 2.
        const int next = (_counter - kFirstEarRingStep) / 2 + 1;
        Show(ItemHints().EarRing(next));
        AddBox(Game().Numbered("Earring {}", next));
    }
}

void ItemTriggerChecks::AfterEarRings() {
    EarCategoryGameManager& game = Game();
    game.Checkpoint([&game, &tweezer = Tool()] {
        tweezer.SetLocalPosition({1.54, -1.7810001});
        Show(ItemHints().pimple1HandIndication, tweezer);
        Show(game["Pimple-1 Layer-4"], game["Pimple-1 Dirty Layer-1"], game["Pimple-1 Mask Layer-1"]);
    });
    Hide(game["Ear Ring Main Object"], game["Pimple-1 Layer-1"], game["Pimple-1 Layer-2"], game["Pimple-1 Layer-3"]);
    Hide(Tool());
}

Routine ItemTriggerChecks::EarPinActivity(GameObject& earring) {
    GameObject& tweezer = Tool();
    // The drag comes off so that the finger cannot pull against the slides; EarCategoryDrag is
    // ensured once the earring is out.
    Remove<drag>(tweezer);
    EnableBox(earring, false);
    EnableBox(gameObject(), false);
    if (_counter < kFirstEarRingStep || _counter >= kPusStep || _counter % 2 != 0) co_return;

    // Step 10 gives 3, which picks the third row of kEarRingPulls.
    const int number = (_counter - kFirstEarRingStep) / 2 + 1;
    const EarRingPull& pull = kEarRingPulls[number - 1];
    Hide(ItemHints().EarRing(number));
    SortTweezer(tweezer, pull.frontOrder, pull.backOrder);
    Close(gameObject(), pull.grip);
    if (number == 3) Tween::LocalRotate(earring, Vec3(0, 0, 15.917), kMoveSeconds).SetDelay(0.5f);
    if (number == 4) CameraTransition::SetCameraPosition(CameraTransition::CameraPositionForEarCategoryFirst);
    co_await ZoomIn();
    co_await Slide(tweezer, pull.reach);

    Sounds().pickEarRingWithTweezer->Play();
    // As a child of the tip, the earring follows the tweezer when it lifts away.
    earring.SetParent(gameObject());
    co_await Slide(tweezer, pull.liftOut).SetDelay(0.3f);

    Remove<BoxCollider>(earring);
    co_await ZoomOut();

    Show(ItemHints().trayHandIndication);
    EnsureNamed<EarCategoryDrag>(tweezer, "Tweezer");
    OpenTray();
    EnableBox(gameObject(), true);
    ++_counter;
}

Routine ItemTriggerChecks::PusActivity(GameObject& pus) {
    GameObject& tweezer = Tool();
    GameObject& pimple = Game()["Pimple-1 Layer-4"];
    const auto animateAll = [&](bool running) {
        for (GameObject* each : {&pus, &tweezer, &pimple}) Animate(each, running);
    };

    Remove<drag>(tweezer);
    EnableBox(pus, false);
    EnableBox(gameObject(), false);
    constexpr int kOrder = Points::TweezerSortingLayerForFirstPusForFirstPimple;
    SortTweezer(tweezer, kOrder, kOrder - 2);
    Close(gameObject(), kPusGrip);
    Hide(ItemHints().pimple1HandIndication);
    co_await ZoomIn(CameraTransition::CameraPositionForEarCategoryThird);
    co_await Slide(tweezer, Points::TweezerPositionForFirstPusForFirstPimple);

    Sounds().pimpleSqueezeForTweezer->Play();
    animateAll(true);
    tweezer.Get<Animator>()->SetTrigger(_tweezerEarRingString);
    co_await WaitForPusAnimation();

    animateAll(false);
    Show(ItemHints().trayHandIndication);
    OpenTray();
    // Freed from the mask before the mask is destroyed below, so that it can be seen without one.
    Unmask(Game()["Pimple-1 Dirty Layer-1"]);
    tweezer.Add<EarCategoryDrag>();
    EnableBox(gameObject(), true);
    Destroy(Game()["Pimple-1 Mask Layer-1"]);
    pus.SetParent(gameObject());
}

Routine ItemTriggerChecks::WaitForPusAnimation() {
    // A fixed wait that does not watch the clip. PusActivity stops the animators after this and
    // the zoom-out, so a longer clip needs a longer wait.
    co_await Seconds(1.5f);
    co_await ZoomOut();
}

}  // namespace treatment
