#pragma once

#include "playtest/plays.h"

// "TeethCategory" plays whichever part the selector names.
namespace playtest {

/// From the scene's start to the claim of the bottom or upper lips.
Ending PlayLips(Player& player, bool upper);
/// From the scene's start to the claim of the teeth.
Ending PlayTeeth(Player& player);

}  // namespace playtest
