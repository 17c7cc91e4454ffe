/*
 * Runs the pimple squeezing one touch at a time, from a table that maps stage numbers to scene
 * objects. Switching the component on frames the current pimple and shows its prompt; the base
 * class's update then turns a touch into a Squeeze, which fades a skin layer and grows one pus
 * object. The last stage of a pimple moves the counter on, switches the component off and leads to
 * the tissue, whose targets are looked up from the stage just finished.
 */
#include "treatment/ear/multi_touch_detection.h"

#include "treatment/ear/ear_category_game_manager.h"
#include "treatment/ear/item_trigger_checks.h"

namespace treatment {

using namespace ear;

namespace {

struct Pimple {
    int firstStage;
    /// What asks for the squeeze.
    const char* prompt;
    /// The layer that fades as it is squeezed, and those that go with it.
    const char* layer;
    std::vector<const char*> underlayers;
    /// One grows at each stage.
    std::vector<const char*> pus;
    int tissueHint;

    // One past the last stage, since each pus object takes one stage: Pimple-4 starts at 5 and has
    // three, so it covers 5, 6 and 7 and this gives 8.
    int EndStage() const { return firstStage + static_cast<int>(pus.size()); }
};

// The stage ranges must not overlap, as PimpleAt takes the first row that matches.
const Pimple kPimples[] = {
    {0, "Pimple-1 Pus Animation", "Pimple-1 Layer-4", {}, {"Pimple-1 Pus-2", "Pimple-1 Pus-3", "Pimple-1 Pus-4"}, 0},
    {3, "Pimple-2 Pus Animation", "Pimple-2 Layer-1", {"Pimple-2 Layer-2"}, {"Pimple-2 Pus-1"}, 2},
    {4, "Pimple-3 Pus Animation", "Pimple-3 Layer-1", {"Pimple-3 Layer-2"}, {"Pimple-3 Pus-1"}, 4},
    {5,
     "Pimple-4 Pus Animation",
     "Pimple-4 Layer-2",
     {"Pimple-4 Layer-1", "Pimple-4 Layer-3"},
     {"Pimple-4 Pus-1", "Pimple-4 Pus-2", "Pimple-4 Pus-3"},
     6},
    {9, "Extra-Pimple-1 Pus Animation", "Extra-Pimple-1", {}, {"Extra-Pimple-1-Pus"}, 10},
    {10, "Extra-Pimple-2 Pus Animation", "Extra-Pimple-2", {}, {"Extra-Pimple-2-Pus"}, 12},
};

/// Null for a stage that is no pimple's.
const Pimple* PimpleAt(int stage) {
    for (const Pimple& pimple : kPimples) {
        if (stage >= pimple.firstStage && stage < pimple.EndStage()) return &pimple;
    }
    return nullptr;
}

Vec3 FramingAt(int stage) {
    if (stage == 0) return CameraTransition::CameraPositionForEarCategoryThird;
    const bool onCheek = stage >= 3 && stage < MultiTouchDetection::kFirstExtraPimple;
    return onCheek ? CameraTransition::CameraPositionForEarCategorySecond
                   : CameraTransition::CameraPositionForEarCategoryFirst;
}

void Vanish(const Pimple& pimple) {
    Hide(Game()[pimple.layer]);
    for (const char* layer : pimple.underlayers) Hide(Game()[layer]);
    // AfterEarRings hid this layer before the squeezing began; it is shown again once the pimple
    // is gone.
    if (pimple.firstStage == 0) Show(Game()["Pimple-1 Layer-1"]);
}

}  // namespace

void MultiTouchDetection::OnEnable() {
    if (const Pimple* pimple = PimpleAt(counter)) {
        ZoomIn(FramingAt(counter));
        Show(Game().GetRequiredAnimation(pimple->prompt));
    }
}

bool MultiTouchDetection::AcceptsTouches() const { return !LoadingCheck::isLoadingOpem; }

Routine MultiTouchDetection::Squeeze() {
    const Pimple* pimple = PimpleAt(counter);
    if (!pimple) co_return;
    const int step = counter - pimple->firstStage;
    const bool last = counter + 1 == pimple->EndStage();
    const bool onLobe = pimple->firstStage == 0;
    GameObject& layer = Game()[pimple->layer];
    GameObject& pus = Game()[pimple->pus[step]];

    if (last) {
        Hide(Game().GetRequiredAnimation(pimple->prompt));
        // The pointer is captured by value and aims into the static table, so it stays good after
        // this routine has ended.
        Tween::Fade(SpriteOf(layer), 0, 1.3f).OnComplete([pimple] { Vanish(*pimple); });
    } else {
        // With three stages the layer goes to 0.7, then 0.4, then 0 in the branch above; a pimple
        // with a single pus goes straight to 0.
        Tween::Fade(SpriteOf(layer), step == 0 ? 0.7f : 0.4f, 1.3f);
    }
    if (onLobe) {
        Animate(layer, true);
        layer.Get<Animator>()->Play("Pimple1");
    }
    Sounds().pimpleSqueezeForSpa->Play();
    const float seconds = onLobe && last ? 1.5f : 1.3f;
    co_await Tween::Scale(pus, 1, seconds);

    if (onLobe) Animate(layer, false);
    if (!last) co_return NextStage();
    co_await ZoomOut();

    Game().Celebrate();
    // NextStage lets touches in again, so the component is switched off in the same run, before
    // another update can squeeze. It also has to come before AddTissueActivity, which leads to a
    // lookup at counter - 1.
    NextStage();
    SetEnabled(false);
    AddTissueActivity();
}

Routine MultiTouchDetection::AddTissueActivity() {
    if (Game()["Tray Parent"].ChildCount() == 0 && counterForTray == 0) {
        counterForTray = 1;
        co_return;
    }
    const Routine slide = Game().SlideIn("Tissue Box");
    co_await slide;
    Show(ToolHints().tissueHandIndication);
    PusFadingActivity(Game()["Tissue Box"]);
}

void MultiTouchDetection::PusFadingActivity(GameObject& tissue) {
    EarCategoryGameManager& game = Game();
    game.Slides().AddRequiredScriptToObject("Tissue Box", tissue, ToolScriptCategory::Drag);
    // The counter has already moved on: after the first pimple it is 3, and stage 2 still finds
    // that pimple.
    const Pimple* pimple = PimpleAt(counter - 1);
    if (!pimple) return;

    const int targets = static_cast<int>(pimple->pus.size());
    // Three targets are named Pus2, Pus3 and Pus4; a single one is Pus1.
    int number = targets == 1 ? 1 : 2;
    for (const char* pus : pimple->pus) {
        game.Slides().AddRequiredScriptToObject(fmt::format("Pus{}", number++), game[pus],
                                                ToolScriptCategory::EarCategoryFading);
    }
    game.counterForTissueIndication = pimple->tissueHint;
    // Starts at 0 for three targets and at 2 for one.
    game.firstPimpleFadingCounter = 3 - targets;
}

void MultiTouchDetection::LoadNextActivity() {
    Game().PlayAnimationOrAddScript("Pimple Tool", ToolScriptCategory::Drag);
    EnsureBox(Game()["Black Head-1 Front Layer"]);
    SetEnabled(false);
}

void MultiTouchDetection::LoadNextPimpleActivity() { OfferNeedleFor(2); }

void OfferNeedleFor(int extraPimple) {
    Game().PlayAnimationOrAddScript("Pimple Removal Tool", ToolScriptCategory::Drag);
    GameObject& pimple = Game().Numbered("Extra-Pimple-{}", extraPimple);
    // Only a new box is made solid; one that is there already keeps its setting.
    if (!Fitted<BoxCollider>(pimple)) AddBox(pimple).isTrigger = false;
    pimple.GetOrAdd<ItemTriggerChecks>();
}

}  // namespace treatment
