/*
 * Keeps the wallet in the store and animates coins flying to a counter. AddCoins, Deposit and
 * SubtractCoins all go through ChangeWallet and differ in whether they play the sound and refresh
 * the counters.
 */
#include "frame/economy/coins.h"

#include "frame/audio/audio_manager.h"
#include "frame/economy/coin_shop.h"

namespace {

constexpr float kFlightSeconds = 2;

void ChangeWallet(std::int64_t by) {
    // Added in 64 bits, so 2147483000 + 1000 is held at 2147483647 and does not wrap. The lower
    // bound is INT_MIN, so a balance may fall below zero.
    const auto coins = std::clamp<std::int64_t>(CoinManager::GetCoins() + by, INT_MIN, CoinManager::kMaxCoins);
    Store::SetInt(CoinManager::CoinPref, static_cast<int>(coins));
}

}  // namespace

void CoinCounter::RefreshAll() {
    for (const Handle<CoinCounter>& counter : FindComponents<CoinCounter>()) counter->UpdateCoinText();
}

void CoinCounter::ShowWallet(Text& text) { text.text = std::to_string(CoinManager::GetCoins()); }

void CoinManager::AddCoins(int amount) {
    ChangeWallet(amount);
    AudioManager::Play(kCoinSound);
}

void CoinManager::Deposit(int amount) { ChangeWallet(amount); }

void CoinManager::SubtractCoins(int amount) {
    // Widened before the sign changes, since the negative of INT_MIN does not fit an int.
    ChangeWallet(-std::int64_t{amount});
    AudioManager::Play(kCoinSound);
    CoinCounter::RefreshAll();
}

bool CoinManager::TrySpend(int price) {
    if (GetCoins() < price) {
        ShopManager::Instance->ShowShop();
        return false;
    }
    SubtractCoins(price);
    return true;
}

void CoinReward::OnEnable() {
    for (int i = 0; i < maxCoins; ++i) Launch(Instantiate(coinTemplate, gameObject()));
    // With the default durations the last coin lands after at most 1.5 s, before this fires.
    // Disabling the object earlier cancels the call, and OnComplete is then not run by it.
    CallAfter(kFlightSeconds, [this] { End(); });
}

void CoinReward::Launch(GameObject& coin) {
    const Vec3 scatter{Random::Float(-spread, spread), 0};
    if (isOverlay) {
        coin.SetLocalPosition(startPosition->LocalPosition() + scatter);
    } else {
        coin.SetPosition(startPosition->Position() + scatter);
    }
    Tween::Move(coin, target->Position(), Random::Float(minAnimDuration, maxAnimDuration))
        .SetEase(easeType)
        .OnComplete([&coin] { Destroy(coin.SetActive(false)); });
}

void CoinReward::End() {
    Log::Debug("End Animation");
    OnComplete.RunOnce();
    gameObject().SetActive(false);
}

void CoinBar::OnPlusPressed() {
    AudioManager::Click();
    ShopManager::Instance->ShowShop();
}
