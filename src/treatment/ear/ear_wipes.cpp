/*
 * Decides what happens when the tissue has wiped away pus or repair glue. Both kinds of target
 * count their completions on the game manager, because each target is its own object and is
 * destroyed when done. Pus leads back into the script through the counter of MultiTouchDetection,
 * which tells which pimple was squeezed last; glue ends the treatment and loads the decoration
 * scene.
 */
#include "treatment/ear/ear_wipes.h"

#include "treatment/ear/ear_category_game_manager.h"
#include "treatment/ear/item_trigger_checks.h"
#include "treatment/ear/multi_touch_detection.h"

namespace treatment {

using namespace ear;

// The tool must carry a drag, since its name is read from there.
bool EarCategoryFading::IsWipedBy(const GameObject& tool) const {
    return tool.Get<drag>()->activityName == "Tissue Box";
}

void EarCategoryFading::Fading(GameObject&) {
    const IndicationItemsData& hints = ItemHints();
    Hide(hints.pimple1HandIndication, hints.pimple2HandIndication, hints.pimple3HandIndication,
         hints.pimple4HandIndication, hints.pimple5HandIndication, hints.extraPimple1HandIndication,
         hints.extraPimple2HandIndication);
    hints.HideGlueHints();
}

void EarCategoryFading::FadingComplete(GameObject& tool) {
    // The old value is compared: completions that find 0 or 1 just destroy their target, and the
    // one that finds 2 carries on below.
    if (Game().firstPimpleFadingCounter++ < 2) return Destroy(gameObject());

    Strip(tool);
    Sounds().tissueCleaning->Stop();
    Game().Celebrate();
    // The target stays alive until the tissue has left, because this callback still uses it.
    SendAway(tool).OnComplete([this] {
        MultiTouchChecks();
        Destroy(gameObject());
    });
}

void EarCategoryFading::MultiTouchChecks() {
    MultiTouchDetection& squeeze = *MultiTouchDetection::Instance;
    switch (squeeze.counter) {
        // The counter moves on inside the callback, so it keeps its value until the checkpoint
        // lets the script continue.
        case MultiTouchDetection::kAfterPimples:
            return Game().Checkpoint([&squeeze] {
                ++squeeze.counter;
                squeeze.LoadNextActivity();
            });
        case MultiTouchDetection::kSecondExtraPimple:
            return squeeze.LoadNextPimpleActivity();
        case MultiTouchDetection::kAfterExtraPimples:
            Log::Debug("Load Next Activity");
            ++squeeze.counter;
            Game().counterForDropper = 5;
            return LoadNextActivityAfterDropper();
        // Between pimples, the squeeze is simply switched on again for the next one.
        default:
            return squeeze.SetEnabled(true);
    }
}

void EarCategoryFading::LoadNextActivityAfterDropper() {
    EarCategoryGameManager& game = Game();
    Slide(game.Tray(), SprayDropperAnimationData::TrayPositionForSpray).OnComplete([&game] {
        game.PlayAnimationOrAddScript("Spray", ToolScriptCategory::Drag);
        Show(game["Spray Tray"]);
        Slide(game["Spray Tray"], SprayDropperAnimationData::FirstSprayTrayPosition).SetDelay(1);
        // Just the first spot is armed here; SprayTaskActivity arms each following one when its
        // predecessor is clean.
        Arm<ItemTriggerChecks>(game["Dust 1"]);
    });
}

void GlueFading::Fading(GameObject&) {
    const EarCategoryGameManager& game = Game();
    Hide(game["Pimple Parent"], game["Injury Parent"], game["Extra Parent"], game["Black Head Parent"]);
}

void GlueFading::FadingComplete(GameObject& tool) {
    Destroy(gameObject());
    // Equality lets the ending run once: the third smear gives 3, while a fourth would give 4 and
    // return.
    if (++Game().glueFadingCounter != 3) return;

    Sounds().tissueCleaning->Stop();
    Log::Debug("Ear Activity Completed");
    Strip(tool);
    Hide(Game()["Tools Parent"], Game()["Repair Glue Parent"]);
    Log::Debug("Load Next Activity");
    // Stops running tweens before the scene changes, so none goes on working on objects that are
    // about to disappear.
    Tween::KillAll();
    NewLevelSelection::SelectedLevel = NewLevelSelection::kEarDecoration;
    loading::LoadThrough(SceneNames::kDecoration);
}

}  // namespace treatment
