#pragma once

#include "playtest/player.h"
#include "playtest/plays.h"

// What the plays of all scenes share: the menus, and the buttons that every level has.
namespace playtest {

/// From the start of the game until the map can be used. The daily reward is declined, and the sound switched off if
/// the player was asked to.
void BootToMap(Player& player);
/// Opens the settings, switches the sound effects off and closes them again.
void SwitchSoundOff(Player& player);
/// Whether the map is the running scene.
bool IsOnMap();
/// From the map until the level's scene has loaded; `number` runs from 1 to 25.
void OpenLevel(Player& player, int number);
/// From the map until the scene of "ear", "face", "legs", "teeth", "upper-lips" or "bottom-lips" has loaded, watching
/// an ad if the entry is locked.
void OpenCategory(Player& player, std::string_view name);
/// Swipes the scroller that holds `item` until the item is well within its view and at rest.
void ScrollTo(Player& player, Handle<GameObject> item);

/// Whether the rewarded prompt is open.
bool IsPromptOpen();
/// Says yes to the prompt, and waits until the ad is over and the reward granted.
void WatchAd(Player& player);

/// Waits for a checkpoint's button, and presses it.
void PressNext(Player& player, std::string_view name = "Next Button");
/// Waits for the camera button, takes the photo and claims, after an ad if `doubled`.
Ending PhotoAndClaim(Player& player, bool doubled = false);

/// Opens the settings and closes them again, if their button can be pressed just now.
void PeekAtSettings(Player& player);
/// Whether a level's Home button can be pressed just now.
bool CanGoHome();
/// From inside a level until the map can be used.
void GoHome(Player& player);

}  // namespace playtest
