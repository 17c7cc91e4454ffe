/*
 * Ties each scene's name to the function that builds it, in one call that the game makes before it
 * loads a scene. The builders are only passed on here, and none of them is called.
 */
#include "engine/core/scenes.h"

#include "app/game.h"
#include "content/earcare/scene.h"
#include "content/gameplay/scene.h"
#include "content/menus/menu_scenes.h"
#include "content/older_ear/scene.h"
#include "content/teethlips/scene.h"
#include "content/treatment/scenes.h"
#include "frame/levels/level_data.h"

void RegisterScenes() {
    // The game opens on scene index 0, so this registration has to stay ahead of the others.
    Scenes::Register(SceneNames::kStart, content::BuildStartScene);
    Scenes::Register(SceneNames::kSplash, content::BuildSplashScene);
    Scenes::Register(SceneNames::kMap, content::BuildMapScene);
    Scenes::Register(SceneNames::kLoading, content::BuildLoadingScene);
    Scenes::Register(SceneNames::kEarCare, content::BuildEarCareScene);
    Scenes::Register(SceneNames::kEarTreatment, content::BuildEarTreatmentScene);
    Scenes::Register(SceneNames::kNoseTreatment, content::BuildNoseTreatmentScene);
    Scenes::Register(SceneNames::kTeethAndLips, content::BuildTeethAndLipsScene);
    Scenes::Register(SceneNames::kDecoration, content::BuildDecorationScene);
    Scenes::Register("OlderEar", content::BuildOlderEarScene);
}
