#pragma once

#include <climits>

#include "engine/engine.h"

/// A component that shows the wallet.
class CoinCounter {
public:
    virtual void UpdateCoinText() = 0;
    /// Refreshes every counter on an active object.
    static void RefreshAll();

protected:
    ~CoinCounter() = default;
    static void ShowWallet(Text& text);
};

struct CoinManager {
    static constexpr const char* CoinPref = "Coins";
    static constexpr const char* kCoinSound = "Buy Coins";
    /// The most the wallet holds.
    static constexpr int kMaxCoins = INT_MAX;
    /// Earned in the level being played, and not yet paid into the wallet.
    static inline int CurrentCoins = 0;
    static inline const Resets resets{CurrentCoins};

    static int GetCoins() { return Store::GetInt(CoinPref); }
    /// Refreshes no counter: the caller knows when its coins have landed.
    static void AddCoins(int amount);
    /// Stores the coins without a sound, for a caller that plays it when they are shown landing.
    static void Deposit(int amount);
    /// Refreshes the counters. It does not check the balance.
    static void SubtractCoins(int amount);
    /// Takes the price, or opens the coin shop when the wallet is short.
    static bool TrySpend(int price);
};

/// Showing its object sends a burst of coins to a counter; 2 s later it runs `OnComplete` and hides again.
class CoinReward : public Component {
public:
    static inline Action<> OnComplete;
    static inline const Resets resets{OnComplete};

    /// Places the coins by local positions, for a panel whose markers are its own children.
    bool isOverlay = true;
    Template coinTemplate;
    Handle<GameObject> startPosition, target;
    int maxCoins = 0;
    float minAnimDuration = 0.5f, maxAnimDuration = 1.5f;
    Ease easeType = Ease::InBack;
    float spread = 0;

    void OnEnable() override;
    void OnDisable() override { CancelCalls(); }

private:
    void Launch(GameObject& coin);
    void End();
};

/// The plus button beside a coin counter.
class CoinBar : public Component {
public:
    void OnPlusPressed();
};
