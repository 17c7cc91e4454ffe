#pragma once

#include "playtest/player.h"

// A child who knows nothing of a level but what its glove and rings show, and copies them.
namespace playtest {

/// From a level that has just opened to its claim, doing only what a glove or a ring shows, as it shows it: it presses
/// where the glove's fingertip is seen, holds as long as the glove stays down, drags along the glove's way and lifts
/// where it lifts, and does it again as the glove does. Only the photo and the claim at the level's end are the
/// shared steps. It stalls where nothing shows for as long as a child waits, and nothing new comes on the screen.
void FollowToClaim(Player& player);

/// Plays from a level that has just opened to its claim: by the glove alone if the player follows it, or else by the
/// scenes' plays.
void PlayThrough(Player& player);

}  // namespace playtest
