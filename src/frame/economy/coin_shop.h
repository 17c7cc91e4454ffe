#pragma once

#include "frame/economy/coins.h"

/// The persistent coin shop, which gives coins for a watched ad.
class ShopManager : public Component, public CoinCounter {
public:
    static constexpr int kFreeCoins = 500;
    static inline Handle<ShopManager> Instance;

    /// Its first child is the window.
    Handle<GameObject> shop;
    Handle<GameObject> coinRewardPanel, coinBar;
    Handle<Text> coinText;

    void OnCreate() override;
    void OnEnable() override { UpdateCoinText(); }

    void ShowShop();
    void CloseShop();
    void OnRewardCoinAdd();
    void UpdateCoinText() override { ShowWallet(*coinText); }

private:
    void PayFreeCoins();
};
