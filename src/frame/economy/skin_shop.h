#pragma once

#include <vector>

#include "frame/economy/coins.h"
#include "frame/economy/inventory.h"

/// What a look's button, or a category's tab, stands for.
class ItemsData : public Component {
public:
    InventoryItems inventoryItems = InventoryItems::Gel;
    /// The look's number, from 1.
    int index = 0;
    int coins = 0;
    bool isAvaliableOnReward = false, isBuyOnCoins = false;
    Sprite icon;
    Handle<GameObject> selected, unSelected;
    /// On looks only: shown until it is owned, and while it is the chosen one.
    Handle<GameObject> priceTag, inUseMark;

    void Highlight(bool on);
    bool IsOwned() const;
};

/// A category's page of the shop.
struct InventoryAsset {
    InventoryItems inventoryItems = InventoryItems::Gel;
    Sprite Icon;
    Handle<GameObject> selectionPanel;
    Handle<ItemsData> selectionButton;
    /// Child 0 is its label, child 1 the badge of a rewarded ad.
    Handle<GameObject> buyButton;
    std::vector<Handle<Image>> asset;
    std::vector<Handle<ItemsData>> assetBuyButton;
};

/// The shop in which the tools' looks are bought and chosen.
class InventoryManager : public Component, public CoinCounter {
public:
    static inline Handle<InventoryManager> instance;

    Inventory inventory;
    std::vector<InventoryAsset> inventoryAssets;
    Handle<GameObject> shopPanel;
    Handle<Button> settingButton, backButton;
    /// The large preview.
    Handle<Image> Icon;
    Handle<Text> coinText;

    void OnCreate() override { ClaimInstance(instance, *this, this); }
    void OnStart() override;

    void OnPressedShopSelection(const ItemsData& tab);
    void OnSelectItem(ItemsData& look);
    void OnBuyPressed();
    void OnSettingButtonPressed();
    void OnBackButtonPressed();
    void UpdateCoinText() override { ShowWallet(*coinText); }

    // Each chooses a look, counted from 0: at once if `pref` says that it is owned, else after a rewarded ad.
    void Gel(const std::string& pref, int index) { ChooseRewarded(InventoryItems::Gel, pref, index); }
    void Tissue(const std::string& pref, int index) { ChooseRewarded(InventoryItems::Tissue, pref, index); }
    void Tray(const std::string& pref, int index) { ChooseRewarded(InventoryItems::Tray, pref, index); }
    void Tweezer(const std::string& pref, int index) { ChooseRewarded(InventoryItems::Tweezer, pref, index); }

private:
    void FillPage(InventoryAsset& page, const AssetList& looks);
    void ShowCategory(InventoryItems category);
    void RefreshPages();
    void ChooseRewarded(InventoryItems category, const std::string& pref, int index);
    void Choose(InventoryItems category, int index);

    Handle<ItemsData> _itemsData;
};
