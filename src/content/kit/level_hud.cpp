/*
 * Puts together the fixed parts of a level scene: its main camera, the bar at the top and the
 * buttons that lead on. AddHud writes the widgets it makes into the LevelScreen, and the bar's
 * buttons call back into that same screen, which must therefore outlive them.
 */
#include "content/kit/level_hud.h"

#include "content/kit/effects.h"
#include "content/kit/hints.h"
#include "content/kit/popups.h"
#include "content/kit/sounds.h"
#include "content/kit/widgets.h"
#include "content/services/service_objects.h"
#include "services/remoteconfig/remote_config.h"

namespace content::kit {

Camera& AddMainCamera(float size, Vec2 at) { return CreateObject("Main Camera", {at, -10}).Add<Camera>(size); }

GameObject& AddHud(LevelScreen& screen) {
    AddPersistentObjects();
    // A RemoteConfig that is already there is kept, so a later call builds no second one.
    if (!FindComponent<RemoteConfig>()) BuildRemoteFlags();
    AddCelebrations();

    GameObject& hud = AddOverlay("HUD", Order::kHud);
    AddKeyButton(hud, "Home Button", "home", Tone::Pink, {-kBarCornerX, kBarY}, [&screen] { screen.OnHomePressed(); });
    AddKeyButton(hud, "Settings Button", "settings", Tone::Lilac, {kBarCornerX, kBarY},
                 [&screen] { screen.OnSettingPressed(); });
    GameObject& plate = AddPicture(hud, Sprite("kit/ui/plate"), {-126, kBarY - 4}, {208, 88}).gameObject();
    screen.levelNumber = AddLabel(plate, "", {0, 7}, 38, 170);
    screen.coinText = AddCoinCounter(hud, kHudCoinCounter);

    screen.loadingScreen = AddLoadingScreen();
    screen.gamePlayBg = kSalonMusic;
    screen.titleBg = kMenuMusic;
    return hud;
}

Button& AddActionButton(GameObject& canvas, std::string name, std::string_view icon, Tone tone, Vec2 at,
                        Action<> click) {
    Button& button = AddRoundButton(canvas, std::move(name), icon, tone, at, std::move(click));
    Beckon(button.gameObject().SetActive(false));
    // Hints are made hidden. Turned on under a hidden button, this one waits, and plays from its
    // start when the button is shown.
    AddTapHint(button.gameObject(), "Hint", {-34, -26}).SetActive(true);
    return button;
}

Button& AddNextButton(GameObject& canvas, Action<> click, std::string name, Vec2 at) {
    return AddActionButton(canvas, std::move(name), "next", Tone::Mint, at, std::move(click));
}

}  // namespace content::kit
