/*
 * Names the store keys for tool looks and dresses a scene's objects in the chosen one. Dress asks
 * ChosenLook for a valid index and then sets the sprites that the kind of tool needs.
 */
#include "frame/economy/inventory.h"

#include <array>

namespace {

struct Category {
    const char *name, *lookKey;
};
// Must keep the order of InventoryItems, whose value is the index: Tissue is 2 and finds the third
// entry.
constexpr std::array<Category, 5> kCategories{
    {{"Gel", "gel"}, {"PimpleTool", ""}, {"Tissue", "tissue"}, {"Tray", "tray"}, {"Tweezer", "tweezer"}}};

const Category& Of(InventoryItems category) { return kCategories.at(static_cast<std::size_t>(category)); }

}  // namespace

void AssetList::Dress() const {
    using enum InventoryItems;
    if (inventoryItems == PimpleTool) return;
    // An empty asset list makes at throw, because ChosenLook then returns 0.
    const Assets& look = asset.at(Inventory::ChosenLook(inventoryItems, static_cast<int>(asset.size())));
    const bool wearsSecond = inventoryItems == Tissue || inventoryItems == Tweezer;
    for (const Handle<GameObject>& tool : perfab) {
        tool->Get<SpriteRenderer>()->sprite = wearsSecond ? look.assetSprite_2 : look.assetSprite_1;
        if (inventoryItems == Tweezer) tool->Child(0).Get<SpriteRenderer>()->sprite = look.assetSprite_1;
    }
}

std::string Inventory::CategoryName(InventoryItems category) { return Of(category).name; }

std::string Inventory::LookKey(InventoryItems category) { return Of(category).lookKey; }

std::string Inventory::OwnedKey(InventoryItems category, int look) {
    return CategoryName(category) + std::to_string(look);
}

int Inventory::ChosenLook(InventoryItems category, int lookCount) {
    const int look = Store::GetInt(LookKey(category));
    // With 4 looks a stored 5 or -1 gives 0.
    return look >= 0 && look < lookCount ? look : 0;
}
