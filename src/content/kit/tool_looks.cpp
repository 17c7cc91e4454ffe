#include "content/kit/tool_looks.h"

#include <array>

namespace content::kit {
namespace {

struct Range {
    const char *first, *second;
    /// Of the second and the last look. The first is free, and the third is had for an ad.
    int cheap, dear;
};

constexpr std::array<Range, 5> kRanges{{
    {"gel", "gel", 120, 400},
    {"pimple_tool", "pimple_tool", 150, 450},
    {"tissue_box", "tissue", 100, 350},
    {"tray", "tray", 150, 450},
    {"tweezer", "tweezer_right", 200, 600},
}};

}  // namespace

Sprite ToolLook(std::string_view part, int look) { return Sprite(fmt::format("kit/tools/{}_look{}", part, look)); }

Sprite ChosenLook(InventoryItems category, std::string_view part) {
    return ToolLook(part, Inventory::ChosenLook(category, kLookCount));
}

AssetList Looks(InventoryItems category, std::vector<Handle<GameObject>> wornBy) {
    const Range& range = kRanges.at(static_cast<std::size_t>(category));
    AssetList list{category, std::move(wornBy)};
    list.asset = {{},
                  {.coins = range.cheap, .isBuyOnCoins = true},
                  {.isAvaliableOnReward = true},
                  {.coins = range.dear, .isBuyOnCoins = true}};
    for (int look = 0; look < kLookCount; ++look) {
        const Sprite whole = ToolLook(range.first, look), second = ToolLook(range.second, look);
        list.asset[look].assetSprite_1 = whole;
        // A tweezer's arm turns about the hinge, while the whole is held by its middle.
        list.asset[look].assetSprite_2 = whole.HasPoint("hinge") ? second.PivotedAt(-whole.Point("hinge")) : second;
    }
    return list;
}

}  // namespace content::kit
