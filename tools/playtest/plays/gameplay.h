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

enum class Jewel { Earring, NosePin, Bindi, Anklet };
/// Picks the jewel of that number and drags it into place. Earrings and nose pins need their holes first.
void PlaceJewel(Player& player, Jewel jewel, int item);

enum class TattooPlace { Ear, Neck, Leg };
/// Picks the design of that number and takes it through its size, its paint and its turn.
void PutOnTattoo(Player& player, TattooPlace place, int design);

/// The six steps that clean the leg, up to its decoration. With fewer `steps`, it plays those and then calls the next
/// step's tool, and leaves it waiting.
void CleanLeg(Player& player, int steps = 6);

}  // namespace playtest
