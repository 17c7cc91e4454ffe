#include "engine/core/scenes.h"

#include "app/game.h"
#include "content/menus/menu_scenes.h"
#include "frame/levels/level_data.h"

void RegisterScenes() {
    Scenes::Register(SceneNames::kStart, content::BuildStartScene);
    Scenes::Register(SceneNames::kSplash, content::BuildSplashScene);
    Scenes::Register(SceneNames::kMap, content::BuildMapScene);
    Scenes::Register(SceneNames::kLoading, content::BuildLoadingScene);
}
