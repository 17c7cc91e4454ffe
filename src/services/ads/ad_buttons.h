#pragma once

#include <string>

#include "engine/core/component.h"

class Button;

/// A button over a locked item. It unlocks the item with a rewarded ad, without a prompt, and then hides for good.
class RewardedButton : public Component {
public:
    bool isItemUnlocked = false;
    /// The item's key in the store.
    std::string prefName;

    void ShowRewardAd();
    void UnlockItem(const std::string& status);

    void OnEnable() override;

private:
    Handle<Button> _itemButton;
};

class GameUpdate : public Component {
public:
    /// Opens this game's page in the store.
    void OnUpdateButtonPressed();
};
