/*
 * Plays the salon's two decorating modules, earrings and tattoo, through the player's finger while
 * reading progress from the controllers' `Instance` objects. Earrings go portion by portion, with
 * designs placed until the button onwards shows. A tattoo goes area by area: shape, stencil, size
 * if its panel opens, paint, then the can, whose strokes need the finger to stay down from the
 * grab to the last row.
 */
#include "playtest/plays/eardeco.h"

#include "earcare/decoration/ear_ring_controller.h"
#include "earcare/decoration/tattoo_item_controller.h"

namespace playtest {
namespace {

using namespace TrelvicNew;

int AnyBelow(Player& player, int end) { return std::min(end - 1, static_cast<int>(player.Between(0, end))); }

void TapWhenShown(Player& player, std::string_view name) { player.TapEagerly(player.WaitFor(name)); }

/// Any of the designs that no lock covers.
void PlaceEarring(Player& player) {
    std::vector<Handle<GameObject>> open;
    // The condition fills the list itself: a pass that finds nothing leaves it empty, and the
    // first that finds a design ends the wait, so none is listed twice.
    player.WaitUntil("a design", [&] {
        for (GameObject* design : EarRingController::Instance->bottomSelectionParent->Children()) {
            if (!design->Get<BottomEarRingSelection>()->earRingRewardItemCheck->IsLive()) open.push_back(design);
        }
        return !open.empty();
    });
    player.TapEagerly(open[AnyBelow(player, std::ssize(open))]);
}

/// Looks back at a finished portion, and returns to the one in hand.
void LookBack(Player& player, int portion) {
    const Player::Aside aside(player);
    // `portion` must be above 0: at 2 this picks 0 or 1. The last tap has to return to `portion`,
    // because the caller goes on placing earrings there.
    player.Tap(fmt::format("Portion {}", AnyBelow(player, portion)));
    PlaceEarring(player);
    player.Tap(fmt::format("Portion {}", portion));
}

void TapIfUsable(Player& player, std::string_view name) {
    const Handle<GameObject> button = player.WaitFor(name);
    if (button->Get<Button>()->interactable) player.Tap(button);
}

void SizeAndTurn(Player& player) {
    player.Wait(0.7f);
    player.Step("tattoo size");
    // A sloppy player presses 0 to 5 times, any other once.
    for (int presses = player.options.sloppy ? AnyBelow(player, 6) : 1; presses > 0; --presses) {
        TapIfUsable(player, "Smaller");
    }
    TapIfUsable(player, "Larger");
    player.Fidget();
    TapWhenShown(player, "Size Done");

    {
        // The act covers only the press; the finger stays down past this block, until the release
        // that ends the turning.
        const Player::Acting holding(player, Act::Hold);
        player.Press(player.WaitFor(player.Between(0, 1) < 0.5f ? "clockwise" : "anticlockwise"));
    }
    player.Wait(player.options.sloppy ? player.Between(0.1f, 2) : 0.1f);
    player.Release();
    player.Step("tattoo turn");
    player.Fidget();
    TapWhenShown(player, "Turn Done");
}

/// To and fro over the stencil, from top to bottom.
void Spray(Player& player) {
    constexpr int kRows = 7;
    const GameObject& tattoo = TattooItemController::Instance->WorkedArea().tattoo->gameObject();
    // In the stencil's own space, and used for both axes: a right edge at 2 gives strokes from
    // -1.4 to 1.4.
    const float reach = TattooItemController::Instance->WorkedArea().tattoo->LocalBounds().max.x * 0.7f;

    // The can goes first where its glove takes it.
    if (const std::optional<SeenHint> glove = TakeSprayCan(player)) {
        player.MoveTo(glove->end);
        player.Arrived();
    }
    for (int row = 0; row < kRows; ++row) {
        if (player.Sometimes(0.15f)) {
            // The finger must take the can again after fidgeting, or the remaining rows would be
            // drawn without it.
            player.Release();
            player.Fidget();
            TakeSprayCan(player);
        }
        // Rows run from `reach` through 0 at row 3 to `-reach` at row 6. Even rows go left to
        // right and odd ones back, so each starts on the side where the last ended.
        const float y = Lerp(reach, -reach, row / (kRows - 1.0f)), x = row % 2 ? reach : -reach;
        player.MoveTo(ScreenPointOf(tattoo, {x, y}));
        player.MoveTo(ScreenPointOf(tattoo, {-x, y}), 600);
        if (row == kRows / 2) player.Shot("spraying");
    }
    player.Release();
}

void TattooOneArea(Player& player) {
    const TattooController& module = *TattooController::Instance;
    // A player who is not sloppy does the ear first, then the neck.
    const bool ear = !module.isEarActivityDone && (module.isNeckActivityDone || !player.Sometimes(0.5f));
    player.Wait(1);
    player.Step("tattoo shapes");
    // A change of mind: the other area's shape is tapped first, and the tap below then settles the
    // choice.
    if (!module.isEarActivityDone && !module.isNeckActivityDone && player.Sometimes(0.5f)) {
        PickTattooOption(player, ear ? "neck" : "ear", 0);
    }
    PickTattooOption(player, ear ? "ear" : "neck", AnyBelow(player, 10));
    player.Wait(0.5f);
    player.Step("tattoo stencil");
    player.Fidget();
    TapWhenShown(player, "Shape Next");

    player.WaitUntil("the next panel", [&] { return !module.tattooSelection->IsActive(); });
    if (module.sizePanel->IsActive()) SizeAndTurn(player);

    constexpr const char* kPaints[] = {"colours", "glitters", "patterns"};
    do {
        const int kind = AnyBelow(player, 3);
        // The bound depends on the tab: options 0 to 9 for colours, 0 to 4 for the others.
        PickTattooOption(player, kPaints[kind], AnyBelow(player, kind == 0 ? 10 : 5));
    } while (player.Sometimes(0.3f));
    player.Wait(0.5f);
    player.Step("tattoo paint");
    TapWhenShown(player, "Colour Next");
    player.Wait(0.5f);
    player.Step("shaking the can");
    // A child reaches for the can as soon as its glove shows.
    player.AwaitGlove("the spray can", Gesture::Drag);
    player.Step("spray can");

    Spray(player);
    player.Step("sprayed");
    TapWhenShown(player, "Tattoo Done");
}

}  // namespace

// The tab comes first, then its option: "ear" and 3 tap "ear tab" and "ear 3".
void PickTattooOption(Player& player, const std::string& tab, int option) {
    player.Tap(tab + " tab");
    player.Tap(fmt::format("{} {}", tab, option));
}

std::optional<SeenHint> TakeSprayCan(Player& player) {
    const Handle<GameObject> can = player.WaitFor("Spray Can");
    const Player::Acting dragging(player, Act::Drag);
    // Where the glove takes the can, the finger does.
    const std::optional<SeenHint> glove = HintShowing(Gesture::Drag, OnScreen(ColliderOf(can)()));
    if (glove) {
        player.PressAt(glove->tip);
        return glove;
    }
    const auto grip = [&] { return OnScreen(ColliderOf(can)()); };
    // `PressAt` presses whatever is there, so the wait makes sure that the can is on the screen
    // with no widget over it. The grip is worked out anew each time, as the can may move.
    player.WaitUntil("the can to be in reach", [&] { return Screen::kRect.Contains(grip()) && !WidgetAt(grip()); });
    player.PressAt(grip());
    return glove;
}

void PlayEarrings(Player& player) {
    const Handle<GameObject> done = EarRingController::Instance->nextButton->gameObject();
    const Handle<GameObject> next = EarRingController::Instance->nextButtonForSelection->gameObject();
    for (int portion = 0; portion < kEarRingPortions; ++portion) {
        player.Wait(portion == 0 ? 2 : 0.6f);
        player.Step(fmt::format("earrings {}", portion + 1));
        if (portion > 0 && player.Sometimes(0.3f)) LookBack(player, portion);

        const Handle<GameObject> onwards = portion + 1 < kEarRingPortions ? next : done;
        // Ten placements without the button showing stall the play instead of looping forever.
        for (int placed = 0; !onwards->IsActive(); ++placed) {
            if (placed == 10) throw Stall("the portion was never ticked");
            player.Fidget();
            PlaceEarring(player);
        }
        player.Wait(0.5f);
        player.Shot("earrings placed");
        player.TapEagerly(onwards);
    }
}

void PlayTattoo(Player& player) {
    const Handle<TattooController> module = TattooController::Instance;
    // The panels' hints show the first time only; the spray can's each time.
    const Player::Unhinted panels(player, "the tattoo panels after their first use");
    player.Frame();
    while (module && module->tattooSelection->IsActive()) TattooOneArea(player);
}

}  // namespace playtest
