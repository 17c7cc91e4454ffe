#pragma once

#include "engine/core/game_object.h"

namespace content {

/// Gives `holder` the teeth-and-lips scene's sound service, with every sound that its three parts ask for.
void AddMouthSounds(GameObject& holder);

}  // namespace content
