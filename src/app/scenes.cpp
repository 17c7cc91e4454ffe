#include "engine/core/scenes.h"
#include "app/game.h"

void RegisterScenes() {
    Scenes::Register("Start", [] {});
}
