#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

enum class InventoryItems { Gel, PimpleTool, Tissue, Tray, Tweezer };

/// One look of a tool.
struct Assets {
    int coins = 0;
    bool isAvaliableOnReward = false, isBuyOnCoins = false;
    /// The first is also the look's picture in the shop.
    Sprite assetSprite_1 = {}, assetSprite_2 = {};
};

/// The looks of one kind of tool, in shop order, and the objects of a scene that wear them.
struct AssetList {
    InventoryItems inventoryItems = InventoryItems::Gel;
    std::vector<Handle<GameObject>> perfab = {};
    std::vector<Assets> asset = {};

    /// Gel and tray take the chosen look's first sprite and the tissue its second; the tweezer takes the second, and
    /// its first child the first.
    void Dress() const;
};

struct Inventory {
    std::vector<AssetList> assetLists;

    /// "Gel", "PimpleTool" and so on.
    static std::string CategoryName(InventoryItems category);
    /// The stored key of the chosen look. Empty for the pimple tool, whose looks cannot be chosen.
    static std::string LookKey(InventoryItems category);
    /// The stored key that holds 1 once a look, counted from 0, is owned.
    static std::string OwnedKey(InventoryItems category, int look);
    /// From 0; a stored number that is none of the `lookCount` reads as 0.
    static int ChosenLook(InventoryItems category, int lookCount);
};
