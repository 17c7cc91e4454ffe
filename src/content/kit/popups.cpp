/*
 * Builds the popups that every scene shares, and the window parts they are made of. Each popup is
 * an overlay canvas that carries its panel component, with a hidden cover under it that holds the
 * window. The buttons and the back key call the panel through captured references, which hold
 * because the panel sits on the same canvas as they do. AddPersistentObjects is the way in, and
 * makes the whole set at once.
 */
#include "content/kit/popups.h"

#include "content/kit/effects.h"
#include "content/kit/sounds.h"
#include "frame/economy/coin_shop.h"
#include "frame/popups/setting_panel.h"
#include "frame/popups/warning_panel.h"
#include "platform/platform.h"

namespace content::kit {
namespace {

// Two buttons stand at the same place, and one of them is shown at a time: at first the On button.
// For "Music" they are named "Music On" and "Music Off", with the icons "music" and "music_off".
// Each hands its own object to `pressed`, so the panel can tell which of the two it was.
SettingPanel::Switch AddSwitch(GameObject& window, const std::string& name, const std::string& icon, Vec2 at,
                               const std::function<void(GameObject&)>& pressed) {
    const auto add = [&](const char* state, const std::string& sign, Tone tone) -> GameObject& {
        Button& button = AddRoundButton(window, name + state, sign, tone, at, {});
        // The handler needs the finished button, so it is added afterwards instead of being passed
        // in. It copies `pressed`, because the callers pass a temporary that is gone once
        // AddSwitch has returned.
        button.onClick.Add([pressed, &button] { pressed(button.gameObject()); });
        return button.gameObject();
    };
    AddLabel(window, name, at + Vec2(0, -100), 36);
    return {add(" On", icon, Tone::Mint), add(" Off", icon + "_off", Tone::Grey).SetActive(false)};
}

void AddSettings() {
    GameObject& canvas = AddOverlay("Settings", Order::kSettings);
    auto& settings = canvas.Add<SettingPanel>();
    const platform::Settings& build = platform::Current().settings;
    settings.storeAddress = build.Text("links/store");
    settings.moreGamesLink = build.Text("links/moreGames");
    settings.privacyPolicyLink = build.Text("links/privacyPolicy");

    settings.settingPanel = AddCover(canvas, "Settings Popup").SetActive(false);
    CloseOnBack(*settings.settingPanel, [&settings] { settings.CloseSettingPanel(); });
    // At scale zero the window stays unseen even when its cover is shown; opening the popup must
    // also scale it up.
    GameObject& window = AddWindow(*settings.settingPanel, "Settings", {620, 860}, {0, -20}).SetLocalScale(0);
    AddCloseButton(window, "Close Settings", [&settings] { settings.CloseSettingPanel(); });
    settings.musicButtonSprites = AddSwitch(window, "Music", "music", {-115, 236},
                                            [&settings](GameObject& b) { settings.OnPressingMusicButton(b); });
    settings.soundButtonSprites = AddSwitch(window, "Sound", "sound", {115, 236},
                                            [&settings](GameObject& b) { settings.OnPressingSoundButton(b); });
    constexpr Vec2 kSize{460, 120};
    AddTextButton(
        window, "Rate Us", "Rate Us", Tone::Gold, {0, 20}, kSize, [&settings] { settings.OnPressingRateUs(); }, "star");
    AddTextButton(
        window, "More Games", "More Games", Tone::Sky, {0, -112}, kSize,
        [&settings] { settings.OnPressingMoreGames(); }, "games");
    AddTextButton(
        window, "Privacy", "Privacy", Tone::Lilac, {0, -244}, kSize,
        [&settings] { settings.OnPressingPrivacyButton(); }, "shield");
}

void AddCoinShop() {
    constexpr Vec2 kCounter{10, 456};
    GameObject& canvas = AddOverlay("Coin Shop", Order::kCoinShop);
    auto& shop = canvas.Add<ShopManager>();
    shop.shop = AddCover(canvas, "Coin Shop Popup").SetActive(false);
    // Its coin bar goes as soon as it starts to close.
    CloseOnBack(
        *shop.shop, [&shop] { shop.CloseShop(); }, [&shop] { return shop.coinBar->IsActiveSelf(); });
    GameObject& window = AddWindow(*shop.shop, "Coin Shop", {620, 780}, {0, -70}).SetLocalScale(0);
    AddCloseButton(window, "Close Coin Shop", [&shop] { shop.CloseShop(); });
    AddPicture(window, Sprite("kit/ui/glow"), {0, 130}, {460, 460}).color = kGold;
    AddPicture(window, Sprite("menus/rewards/chest"), {0, 140});
    AddTitle(window, fmt::format("+{}", ShopManager::kFreeCoins), {0, -62}, 92).color = kGold;
    Beckon(AddTextButton(
               window, "Free Coins", "Free Coins", Tone::Mint, {0, -220}, {460, 136},
               [&shop] { shop.OnRewardCoinAdd(); }, "video")
               .gameObject());

    // The bar hangs on the canvas and not on the popup's cover, so it is shown and hidden by
    // itself. The back check above reads it when it runs, so it must be set before the shop can
    // open.
    shop.coinBar = canvas.AddChild("Coin Bar").SetActive(false);
    shop.coinText = AddCoinCounter(*shop.coinBar, kCounter);
    // The coins head for the coin picture on the counter, not the middle of its plate. The sum
    // works because the coin bar has no offset of its own within the canvas.
    shop.coinRewardPanel = AddCoinFlight(canvas, {0, -100}, kCounter + kCounterCoin);
}

void AddRewardedPrompt() {
    GameObject& canvas = AddOverlay("Rewarded Prompt", Order::kPrompt);
    auto& prompt = canvas.Add<WarningPanel>();
    prompt.warningPanel = AddCover(canvas, "Prompt Popup").SetActive(false);
    // Going back counts as answering No.
    CloseOnBack(*prompt.warningPanel, [&prompt] { prompt.OnPressingNoButton(); });
    const Question question = AddQuestion(*prompt.warningPanel, "Prompt", "A Present!", Sprite("menus/rewards/present"),
                                          "Watch a short video\nto get your reward?", "video");
    PopIn(question.window);
    prompt.YesButton = question.yes;
    prompt.NoButton = question.no;
}

}  // namespace

void AddPersistentObjects() {
    // The AudioManager stands for the whole set: where one is found, the settings, shop and prompt
    // are taken to exist too. A scene that made its own first would get none of them.
    if (FindComponent<AudioManager>()) return;
    CreateObject("Audio Manager").Add<AudioManager>().sounds = NamedSounds();
    AddSettings();
    AddCoinShop();
    AddRewardedPrompt();
}

Button& AddCloseButton(GameObject& window, std::string name, Action<> click) {
    // Measured from the window's middle: in the settings window, 620 by 860, the cross stands at
    // {276, 408}.
    return AddKeyButton(window, std::move(name), "close", Tone::Pink, window.RectSize() / 2 - Vec2(34, 22),
                        std::move(click));
}

Question AddQuestion(GameObject& parent, const std::string& name, std::string title, Sprite picture, std::string text,
                     std::string_view yesIcon) {
    GameObject& window = AddWindow(parent, std::move(title), {640, 720}, {0, -20});
    AddPicture(window, std::move(picture), {0, 134}, {330, 260});
    AddLabel(window, std::move(text), {0, -66}, 42, 520);
    // Both buttons are made without a handler, so they do nothing until the caller gives them one.
    // Yes spans -6 to 258 and No -258 to -18, which leaves 12 between them and equal margins
    // outside.
    return {window, AddTextButton(window, name + " Yes", "Yes", Tone::Mint, {126, -216}, {264, 124}, {}, yesIcon),
            AddTextButton(window, name + " No", "No", Tone::Pink, {-138, -216}, {240, 124}, {})};
}

}  // namespace content::kit
