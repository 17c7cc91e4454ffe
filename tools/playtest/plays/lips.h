#pragma once

#include "playtest/plays/teeth_and_lips.h"

// The lips levels in parts, for a test to take one by one.
namespace playtest {

/// From the scene's start until the camera button of the bottom lips level shows.
void PlayBottomLipsTreatment(Player& player);
/// From the scene's start until the choice of a piercing is offered.
void PlayUpperLipsTreatment(Player& player);
/// Wears that piercing, watching an ad if it is locked, and goes on to the camera.
void ChoosePiercing(Player& player, int piercing);

}  // namespace playtest
