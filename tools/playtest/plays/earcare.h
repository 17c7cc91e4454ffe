#pragma once

#include "playtest/plays.h"

// The ear salon: a level's tools one after the other, its checkpoints, and its decorating modules.
namespace playtest {

/// From the scene's start until the camera button shows.
void PlayEarCareModules(Player& player);
/// Like `PlayEarCareModules`, but returns the first module for which `stop` holds as soon as it is spawned, before
/// playing it; null once the camera button shows.
Handle<GameObject> PlayEarCareModulesUntil(Player& player, const std::function<bool(const GameObject&)>& stop);
/// Plays one module, which has just been spawned, until its work is done.
void PlayEarCareModule(Player& player, GameObject& module);

}  // namespace playtest
