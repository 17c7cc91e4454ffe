#pragma once

#include <string_view>

#include "frame/economy/inventory.h"

// The tools that the shop sells looks for. A `part` is one of those sprites of kit/tools that come in looks: "gel",
// "pimple_tool", "tissue", "tissue_soiled", "tissue_box", "tray", "tweezer", "tweezer_closed", "tweezer_left" and
// "tweezer_right".
namespace content::kit {

inline constexpr int kLookCount = 4;

Sprite ToolLook(std::string_view part, int look);
/// The part in the look that the player has chosen for its category.
Sprite ChosenLook(InventoryItems category, std::string_view part);

/// A category's prices and sprites. The first sprite is the whole tool, or the tissues' box; the second is the tissue,
/// or the tweezer's right arm alone, in register with the whole.
AssetList Looks(InventoryItems category, std::vector<Handle<GameObject>> wornBy = {});

}  // namespace content::kit
