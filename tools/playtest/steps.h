#pragma once

#include "playtest/player.h"

// What the plays of all scenes share: the menus, and the buttons that every level has.
namespace playtest {

/// From the start of the game until the map can be used, past any popup.
void BootToMap(Player& player);
/// Whether the map is the running scene.
bool IsOnMap();
/// From the map until the level's scene has loaded; `number` runs from 1 to 25.
void OpenLevel(Player& player, int number);
/// From the map until the scene of "ear", "face", "legs", "teeth", "upper-lips" or "bottom-lips" has loaded, watching
/// an ad if the entry is locked.
void OpenCategory(Player& player, std::string_view name);

/// Opens the settings and closes them again, if their button can be pressed just now.
void PeekAtSettings(Player& player);
/// Whether a level's Home button can be pressed just now.
bool CanGoHome();
/// From inside a level until the map can be used.
void GoHome(Player& player);

}  // namespace playtest
