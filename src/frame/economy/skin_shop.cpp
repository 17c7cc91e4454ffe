/*
 * Fills the shop's pages from the inventory's lists at start, then redraws them from the stored
 * ownership and choice and from `_itemsData`, the look last pressed. Pressing a look only previews
 * it; the buy button then spends coins on it, offers an ad for it or, if it is owned, just chooses
 * it. Handlers change that state first and call RefreshPages afterwards, which turns it into
 * ticks, price tags and buy buttons.
 */
#include "frame/economy/skin_shop.h"

#include "frame/audio/audio_manager.h"
#include "frame/popups/setting_panel.h"
#include "frame/popups/warning_panel.h"

namespace {

// A category with an empty look key has nowhere to store a choice, so its buy button is disabled
// and OnBuyPressed ignores it.
bool CanBeChosen(InventoryItems category) { return !Inventory::LookKey(category).empty(); }

// Ownership outranks a reward, and a reward outranks a price: an unowned look with both flags
// reads BUY and shows the badge. An owned look stays pressable, since the same button chooses it.
void LabelBuyButton(GameObject& button, const ItemsData& look) {
    const bool owned = look.IsOwned();
    button.Child(0).Get<Text>()->text = owned                      ? "OWNED"
                                        : look.isAvaliableOnReward ? "BUY"
                                                                   : fmt::format("BUY : {} COINS", look.coins);
    button.Child(1).SetActive(!owned && look.isAvaliableOnReward);
    button.Get<Button>()->interactable = CanBeChosen(look.inventoryItems);
}

/// The chosen look's picture, or the page's own where it has no look to choose.
Sprite ChosenPicture(const InventoryAsset& page) {
    // Without this return, an empty page would be indexed below.
    if (page.assetBuyButton.empty()) return page.Icon;
    const int chosen = Inventory::ChosenLook(page.inventoryItems, static_cast<int>(page.assetBuyButton.size()));
    return page.assetBuyButton[chosen]->icon;
}

}  // namespace

void ItemsData::Highlight(bool on) {
    selected->SetActive(on);
    unSelected->SetActive(!on);
}

// A look with neither flag is free and counts as owned without any stored entry. Keys count from 0
// and `index` from 1, so the look with index 3 is stored under number 2.
bool ItemsData::IsOwned() const {
    return !(isAvaliableOnReward || isBuyOnCoins) || Store::GetInt(Inventory::OwnedKey(inventoryItems, index - 1)) == 1;
}

void InventoryManager::OnStart() {
    for (InventoryAsset& page : inventoryAssets) {
        for (const AssetList& looks : inventory.assetLists) {
            if (looks.inventoryItems == page.inventoryItems) FillPage(page, looks);
        }
    }
    settingButton->onClick.Add([this] { OnSettingButtonPressed(); });
    backButton->onClick.Add([this] { OnBackButtonPressed(); });
    // The pages must be filled by now, as this reads the looks' icons and numbers.
    ShowCategory(inventoryAssets.at(0).inventoryItems);
    UpdateCoinText();
}

// The page's pictures set the count: surplus looks in the list are ignored, while a page with
// fewer buttons than pictures makes `at` throw.
void InventoryManager::FillPage(InventoryAsset& page, const AssetList& looks) {
    for (std::size_t j = 0; j < page.asset.size(); ++j) {
        const Assets& look = looks.asset.at(j);
        ItemsData& button = *page.assetBuyButton.at(j);
        page.asset[j]->sprite = button.icon = look.assetSprite_1;
        button.coins = look.coins;
        button.isAvaliableOnReward = look.isAvaliableOnReward;
        button.isBuyOnCoins = look.isBuyOnCoins;
        button.inventoryItems = page.inventoryItems;
        button.index = static_cast<int>(j) + 1;
    }
}

void InventoryManager::OnPressedShopSelection(const ItemsData& tab) {
    AudioManager::Click();
    Log::Debug("Pressed...");
    ShowCategory(tab.inventoryItems);
}

void InventoryManager::ShowCategory(InventoryItems category) {
    // Otherwise this page's buy button would buy a look of the page before.
    _itemsData = nullptr;
    for (const InventoryAsset& page : inventoryAssets) {
        const bool shown = page.inventoryItems == category;
        page.selectionPanel->SetActive(shown);
        page.selectionButton->Highlight(shown);
        // The pedestal shows the look that the tick is on, as the tools will wear it.
        if (shown) Icon->sprite = ChosenPicture(page);
    }
    RefreshPages();
}

void InventoryManager::OnSelectItem(ItemsData& look) {
    AudioManager::Click();
    _itemsData = look;
    Icon->sprite = look.icon;
    // Hiding it first lets the new look pop in.
    Icon->gameObject().SetActive(false).SetActive(true);
    RefreshPages();
}

// Works through all pages, hidden ones too, and keeps nothing between calls. With no look
// selected, no look is highlighted and every buy button is hidden.
void InventoryManager::RefreshPages() {
    for (const InventoryAsset& page : inventoryAssets) {
        const int chosen = Inventory::ChosenLook(page.inventoryItems, static_cast<int>(page.asset.size()));
        for (const Handle<ItemsData>& look : page.assetBuyButton) {
            look->Highlight(look == _itemsData);
            look->priceTag->SetActive(!look->IsOwned());
            look->inUseMark->SetActive(look->index - 1 == chosen);
        }
        const bool offered = _itemsData && _itemsData->inventoryItems == page.inventoryItems;
        page.buyButton->SetActive(offered);
        if (offered) LabelBuyButton(*page.buyButton, *_itemsData);
    }
}

void InventoryManager::OnBuyPressed() {
    if (!_itemsData || !CanBeChosen(_itemsData->inventoryItems)) return;
    AudioManager::Click();
    const InventoryItems category = _itemsData->inventoryItems;
    const int look = _itemsData->index - 1;
    const std::string key = Inventory::OwnedKey(category, look);
    // This comes before the coin branch, so a look with both flags never costs coins.
    if (_itemsData->isAvaliableOnReward) return ChooseRewarded(category, key, look);
    if (!_itemsData->IsOwned()) {
        // Ownership is stored only after the coins are spent; if the spending fails, nothing is
        // stored and the shop stays open.
        if (!CoinManager::TrySpend(_itemsData->coins)) return;
        Store::SetInt(key, 1);
    }
    Choose(category, look);
}

void InventoryManager::ChooseRewarded(InventoryItems category, const std::string& pref, int index) {
    if (Store::GetInt(pref) == 1) return Choose(category, index);
    // The callback copies `pref`, because the caller's key string is gone once OnBuyPressed
    // returns.
    WarningPanel::Offer([=, this] {
        Store::SetInt(pref, 1);
        Choose(category, index);
    });
}

void InventoryManager::Choose(InventoryItems category, int index) {
    Store::SetInt(Inventory::LookKey(category), index);
    RefreshPages();
    shopPanel->SetActive(false);
}

void InventoryManager::OnSettingButtonPressed() { SettingPanel::OpenWithClick(); }

void InventoryManager::OnBackButtonPressed() {
    AudioManager::Click();
    shopPanel->SetActive(false);
}
