#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/economy/coins.h"
#include "platform/clock.h"

/// The map's login reward. Day 1 shows at once, and day d + 1 shows d days after day d.
class DailyReward : public Component, public CoinCounter {
public:
    struct Reward {
        std::string day;
        int reward = 0;
    };
    struct DailyRewards {
        std::vector<Reward> rewards;
    };
    static constexpr int kDays = 7;
    static constexpr const char* kDayKey = "DailyRewardDay";
    static constexpr const char* kClaimKey = "LastRewardClaim";

    Handle<GameObject> dailyRewardPanel, coinRewardPanel, coinBar;
    Handle<Text> coinText, dayText;
    Handle<Button> backButton, claimButton, noThanksButton;
    DailyRewards dailyReward;
    /// One marker a day; those up to the present day show.
    std::vector<Handle<GameObject>> available;
    /// The present day, which is also how many days pass before the next.
    int daysUntilReset = 0;

    void OnStart() override;

    bool CanClaimReward() const;
    void ClaimReward();
    void OnBackButtonPressed();
    void OnNoThanksPressed() { OnBackButtonPressed(); }
    void UpdateCoins() { ShowWallet(*coinText); }
    void UpdateCoinText() override { UpdateCoins(); }

private:
    void NoteTheTime();
    void PayOut();

    /// Empty when the stored one cannot be read.
    std::optional<platform::DateTime> _lastRewardClaim;
    bool _claimed = false;
    /// The claim's coins are in the wallet.
    bool _paid = false;
};
