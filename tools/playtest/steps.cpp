#include "playtest/steps.h"

#include "frame/levels/level_data.h"

namespace playtest {

void BootToMap(Player& player) { player.WaitUntil("the map", IsOnMap); }

bool IsOnMap() { return Scenes::Current() == "Selection Screen"; }

void OpenLevel(Player& player, int number) {
    player.Tap(fmt::format("Level {}", number));
    player.WaitUntil("the level", [] { return !IsOnMap(); });
}

void OpenCategory(Player& player, std::string_view name) { player.Tap(name); }

void PeekAtSettings(Player&) {}

bool CanGoHome() { return Player::CanPress(FindObject("Home Button")); }

void GoHome(Player& player) {
    player.Tap("Home Button");
    BootToMap(player);
}

}  // namespace playtest
