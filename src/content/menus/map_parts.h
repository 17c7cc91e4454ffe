#pragma once

#include "content/kit/kit.h"

// Each adds its part of the map to the map's canvas.
namespace content::menus {

/// Where the map's coin counter stands, and those of the popups that cover it.
inline constexpr Vec2 kCoinCounter{-218, kit::kBarY - 4};

void AddLevelPath(GameObject& canvas, NewLevelSelection& map);
void AddCategoryMenu(GameObject& canvas, LevelSelection& menu);
void AddSkinShop(GameObject& canvas);
void AddDailyReward(GameObject& canvas);

/// A coin counter with the plus button that opens the coin shop.
Text& AddCoinBar(GameObject& parent);

}  // namespace content::menus
