/*
 * Builds the skin shop as a hidden panel on the given canvas: a tab and a page of cards for each
 * category, a large preview and a coin bar. The manager is made first, because the handlers of the
 * tabs, cards and buy buttons hold a reference to it and pass the presses on. Handles to the built
 * parts go into an `InventoryAsset` per category, which the manager keeps.
 */
#include "content/menus/map_parts.h"
#include "frame/economy/skin_shop.h"

namespace content::menus {
namespace {

using namespace kit;

constexpr int kCategoryCount = 5;
constexpr Vec2 kTabSize{140, 140}, kCardSize{178, 256};

/// A button that is a cream card, or one in `tone` while it is selected.
ItemsData& AddCard(GameObject& parent, std::string name, Vec2 at, Vec2 size, Tone tone) {
    GameObject& card = parent.AddChild(std::move(name), at).SetRectSize(size);
    card.Add<Button>();
    auto& data = card.Add<ItemsData>();
    data.unSelected = AddPicture(card, Toned("kit/ui/card", Tone::Cream), {}, size).gameObject();
    data.selected = AddPicture(card, Toned("kit/ui/card", tone), {}, size).gameObject().SetActive(false);
    return data;
}

void AddLookCard(InventoryManager& shop, InventoryAsset& page, const Assets& look, int index) {
    // A row of four is centred: indexes 0 to 3 stand at -261, -87, 87 and 261. A fifth would run
    // on to the right, at 435.
    ItemsData& data = AddCard(*page.selectionPanel, Inventory::OwnedKey(page.inventoryItems, index),
                              {(index - 1.5f) * 174, -350}, kCardSize, Tone::Gold);
    GameObject& card = data.gameObject();
    card.Get<Button>()->onClick.Add([&shop, &data] { shop.OnSelectItem(data); });
    // `asset` and `assetBuyButton` each grow by one per card, so an index means the same look in
    // both.
    page.asset.push_back(AddPicture(card, {}, {0, 24}, {138, 172}));
    constexpr Vec2 kTag{0, -90};
    // The price and the in-use mark share this spot, so showing both would put the tick over the
    // price.
    data.priceTag = look.isAvaliableOnReward ? AddPicture(card, Icon("video"), kTag, {68, 68}).gameObject()
                                             : AddPriceTag(card, look.coins, kTag);
    data.inUseMark = AddPicture(card, Icon("done"), kTag, {60, 60}).gameObject();
    page.assetBuyButton.push_back(data);
}

InventoryAsset AddPage(InventoryManager& shop, const AssetList& looks, int place) {
    const std::string name = Inventory::CategoryName(looks.inventoryItems);
    InventoryAsset page;
    page.inventoryItems = looks.inventoryItems;
    // The tab borrows the first look's picture, so a category must have at least one look.
    page.Icon = looks.asset[0].assetSprite_1;

    ItemsData& tab = AddCard(*shop.shopPanel, name + " Tab", {(place - 2) * 138, -124}, kTabSize, Tone::Pink);
    tab.inventoryItems = looks.inventoryItems;
    tab.gameObject().Get<Button>()->onClick.Add([&shop, &tab] { shop.OnPressedShopSelection(tab); });
    // A picture of 40 by 100 counts as slender, since 100 > 80: it gets the taller box and is
    // tilted.
    const bool slender = page.Icon.Size().y > 2 * page.Icon.Size().x;
    AddPicture(tab.gameObject(), page.Icon, {0, 8}, {100, slender ? 128 : 100})
        .gameObject()
        .SetLocalAngle(slender ? -40 : 0);
    page.selectionButton = tab;

    // The pages lie on top of each other, so only one should be shown at a time.
    page.selectionPanel = shop.shopPanel->AddChild(name + " Page");
    for (int look = 0; look < std::ssize(looks.asset); ++look) AddLookCard(shop, page, looks.asset[look], look);
    page.buyButton = AddTextButton(*page.selectionPanel, "Buy Button", "", Tone::Mint, {0, -556}, {520, 128}, [&shop] {
                         shop.OnBuyPressed();
                     }).gameObject();
    AddPicture(*page.buyButton, Icon("video"), {-130, 8});
    PopIn(*page.buyButton);
    return page;
}

}  // namespace

void AddSkinShop(GameObject& canvas) {
    auto& shop = canvas.AddChild("Skin Shop").Add<InventoryManager>();
    Image& room = AddPicture(shop.gameObject(), Sprite("menus/shop/boutique"));
    room.catchesTouches = true;
    GameObject& panel = room.gameObject().SetActive(false);
    shop.shopPanel = panel;
    CloseOnBack(panel, [&shop] { shop.OnBackButtonPressed(); });
    shop.Icon = AddPicture(panel, {}, {0, 184}, {320, 380});
    PopIn(shop.Icon->gameObject());

    shop.coinText = AddCoinBar(panel.AddChild("Coin Bar", {176, 0}));
    shop.backButton = AddKeyButton(panel, "Back Button", "back", Tone::Pink, {-kBarCornerX, kBarY}, {});
    shop.settingButton = AddKeyButton(panel, "Shop Settings Button", "settings", Tone::Lilac, {kBarCornerX, kBarY}, {});
    for (int place = 0; place < kCategoryCount; ++place) {
        // The cast needs the categories to be numbered from 0 to 4. `AddPage` keeps no reference
        // to the list, so the list may move when more are added.
        shop.inventory.assetLists.push_back(Looks(static_cast<InventoryItems>(place)));
        shop.inventoryAssets.push_back(AddPage(shop, shop.inventory.assetLists.back(), place));
    }
}

}  // namespace content::menus
