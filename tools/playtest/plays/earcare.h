#pragma once

#include "playtest/plays.h"

// The ear salon: a level's tools one after the other, its checkpoints, and its decorating modules.
namespace playtest {

/// From the scene's start until the camera button shows.
void PlayEarCareModules(Player& player);
/// Plays one module, which has just been spawned, until its work is done.
void PlayEarCareModule(Player& player, GameObject& module);

}  // namespace playtest
