/*
 * Fades a layer under the tool that wipes it, and chooses what follows when it is gone. Both the
 * steps and the completion go by KindUnder, which judges from the tool's activity name and the
 * layer's own name. Dust is counted in passes of three layers. After other layers the tissue is
 * stripped and sent away, and where the next step hangs on counterForSpaPimple and
 * counterForDropper, they are read once it has left.
 */
#include "treatment/nose/nose_category_fading_detection.h"

#include "frame/levels/photos.h"
#include "treatment/framework/ear_category_ui_manager.h"
#include "treatment/nose/nose_activities.h"

namespace treatment {

using namespace nose;

namespace {

// As a value of counterForSpaPimple, 0 to 2 mean that a pimple is still to be pricked, 3 that all
// are done, and 4 that the injuries have begun.
constexpr int kSpaPimples = 3;

void GoOnToDecoration() {
    // No tween of the nose treatment may run on behind the loading screen.
    Tween::KillAll();
    NewLevelSelection::SelectedLevel = NewLevelSelection::kFaceDecoration;
    EarCategoryUiManager::Instance->PlayLoading([] {
        NewLevelSelection::SelectedLevel = NewLevelSelection::kFaceDecoration;
        if (ScreenShotManagerNew::instance) ScreenShotManagerNew::instance->CarryBeforeOn();
        Scenes::Load(SceneNames::kDecoration);
    });
}

void AfterSpaPimples(NoseCategoryGameManager& game) {
    Log::Debug("Load Next In-Jury Activity");
    // Goes from 3 to 4, so that the next tissue to leave leads to AfterInjury and not back here.
    ++game.counterForSpaPimple;
    Log::Debug("Hello-2");
    game.Checkpoint([&game] {
        ReportActivityStep();
        game.PlayAnimationOrAddScript("Dropper Bottle", ToolScriptCategory::MouseDown);
    });
}

void AfterInjury(NoseCategoryGameManager& game) {
    // Two drops have fallen, so both injuries are treated. At 1, the dropper is brought back for
    // the second.
    if (game.counterForDropper > 1) {
        Log::Debug("Load Cotton Stick New Activity");
        game.PlayAnimationOrAddScript("Cotton Stick Bottle", ToolScriptCategory::MouseDown);
        return;
    }
    Slide(game["Dropper"], InJuryDropperActivity::DropperStartPosition, 1);
    InJuryDropperActivity::AddTweezerDragData(game["Dropper"]);
    game.counterForTissueIndication = 10;
    InJuryDropperActivity::AddTriggerDetectionOnSpaPimple(game["Injury-2"]);
}

}  // namespace

// The tool must still carry its drag, whose name is read here. The exact names are tested before
// the general ones: "gel 01" is the first gel, another name with "gel 0" in it, such as "gel 03",
// is nothing, and a name that fits no test is a simple pimple.
auto NoseCategoryFadingDetection::KindUnder(const GameObject& tool) const -> Kind {
    const std::string& activityName = tool.Get<drag>()->activityName;
    if (activityName == "Face Glow") return Kind::Dust;
    if (activityName != "Tissue") return Kind::None;

    const std::string& name = gameObject().name;
    if (name == "Spa_Pimple_1") return Kind::SpaPimple;
    if (name.find("Injury") != name.npos) return Kind::Injury;
    if (name == "gel 01") return Kind::FirstGel;
    if (name == "gel 02") return Kind::SecondGel;
    return name.find("gel 0") == name.npos ? Kind::SimplePimple : Kind::None;
}

Handle<SpriteRenderer> NoseCategoryFadingDetection::FadingSprite() const {
    // The spa pimple fades on its first child, not on the object that is touched.
    return SpriteOf(gameObject().name == "Spa_Pimple_1" ? gameObject().Child(0) : gameObject());
}

void NoseCategoryFadingDetection::Fading(GameObject& tool) {
    const ItemsHandIndication& hints = ItemHints();
    switch (KindUnder(tool)) {
        case Kind::Dust:
            return Hide(hints.dustHandIndication);
        case Kind::SpaPimple:
            return Hide(hints.noseSpaPimple1HandIndication, hints.noseSpaPimple2HandIndication,
                        hints.noseSpaPimple3HandIndication);
        case Kind::Injury:
            return Hide(hints.injury1HandIndication, hints.injury2HandIndication);
        // The second layer gets the opposite value: when this one is down to 0.4, that one stands
        // at 0.6.
        case Kind::FirstGel:
            // The dollop spreads into the second layer.
            FadeStep(SpriteOf(gameObject().Parent()->Child(1)), 1 - FadingValue);
            return Hide(hints.repairGlueHandIndication);
        case Kind::SecondGel:
            return Hide(hints.repairGlueHandIndication, Game()["Nose"], Game()["Pimple"]);
        default:
            return Hide(hints.noseSimplePimpleHandIndication);
    }
}

void NoseCategoryFadingDetection::FadingComplete(GameObject& tool) {
    // Settled first, because the tool loses its drag further down and KindUnder could not read it
    // then.
    const Kind kind = KindUnder(tool);
    EnableBox(gameObject(), false);
    Log::Debug("Fading is Completed of : {}", gameObject().name);
    // The callbacks below run when this object is gone, so they capture the tool alone and call
    // static functions.
    Destroy(gameObject());
    if (kind == Kind::Dust) return CountDustLayer(tool);

    Sounds().tissueCleaning->Stop();
    Game().Celebrate();
    if (kind == Kind::FirstGel) {
        DestroyTissueActivity(tool, [&tool] {
            Hide(tool);
            AddTissueActivity();
        });
    } else if (kind == Kind::SecondGel) {
        DestroyTissueActivity(tool, [&tool] {
            Hide(tool);
            GoOnToDecoration();
        });
    } else if (kind == Kind::SimplePimple && Game().counterForSpaPimple < kSpaPimples) {
        DestroyTissueActivity(tool);
        Log::Debug("Hello-1");
        // Only after the simple pimple does the wait for Next come here; AfterSpaPimples sets its
        // own checkpoint.
        Game().Checkpoint([&tool] { DestroyTissueBoxAndLoadSpaPimpleActivity(tool); });
    } else {
        DestroyTissueBoxAndLoadSpaPimpleActivity(tool);
    }
}

void NoseCategoryFadingDetection::CountDustLayer(GameObject& faceGlow) {
    NoseCategoryGameManager& game = Game();
    const int wiped = ++game.countForFadingActivity;
    // The hint shows after the first layer of a pass and is off again after the second and third.
    ItemHints().dustHandIndication->SetActive(wiped == 1);
    if (wiped < 3) return;

    Sounds().makeUpFaceGlow->Stop();
    game.Celebrate();
    game.countForFadingActivity = 0;
    // Raised before the tool is taken away, as LoadNextActivityOfFaceGlow chooses the next pass by
    // it.
    ++game.countForFading;
    FacePowderActivity::DestroyFaceGlowTool(faceGlow, game);
}

void NoseCategoryFadingDetection::DestroyTissueActivity(GameObject& tissue, Action<> onComplete) {
    // Stripped before the slide, so that the finger cannot keep hold of the tissue.
    Strip(tissue);
    SendAway(tissue).OnComplete(std::move(onComplete));
}

void NoseCategoryFadingDetection::DestroyTissueBoxAndLoadSpaPimpleActivity(GameObject& tissue) {
    // The counters are read when the tissue has left, not when the wiping ends.
    DestroyTissueActivity(tissue, [&tissue] {
        Hide(tissue);
        if (Game().counterForSpaPimple < kSpaPimples) return PimpleRemovalTask();
        Game().counterForSpaPimple == kSpaPimples ? AfterSpaPimples(Game()) : AfterInjury(Game());
    });
}

void NoseCategoryFadingDetection::PimpleRemovalTask() {
    NoseCategoryGameManager& game = Game();
    ReportActivityStep();
    game.PlayAnimationOrAddScript("Pimple Removal", ToolScriptCategory::Drag);
    // The counter starts from 0 and the ids from 1: with one pimple done, the indication is 2 and
    // the target "SPA Pimple-2".
    game.counterForPimpleRemovalIndication = 2 * game.counterForSpaPimple;
    SpaPimpleActivity::AddTriggerDetectionOnSpaPimple(game[fmt::format("SPA Pimple-{}", game.counterForSpaPimple + 1)]);
}

void NoseCategoryFadingDetection::AddTissueActivity() {
    HandOver(Game()["Tissue"], "Tissue");
    // Reached when the first gel is wiped off; wiping this second layer ends the nose treatment.
    BringTissueFor("Gel-2", Game());
}

}  // namespace treatment
