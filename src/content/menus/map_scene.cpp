/*
 * Builds the map scene on one canvas that carries both of its controllers, `NewLevelSelection` for
 * the levels and `LevelSelection` for the categories, shop and exit. The controllers are added
 * before the parts, whose handlers refer to them. The order of the parts is also the order of
 * drawing: the top bar covers the end of the level path, and the popups come after both.
 */
#include "content/kit/popups.h"
#include "content/menus/map_parts.h"
#include "content/menus/menu_scenes.h"
#include "content/services/service_objects.h"

namespace content {
namespace {

using namespace kit;

void AddTopBar(GameObject& canvas, NewLevelSelection& map, LevelSelection& menu) {
    // The level path scrolls on behind the awning, so the awning catches touches that would
    // otherwise reach the levels there.
    AddPicture(canvas, Sprite("menus/map/awning"), {0, 556}).catchesTouches = true;
    map.coinText = menus::AddCoinBar(canvas);
    AddKeyButton(canvas, "Shop Button", "shop", Tone::Gold, {kBarCornerX - 116, kBarY},
                 [&menu] { menu.OnPressingShopButton(); });
    AddKeyButton(canvas, "Settings Button", "settings", Tone::Lilac, {kBarCornerX, kBarY},
                 [&map] { map.OnPressingOpenSettingButton(); });
}

void AddExitPanel(GameObject& canvas, LevelSelection& menu) {
    // Waits one screen width and 10 pixels to the right, as well as being inactive.
    GameObject& panel = AddCover(canvas, "Exit Panel").SetLocalPosition({Screen::kWidth + 10, 0}).SetActive(false);
    const Question question =
        AddQuestion(panel, "Exit", "Leaving?", Sprite("menus/map/parlour"), "Do you want to\nquit the game?");
    question.yes.onClick.Add([&menu] { menu.OnpressingYesButton(); });
    question.no.onClick.Add([&menu] { menu.CloseExitPanel(); });
    menu.escapePanel = panel;
    // Being shown is not enough here: Back closes the panel only while the menu also counts it as
    // open.
    CloseOnBack(
        panel, [&menu] { menu.CloseExitPanel(); }, [&menu] { return menu.IsExitPanelOpen(); });
}

}  // namespace

// Used for the map and for the shop. Each parent gets its own `CoinBar` to answer the plus button,
// while the caller must keep the returned text up to date.
Text& menus::AddCoinBar(GameObject& parent) {
    Text& coins = AddCoinCounter(parent, kCoinCounter);
    auto& bar = parent.Add<CoinBar>();
    AddKeyButton(parent, "Plus Button", "plus", Tone::Mint, {kCoinCounter.x + 136, kBarY},
                 [&bar] { bar.OnPlusPressed(); });
    return coins;
}

void BuildMapScene() {
    BuildRemoteFlags();
    AddPersistentObjects();
    AddMainCamera();
    GameObject& canvas = CreateObject("Map").Add<Canvas>(Canvas::Mode::Camera).gameObject();
    auto& map = canvas.Add<NewLevelSelection>();
    auto& menu = canvas.Add<LevelSelection>();

    AddWall(canvas);
    AddEmitter(canvas, "Bubbles", RisingBubbles(), {0, -400});
    menus::AddLevelPath(canvas, map);
    menus::AddCategoryMenu(canvas, menu);
    AddTopBar(canvas, map, menu);
    menus::AddSkinShop(canvas);
    menus::AddDailyReward(canvas);
    AddExitPanel(canvas, menu);
    map.loadingScreen = AddLoadingScreen();
    map.music = kMenuMusic;
}

}  // namespace content
