#pragma once

#include <array>
#include <string>

#include "engine/engine.h"

/// The persistent settings popup.
class SettingPanel : public Component {
public:
    /// The button shown while a switch is on, and the one shown while it is off.
    using Switch = std::array<Handle<GameObject>, 2>;

    static inline Handle<SettingPanel> instance;
    /// What every screen's settings button does: a click, and the popup.
    static void OpenWithClick();

    /// Its first child is the window.
    Handle<GameObject> settingPanel;
    Switch musicButtonSprites, soundButtonSprites;
    std::string storeAddress, moreGamesLink, privacyPolicyLink;

    void OnCreate() override;

    void OpenSettingPanel();
    void CloseSettingPanel();
    void OnPressingMusicButton(const GameObject& musicButton);
    void OnPressingSoundButton(const GameObject& soundButton);
    void OnPressingRateUs();
    void OnPressingMoreGames();
    void OnPressingPrivacyButton();
};

/// A lone link to the privacy policy.
class Privacy : public Component {
public:
    std::string address;

    void Pri();
};
