#pragma once

#include "playtest/player.h"

// The decoration scene's set-ups, in pieces that tests also use.
namespace playtest {

/// Presses the machine's button of the ear or the face, and pierces every hole.
void PierceHoles(Player& player);
/// Presses the machine's button of the ear or the face, and leaves the machine parked on the first hole.
void ParkMachine(Player& player);
/// Opens a selection panel with its category button, and takes the item of that number.
void PickItem(Player& player, Handle<GameObject> category, Handle<GameObject> panel, int item);

}  // namespace playtest
