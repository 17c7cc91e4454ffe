/*
 * Moves the ear treatment on through the cotton stick, repair glue and tissue steps as their clips
 * end. Each finished stick resets the tool for the next black head, until the last one leads to a
 * checkpoint. Glue progress lives in the game manager's `counterForGlue`, which picks the spot to
 * finish and the one to arm next. After the last spot, AddTissueActivity turns the glue into
 * smears to be wiped.
 */
#include "treatment/ear/cotton_stick_animation_controller.h"

#include "treatment/ear/ear_category_game_manager.h"
#include "treatment/ear/ear_touch.h"
#include "treatment/ear/ear_wipes.h"
#include "treatment/ear/item_trigger_checks.h"
#include "treatment/ear/multi_touch_detection.h"

namespace treatment {

using namespace ear;

namespace {
constexpr int kGlueSpots = 4;
}

Routine CottonStickAnimationController::CottonStickBottleAnimation() {
    GameObject& stick = Game()["Cotton Stick"];
    GameObject& bottle = Game()["Liquid Bottle"];
    Animate(stick, false);
    EnableBox(stick, true);
    EnsureNamed<EarCategoryDrag>(stick, "Cotton Stick").OnRelease();
    co_await SendAwayLeft(bottle).SetDelay(0.3f);

    // The black head is armed only after the bottle has left, since the routine waits for that
    // slide.
    Show(ItemHints().BlackHead(kSwabbedBlackHeads[0]));
    ArmForCottonStick(kSwabbedBlackHeads[0]);
    ShapeLikeCottonStick(EnsureBox(stick));
}

void CottonStickAnimationController::FinishStick(int number) {
    EarCategoryGameManager& game = Game();
    Hide(game.Numbered("Cotton Stick-{}", number), game.Numbered("Cotton Stick-{} Mask-1", number));
    Hide(ItemHints().CottonStick(number));
    Sounds().stickPassFromNose->Stop();
    game.Celebrate();
    // `number` counts from 1 while the array counts from 0, so after stick 1 the entry at index 1,
    // the second black head, comes next. After the last stick there is no such entry, hence the
    // early return.
    if (number == std::ssize(kSwabbedBlackHeads)) return game.Checkpoint(LoadNextActivity);

    GameObject& stick = game["Cotton Stick"];
    stick.SetLocalScale(kCottonStickScale).SetLocalPosition({1.319, -3.264});
    SpriteOf(stick)->sprite = game.selectedCottonStick;
    ShapeLikeCottonStick(AddBox(stick));
    EnsureNamed<EarCategoryDrag>(stick, "Cotton Stick");
    Show(stick, ItemHints().BlackHead(kSwabbedBlackHeads[number]));
}

void CottonStickAnimationController::LoadNextActivity() { OfferNeedleFor(1); }

void CottonStickAnimationController::OnCompleteFirstGlueAnimation() {
    const int finished = Game().counterForGlue;
    // At 1 the second spot is due, which OnCompleteSecondGlueAnimation finishes instead. At 4 no
    // spot is left, and going on would ask for a child past the last.
    if (finished == 1 || finished >= kGlueSpots) return;
    if (finished == 2) Show(ItemHints().repairGlue4HandIndication);
    FinishGlueSpot();
}

void CottonStickAnimationController::FinishGlueSpot() {
    EarCategoryGameManager& game = Game();
    GameObject& spots = game["First Glue Parent"];
    GameObject& glue = game["Repair Glue Tool"];

    Animate(gameObject(), false);
    GameObject& spot = spots.Child(game.counterForGlue);
    Unmask(spot);
    Show(spot.Child(0));

    // Before this line the counter is the index of the spot just finished; after it, that of the
    // next. The first clip unmasks child 0, then shows "Gel-2 Animation", sets the indication
    // counter to 2 and arms child 1.
    const int finished = ++game.counterForGlue;
    if (finished == kGlueSpots) {
        Log::Debug("Add Next Tissue Activity");
        Hide(glue);
        AddTissueActivity();
        return;
    }
    Show(game.GetRequiredAnimation(fmt::format("Gel-{} Animation", finished + 1)));
    game.repairGlueIndicationCounter = 2 * finished;
    glue.Child(0).SetLocalPosition({-0.056, 0.754});
    Animate(glue, false);
    game.Slides().AddRequiredScriptToObject("Repair Glue Tool", glue, ToolScriptCategory::Drag);
    Arm<ItemTriggerChecks>(spots.Child(finished));
}

Routine CottonStickAnimationController::AddTissueActivity() {
    EarCategoryGameManager& game = Game();
    GameObject& spots = game["First Glue Parent"];
    GameObject& smears = game["Second Glue Parent"];

    MakeDragTool<EarCategoryDrag>(game["Tissue Box"], "Tissue Box");
    Destroy(game.GetRequiredTool("InJury-4"));
    Show(ToolHints().tissueHandIndication, spots, smears);
    game.counterForTissueIndication = 22;
    game.firstPimpleFadingCounter = 2;

    Tween spreading;
    for (int i = 0; i < kGlueSpots; ++i) {
        Tween::Fade(SpriteOf(spots.Child(i)), 0, 1);
        spreading = Tween::Fade(SpriteOf(smears.Child(i)), 1, 1);
    }
    // All the fades start together and last a second, so waiting for the last one covers the rest.
    co_await spreading;
    const Routine slide = game.SlideIn("Tissue Box");
    co_await slide;

    // Armed only once the box has slid in, so no smear can be wiped before the tissue is there.
    for (GameObject* smear : smears.Children()) Arm<GlueFading>(smear);
}

}  // namespace treatment
