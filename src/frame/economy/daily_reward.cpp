/*
 * Offers a login reward whose wait grows with the day number, and pays it once. OnStart restores
 * the day and the time of the last offer, and when the wait is over moves on a day and shows the
 * panel. ClaimReward stores the coins, and PayOut shows them half a second later. The time is
 * noted at the offer too, so closing the panel unclaimed still uses up the day.
 */
#include "frame/economy/daily_reward.h"

#include "frame/audio/audio_manager.h"
#include "platform/platform.h"

namespace {
platform::DateTime Now() { return platform::Current().clock->Now(); }
}  // namespace

void DailyReward::OnStart() {
    daysUntilReset = std::clamp(Store::GetInt(kDayKey), 0, kDays + 1);
    _lastRewardClaim = Store::Has(kClaimKey) ? platform::ParseDateTime(Store::GetString(kClaimKey)) : Now();
    // A clock that once ran ahead must not hold the reward back until that day comes round.
    if (_lastRewardClaim && *_lastRewardClaim > Now()) {
        Log::Warning("the daily reward was last offered at {}, which is yet to come; it is counted as offered now",
                     Store::GetString(kClaimKey));
        NoteTheTime();
    }
    if (CanClaimReward()) {
        NoteTheTime();
        // Day 3 becomes 4, and day 7 goes back to 1.
        daysUntilReset = daysUntilReset < kDays ? daysUntilReset + 1 : 1;
        Store::SetInt(kDayKey, daysUntilReset);
        dailyRewardPanel->SetActive(true);
        UpdateCoins();
        coinBar->SetActive(true);
    }
    backButton->onClick.Add([this] { OnBackButtonPressed(); });
    claimButton->onClick.Add([this] { ClaimReward(); });
    noThanksButton->onClick.Add([this] { OnNoThanksPressed(); });
    dayText->text = fmt::format("Day : {}", daysUntilReset);
    if (daysUntilReset <= std::ssize(available)) {
        for (int day = 0; day < daysUntilReset; ++day) available[day]->SetActive(true);
    }
}

bool DailyReward::CanClaimReward() const {
    // A stored time that cannot be read counts as due, and the offer then overwrites it.
    if (!_lastRewardClaim) return true;
    const std::chrono::seconds passed = Now() - *_lastRewardClaim;
    Log::Debug("{} s since the last daily reward", passed.count());
    // Day 3 needs 259200 s to pass; day 0 needs none.
    return passed >= std::chrono::days(daysUntilReset);
}

void DailyReward::ClaimReward() {
    // Blocks a second tap in the half second before the panel closes, which would pay twice.
    if (std::exchange(_claimed, true)) return;
    AudioManager::Click();
    // The claim is kept in the frame of the tap, whatever happens to the game before the coins are shown landing.
    _paid = daysUntilReset > 0 && daysUntilReset <= std::ssize(dailyReward.rewards);
    if (_paid) {
        CoinManager::Deposit(dailyReward.rewards[daysUntilReset - 1].reward);
    } else {
        Log::Error("Invalid index: daysUntilReset is out of bounds or rewards are not initialized.");
    }
    // With day 0 stored there is no wait, so the next OnStart offers day 1. An unclaimed day 7
    // stays stored and waits seven days.
    if (daysUntilReset >= kDays) Store::SetInt(kDayKey, 0);
    NoteTheTime();
    CallAfter(0.5f, [this] { PayOut(); });
}

void DailyReward::OnBackButtonPressed() {
    if (_claimed) return;
    AudioManager::Click();
    dailyRewardPanel->SetActive(false);
    coinBar->SetActive(false);
}

void DailyReward::NoteTheTime() {
    _lastRewardClaim = Now();
    Store::SetString(kClaimKey, platform::FormatDateTime(*_lastRewardClaim));
}

void DailyReward::PayOut() {
    dailyRewardPanel->SetActive(false);
    coinRewardPanel->SetActive(true);
    if (_paid) AudioManager::Play(CoinManager::kCoinSound);
    // Deposit left the counters alone, so the new balance first shows here.
    CoinCounter::RefreshAll();
    CoinReward::OnComplete = [this] { coinBar->SetActive(false); };
}
