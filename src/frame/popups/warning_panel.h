#pragma once

#include <string>

#include "engine/engine.h"

/// The persistent prompt that offers a rewarded ad.
class WarningPanel : public Component {
public:
    static inline Handle<WarningPanel> Instance;
    /// The pending grant. It runs when the ad has been watched, and closes the prompt by `OnPressingNoButton`.
    static inline Action<std::string> claimReward;
    static inline const Resets resets{claimReward};

    /// The whole protocol: opens the prompt, and after a watched ad runs `grant` and closes it.
    static void Offer(Action<> grant);

    Handle<GameObject> warningPanel;
    Handle<Button> YesButton, NoButton;

    void OnCreate() override;
    void OnStart() override;

    void OpenWarningPanel();
    void OnPressingYesButton();
    void OnPressingNoButton();
    void CallBack(const std::string& status);
};
