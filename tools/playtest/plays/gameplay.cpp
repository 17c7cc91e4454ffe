/*
 * Plays the decoration scene from start to claim by pressing, dragging and waiting as a child
 * would. The kDecoration entry waits for the managers, then branches on the selected set-up to a
 * play for the ear, the face or the leg. Piercing or cleaning comes first there, and the remaining
 * steps follow in shuffled order. The exported functions run the same pieces one at a time.
 * Progress is read from the game's own state, such as active objects, enabled colliders and the
 * shared Drag::machineCheck, and a loop that gets nowhere throws Stall.
 */
#include "playtest/plays/gameplay.h"

#include "gameplay/decoration/drag.h"
#include "gameplay/drag_drop_2d.h"
#include "gameplay/game_manager.h"
#include "gameplay/leg/leg_cleaning_manager.h"
#include "gameplay/tattoo/colouring.h"
#include "gameplay/ui_manager.h"
#include "playtest/steps.h"

// The decoration scene in its three set-ups: the ear, the face and the leg.
namespace playtest {
namespace {

using namespace gameplay;

// A whole number from 0 to end - 1. The cast drops the fraction, so with an end of 10 a draw of
// 9.7 gives 9; the min keeps a draw of exactly 10 at 9 as well.
int AnyBelow(Player& player, int end) { return std::min(end - 1, static_cast<int>(player.Between(0, end))); }

// Ui() and Game() dereference their singletons unchecked, so both managers must exist before a
// helper here runs. The scene's entry waits for that.
UiManager& Ui() { return *UiManager::instance; }
GameManager& Game() { return *GameManager::instance; }

// A null handle counts as not shown, so conditions can ask about an object that FindObject has not
// found yet.
bool Shown(const Handle<GameObject>& object) { return object && object->IsActive(); }

/// Waits until the button can be pressed, and taps it.
void TapButton(Player& player, Handle<GameObject> button) {
    // An object without a Button component has no interactable flag to wait for; being shown and
    // pressable is then enough.
    player.WaitUntil(button->name + " to be usable", [&] {
        const Handle<Button> control = button->Get<Button>();
        return Shown(button) && (!control || control->interactable) && Player::CanPress(button);
    });
    player.TapEagerly(button);
}

/// Opens a selection panel with its category button and takes one of its items.
void Pick(Player& player, Handle<GameObject> category, Handle<GameObject> panel, int item) {
    const Player::Unhinted choosing(player, "the decoration's panels");
    // Now and then the panel is opened, closed by its cross and opened again, so the pick below
    // must start from a closed panel. That is why this branch waits for the panel to be gone.
    if (player.Sometimes(0.2f)) {
        const Player::Aside aside(player);
        TapButton(player, category);
        // Being active is not enough: the panel must also lie less than 1 unit from its parent's
        // origin, so that it has arrived before anything on it is tapped.
        player.WaitUntil("the panel to open", [&] { return Shown(panel) && panel->LocalPosition().Length() < 1; });
        player.Fidget();
        player.Tap(panel->Find(panel->name + " Cross"));
        player.WaitUntil("the panel to close", [&] { return !Shown(panel); });
    }
    TapButton(player, category);
    player.WaitUntil("the panel to open", [&] { return Shown(panel) && panel->LocalPosition().Length() < 1; });
    player.Step(panel->name);
    // Items are children named by their number, so item 3 is the child called "3". The panel must
    // have such a child for each number that callers pass.
    player.Tap(panel->Find(std::to_string(item)));
}

/// Drags a prop until it has reached its target, which is asked for anew on every frame, and taken its place.
void DragProp(Player& player, Handle<GameObject> prop, const std::function<Handle<GameObject>()>& target,
              std::string_view what) {
    // The target is looked up again whenever the goal is evaluated, so the drag follows a change
    // of the open hole while the prop is in hand.
    const Place goal = [&target] { return PlaceOf(target())(); };
    // The prop vanishing is the sign of success. The first round runs even while the prop is
    // hidden, because it may not have appeared yet; after that, a prop still shown means another
    // try. Attempts 0 to 7 are played, and the ninth round throws.
    for (int attempt = 0; Shown(prop) || attempt == 0; ++attempt) {
        if (attempt == 8) throw Stall(fmt::format("{} never took its place", what));
        player.WaitUntil(std::string(what) + " to come", [&] { return Shown(prop) && Player::CanPress(prop); });
        if (attempt == 0) player.Shot(what);
        // It glides the last bit of the way by itself.
        player.Use(
            prop, PlaceOf(prop), goal, [&] { return !Shown(prop) || Tween::IsTweening(prop); }, 0, 40, target());
        player.Release();
        // A limited wait for the glide to finish. If the prop is still there afterwards, the loop
        // picks it up again.
        player.Within(2, [&] { return !Shown(prop); });
    }
}

// Returns the first shown target whose child at index `marker` is active, or null if there is
// none.
Handle<GameObject> OpenOne(const std::vector<Obj>& targets, int marker) {
    for (const Obj& target : targets) {
        if (Shown(target) && target->Child(marker).IsActive()) return target;
    }
    return nullptr;
}

/// Fires a parked machine, and waits until it has left its hole.
void FireMachine(Player& player, Handle<GameObject> machine) {
    // Parked takes two signs: machineCheck is set, and the machine's first child has been switched
    // off.
    player.WaitUntil("the machine to park",
                     [&] { return Drag::machineCheck && machine->Child(0).IsActiveSelf() == false; });
    player.Wait(0.4f);
    player.Step("the machine parked");
    // The hole is noted before the tap, because collisionObject may already name the next one when
    // the wait below looks at it. Without this copy, a machine that goes straight from one hole to
    // another would never seem to leave.
    const Handle<GameObject> hole = Drag::collisionObject;
    player.Tap(machine);
    // The nose machine parks on the next hole by itself, in the frame in which it leaves this one.
    player.WaitUntil(
        "the machine to leave", [&] { return !Shown(machine) || !Drag::machineCheck || Drag::collisionObject != hole; },
        10);
}

/// Takes the machine to the hole that is offered, unless it has parked by itself.
void Park(Player& player, Handle<GameObject> machine, Vec2 nozzle, const std::vector<Obj>& holes) {
    player.WaitUntil("the machine", [&] { return Shown(machine); });
    player.Wait(0.3f);
    // After a shot the nose machine may already stand on the next hole, with machineCheck set.
    // Dragging it then would be wrong, so there is nothing left to do.
    if (Drag::machineCheck) return;
    Handle<GameObject> hole;
    // An enabled collider marks a hole on offer. The loop does not stop at a match, so if several
    // are enabled the last in the list is taken.
    for (const Obj& offered : holes) {
        if (offered->Get<Collider>()->IsEnabled()) hole = offered;
    }
    if (!hole) throw Stall("no hole is offered");
    player.Shot("machine ready");
    player.Use(
        machine, PlaceOf(machine, nozzle), PlaceOf(hole), [] { return Drag::machineCheck; }, 0, 40, hole);
    player.Release();
}

// What piercing needs to know of a set-up: the button that calls the machine, the machine, the
// offset of its nozzle, the candidate holes, and how many shots to fire.
struct Piercing {
    Handle<GameObject> button, machine;
    Vec2 nozzle;
    std::vector<Obj> holes;
    int count;
};

// Anything other than the ear gets the nose machine, so this suits the ear and face set-ups alone.
// The ear's nozzle offset is fixed, about (-1.17, 0.16) after the division; the nose machine's is
// read from its fifth child.
Piercing PiercingOfSetUp() {
    if (CurrentSetUp() == kEar) {
        return {Ui().EarMachineButton, Ui().EarMachine, Vec2(-150, 20) / 128, Game().earCategory.EarHolesColliders, 5};
    }
    const Handle<GameObject> machine = Game().faceCategory.NoseMachine;
    return {Ui().machineButton, machine, machine->Child(4).LocalPosition().xy(), Ui().NoseHolesCollides, 3};
}

// The tattoos.

void SizeTattoo(Player& player, Handle<GameObject> tattoo) {
    const Player::Unhinted sizing(player, "the tattoo's size and turn buttons");
    player.WaitUntil("the size buttons", [] { return Shown(FindObject("Larger")); });
    player.Wait(0.6f);
    player.Step("tattoo size");
    player.Tap("Larger");
    if (player.Sometimes(0.5f)) player.Tap("Smaller");
    if (player.Between(0, 1) < 0.5f) {
        // Two fingers, the first of them on the tattoo.
        const Vec2 centre = OnScreen(PlaceOf(tattoo)());
        player.Pinch(centre, 60, 160, 0.5f);
    }
    player.Fidget();
    player.Tap("Tattoo Done");
}

void Spray(Player& player, Handle<GameObject> tattoo) {
    player.WaitUntil("the colour panel", [] { return Shown(Ui().ColorControls); });
    player.Wait(0.3f);
    // The palette may already be open, and the button is tapped only when it is not.
    if (!Shown(FindObject("Palette"))) player.Tap("Paint Button");
    const Handle<GameObject> swatch = FindObject("Palette")->Child(AnyBelow(player, 10));
    player.Step("palette");
    player.Tap(swatch);
    if (player.Sometimes(0.3f)) {
        // A child may change her mind about the colour.
        const Player::Aside aside(player);
        player.Tap("Paint Button");
        player.Tap(FindObject("Palette")->Child(AnyBelow(player, 10)));
    }
    player.Tap("Spray Button");
    const Handle<GameObject> can = player.WaitFor("Spray");
    player.Wait(0.3f);
    player.Shot("spray ready");
    // Half the width of the sprayed square, scaled with the tattoo since its size was just
    // changed. At a world scale of 2 it is 1.1, so the strokes run from -1.1 to 1.1 about the
    // centre.
    const float reach = 0.55f * tattoo->WorldScale().x;
    // Serves ear, neck and leg alike, so either category's Next button ends the loop. It is
    // checked between strokes, not during one; six full strokes without it throw.
    for (int stroke = 0; !Shown(Ui().nextButtonForEarCategory) && !Shown(Ui().nextButtonForLegCategory); ++stroke) {
        if (stroke == 6) throw Stall("Next never came");
        const Vec2 grip = OnScreen(ColliderOf(can)());
        const Player::Acting dragging(player, Act::Drag);
        // A child takes the can where the glove does, and goes its way first.
        const std::optional<SeenHint> glove = HintShowing(Gesture::Drag, grip);
        // The glove's tip is pressed only if it lies less than 60 from the can's own grip point;
        // otherwise the can itself is pressed.
        player.PressAt(glove && Distance(glove->tip, grip) < 60 ? glove->tip : grip);
        if (glove) player.MoveTo(glove->end, 700);
        player.Arrived();
        // Five rows from top to bottom in a zigzag: even rows run left to right, odd ones right to
        // left, so each row starts on the side where the last one ended. With a reach of 1.1 the
        // rows lie at 1.1, 0.55, 0, -0.55 and -1.1.
        for (int row = 0; row < 5; ++row) {
            const float y = Lerp(reach, -reach, row / 4.0f), x = row % 2 ? reach : -reach;
            player.MoveTo(OnScreen(PlaceOf(tattoo)() + Vec2(x, y)), 700);
            player.MoveTo(OnScreen(PlaceOf(tattoo)() + Vec2(-x, y)), 700);
            if (stroke == 0 && row == 2) player.Shot("spraying");
        }
        player.Release();
        player.Wait(0.3f);
    }
}

void Turn(Player& player) {
    player.WaitUntil("the turn buttons", [] { return Shown(FindObject("Clockwise")); });
    player.Wait(0.4f);
    const Player::Unhinted turning(player, "the tattoo's size and turn buttons");
    {
        const Player::Acting holding(player, Act::Hold);
        player.Press(FindObject(player.Between(0, 1) < 0.5f ? "Clockwise" : "Anticlockwise"));
    }
    // The button stays pressed for this time, so the random length varies how long the turn is
    // held.
    player.Wait(player.Between(0.1f, 0.5f));
    player.Release();
    player.Step("tattoo turned");
    player.Tap("Tattoo Done");
}

/// From the pick of a design to its last cross.
void Tattoo(Player& player, Handle<GameObject> tattoo, Handle<GameObject> next) {
    // The order is fixed: the size must be confirmed before the colour panel is awaited, and Spray
    // returns once a Next button shows, which is what the tap on `next` relies on.
    SizeTattoo(player, tattoo);
    Spray(player, tattoo);
    player.Step("tattoo painted");
    player.Tap(next);
    Turn(player);
}

/// A keepsake photo, looked at and put away.
void TakePhoto(Player& player) {
    const Handle<GameObject> panel = FindObject("Keepsake Photo")->Find("Photo Panel");
    const Player::Unhinted photo(player, "the photo panel");
    player.Tap("Photo Button");
    // The panel is active while it still moves in, so the wait also covers its tween.
    player.WaitUntil("the photo", [&] { return Shown(panel) && !Tween::IsTweening(panel); });
    player.Step("photo");
    if (player.Sometimes(0.5f)) player.Tap("Share Photo");
    // A child may close it with Back.
    player.Sometimes(0.5f) ? player.PressKey(Key::Back) : player.Tap("Close Photo");
    player.WaitUntil("the photo to go", [&] { return !Shown(panel); });
}

// The ear.

void PlayEar(Player& player) {
    player.Wait(1);
    player.Step("ear");
    // Must stay ahead of the shuffled steps, since earrings have nowhere to go without holes.
    PierceHoles(player);
    for (const int step : player.InAnyOrder(std::vector<int>{0, 1, 2})) {
        if (step == 0) {
            // Five earrings for the five holes pierced above. The same design may come up more
            // than once.
            for (int earring = 0; earring < 5; ++earring) PlaceJewel(player, Jewel::Earring, AnyBelow(player, 17));
            TakePhoto(player);
        } else {
            PutOnTattoo(player, step == 1 ? TattooPlace::Ear : TattooPlace::Neck,
                        AnyBelow(player, step == 1 ? 21 : 30));
        }
        player.Shot("ear step done");
    }
    player.Step("ear done");
    PressNext(player, "Ear Done Button");
}

// The face.

void PlayFace(Player& player) {
    player.Wait(1);
    player.Step("face");
    PierceHoles(player);
    for (const int step : player.InAnyOrder(std::vector<int>{0, 1})) {
        if (step == 0) {
            PlaceJewel(player, Jewel::Bindi, AnyBelow(player, 10));
            TakePhoto(player);
        } else {
            // One pin for each of the three holes that PierceHoles made.
            for (int pin = 0; pin < 3; ++pin) PlaceJewel(player, Jewel::NosePin, AnyBelow(player, 12));
        }
        player.Shot("face step done");
    }
}

// The leg.

/// Rubs a masking tool over the checkpoints that it has not touched yet, until its step is over.
void Cover(Player& player, Handle<GameObject> group, const Condition& over) {
    const Handle<GameObject> tool = group->Child(0);
    const Handle<GameObject> checkpoints = group->Find("Checkpoints");
    player.WaitUntil("the tool", [&] { return Shown(tool) && !Tween::IsTweening(tool); });
    player.Wait(0.4f);
    player.Shot(group->name);
    // `over` is asked before a checkpoint is sought, so a step may end with some untouched. An
    // enabled collider means not touched yet, and the last such checkpoint in the list is next.
    // The tool is released after the loop, not between checkpoints.
    while (!over()) {
        Handle<GameObject> next;
        for (GameObject* point : checkpoints->Children()) {
            if (point->Get<Collider>()->IsEnabled()) next = point;
        }
        if (!next) throw Stall("every checkpoint is touched and the step goes on");
        player.Use(
            tool, PlaceOf(tool->Child(1)), PlaceOf(next), [&] { return over() || !next->Get<Collider>()->IsEnabled(); },
            0, 40, next);
    }
    player.Release();
}

void CleaningStep(Player& player, int step) {
    player.Step(fmt::format("cleaning step {}", step + 1));
    // Steps count from 0 here and from 1 in the label: step 2 is logged as "cleaning step 3" and
    // taps the button at index 2.
    TapButton(player, LegCleaningManager::instance->legUiButtons.at(step));
}

void PlayLeg(Player& player) {
    player.Wait(1);
    CleanLeg(player);
    for (const int step : player.InAnyOrder(std::vector<int>{0, 1})) {
        if (step == 0) {
            PlaceJewel(player, Jewel::Anklet, AnyBelow(player, 13));
            TakePhoto(player);
        } else {
            PutOnTattoo(player, TattooPlace::Leg, AnyBelow(player, 30));
        }
        player.Shot("leg step done");
    }
}

const PlayFor kDecoration(SceneNames::kDecoration, [](Player& player) {
    // The set-up functions reach the managers through their singletons, so nothing may run before
    // both exist.
    player.WaitUntil("the set-up", [] { return GameManager::instance && UiManager::instance; });
    switch (NewLevelSelection::SelectedLevel) {
        case kEar:
            PlayEar(player);
            // The ear claims from its own Next button, without a photo.
            return Ending::Claimed;
        case kFace:
            PlayFace(player);
            break;
        case kLeg:
            PlayLeg(player);
            break;
        default:
            throw Stall("no set-up is chosen");
    }
    return PhotoAndClaim(player, player.Sometimes(0.3f));
});

}  // namespace

void PierceHoles(Player& player) {
    const Piercing piercing = PiercingOfSetUp();
    TapButton(player, piercing.button);
    // One shot per hole. Park drags the machine or, if it has already parked itself, returns at
    // once, so the same loop fits both machines.
    for (int hole = 0; hole < piercing.count; ++hole) {
        Park(player, piercing.machine, piercing.nozzle, piercing.holes);
        FireMachine(player, piercing.machine);
    }
    // The machine's button disappearing shows that the piercing stage is over and jewellery can be
    // chosen.
    player.WaitUntil("the jewellery", [&] { return !Shown(piercing.button); });
    player.Step("pierced");
}

void ParkMachine(Player& player) {
    const Piercing piercing = PiercingOfSetUp();
    TapButton(player, piercing.button);
    Park(player, piercing.machine, piercing.nozzle, piercing.holes);
}

void PickItem(Player& player, Handle<GameObject> category, Handle<GameObject> panel, int item) {
    Pick(player, category, panel, item);
}

// For each jewel, opens its category, picks the item and drags the resulting prop. Earrings and
// nose pins go to whichever hole is open at the moment, while the bindi and the anklet have one
// fixed place, a child of the face or leg image.
void PlaceJewel(Player& player, Jewel jewel, int item) {
    switch (jewel) {
        case Jewel::Earring:
            Pick(player, Ui().EarCategoryButtons.at(1), Ui().EarRingSelectionPanel, item);
            return DragProp(
                player, Game().earCategory.EarPinDragButton,
                [] { return OpenOne(Game().earCategory.EarRingsColliders, 0); }, "the earring");
        case Jewel::NosePin:
            Pick(player, Ui().faceCategoryButtons.at(1), Ui().NoseSelectionPanel, item);
            return DragProp(
                player, Game().faceCategory.NosePinDragButton, [] { return OpenOne(Ui().NosePinCollides, 0); },
                "the nose pin");
        case Jewel::Bindi: {
            const Handle<GameObject> face = Game().faceCategory.FaceImage;
            Pick(player, Ui().faceCategoryButtons.at(0), Ui().bindiSelectionPanel, item);
            return DragProp(
                player, face->Child(2), [face] { return Handle<GameObject>(face->Child(1)); }, "the bindi");
        }
        case Jewel::Anklet: {
            const Handle<GameObject> leg = Game().legCategorys.LegImage;
            Pick(player, Ui().LegCategoryButtons.at(1), Ui().PayalSelectionPanel, item);
            return DragProp(
                player, leg->Child(3), [leg] { return Handle<GameObject>(leg->Child(1)); }, "the anklet");
        }
    }
}

void PutOnTattoo(Player& player, TattooPlace place, int design) {
    // The leg's tattoo is first placed and confirmed with Next, which the ear and neck ones skip.
    // Tattoo then taps the same Next button a second time, after the paint.
    if (place == TattooPlace::Leg) {
        const Handle<GameObject> tattoo = Game().legCategorys.LegTatooObject;
        Pick(player, Ui().LegCategoryButtons.at(0), Ui().LegTatoSelectionPanel, design);
        player.Wait(0.5f);
        if (player.Between(0, 1) < 0.5f) {
            const Player::Aside aside(player);
            player.Press(tattoo);
            // Somewhere on the shin.
            player.MoveTo(OnScreen({player.Between(-1, -0.3f), player.Between(-0.5f, 2)}), 400);
            player.Release();
        }
        player.Step("leg tattoo placed");
        player.Tap(Ui().nextButtonForLegCategory);
        return Tattoo(player, tattoo, Ui().nextButtonForLegCategory);
    }
    const bool ear = place == TattooPlace::Ear;
    // Category 0 is the ear tattoo and 2 the neck tattoo; 1 between them belongs to the earrings.
    Pick(player, Ui().EarCategoryButtons.at(ear ? 0 : 2),
         ear ? Ui().EarTatoSelectionPanel : Ui().NeckTatoSelectionPanel, design);
    Tattoo(player, ear ? Ui().EarTatoObject : Ui().NeckTatoObject, Ui().nextButtonForEarCategory);
}

void CleanLeg(Player& player, int steps) {
    LegCleaningManager& leg = *LegCleaningManager::instance;
    // Calls the tool of a step, and tells whether the cleaning stops there.
    const auto call = [&](int step) {
        CleaningStep(player, step);
        return step >= steps;
    };
    if (call(0)) return;
    // The hair layer's collider becoming enabled ends the covering; the layer is then held until
    // it disappears.
    Cover(player, leg.hairMachineParent, [&] { return leg.hairLayerImage->Get<Collider>()->IsEnabled(); });
    player.Step("wax");
    player.Hold(
        leg.hairLayerImage, [&] { return !Shown(leg.hairLayerImage); }, 20);

    if (call(1)) return;
    const Handle<GameObject> pen = leg.pimpleMachine;
    // Ends when the pen is gone or no pimple is left with an enabled collider. Six treatments are
    // allowed before it throws.
    for (int treated = 0; Shown(pen); ++treated) {
        if (treated == 6) throw Stall("the pimples do not go");
        Handle<GameObject> pimple;
        for (GameObject* spot : leg.pippleParent->Children()) {
            // Unlike in Cover, the check for an empty `pimple` keeps the first match.
            if (!pimple && Shown(spot->Child(0)) && spot->Child(0).Get<Collider>()->IsEnabled())
                pimple = spot->Child(0);
        }
        if (!pimple) break;
        // The pen shares Drag::machineCheck with the piercing machines. It must be clear before
        // the drag, or the drag's end condition would hold at once.
        player.WaitUntil("the pen", [&] { return Shown(pen) && !Tween::IsTweening(pen) && !Drag::machineCheck; });
        player.Wait(0.4f);
        player.Shot("pen ready");
        player.Use(
            pen, PlaceOf(pen, Vec2(0, 127) / 128), PlaceOf(pimple), [] { return Drag::machineCheck; }, 0, 40, pimple);
        player.Release();
        player.Wait(0.3f);
        player.Shot("pimple treated");
        player.WaitUntil(
            "the pen to come back", [&] { return !Drag::machineCheck; }, 10);
    }

    if (call(2)) return;
    const Handle<GameObject> bottle = leg.ShampooGameObject;
    player.WaitUntil("the bottle", [&] { return Shown(bottle) && !Tween::IsTweening(bottle); });
    player.Wait(0.4f);
    player.Shot("shampoo ready");
    // Drops are visited in list order, and a drop is done when its collider is disabled. The
    // bottle may vanish before the last one, which ends the step early.
    for (const Obj& drop : leg.dropLenght) {
        if (!Shown(bottle)) break;
        player.Use(
            bottle, PlaceOf(bottle), PlaceOf(drop),
            [&] { return !Shown(bottle) || !drop->Get<Collider>()->IsEnabled(); }, 0, 40, drop);
        if (drop == leg.dropLenght.front()) player.Shot("shampooing");
    }
    player.Release();

    if (call(3)) return;
    // Sponge, shower and towel finish alike: the tool's group disappearing is the sign that its
    // step is over.
    Cover(player, leg.spongeMachineGameObject, [&] { return !Shown(leg.spongeMachineGameObject); });
    if (call(4)) return;
    Cover(player, leg.showerMAchine, [&] { return !Shown(leg.showerMAchine); });
    if (call(5)) return;
    Cover(player, leg.TowelMachine, [&] { return !Shown(leg.TowelMachine); });
    player.Step("clean");
}

}  // namespace playtest
