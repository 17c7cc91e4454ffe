#pragma once

#include <string>

#include "playtest/player.h"

// The two decorating modules of the ear salon.
namespace playtest {

/// Each plays its module from the start up to the last button.
void PlayEarrings(Player& player);
void PlayTattoo(Player& player);

/// Opens a tab of a tattoo panel ("ear", "neck", "colours", "glitters" or "patterns"), and takes one of its options.
void PickTattooOption(Player& player, const std::string& tab, int option);
/// Waits for the spray can, and takes it in hand where its glove does, if one shows; returns that glove.
std::optional<SeenHint> TakeSprayCan(Player& player);

}  // namespace playtest
