/*
 * Opens and closes the shop window with a scaling tween, and pays free coins once the offer calls
 * back.
 */
#include "frame/economy/coin_shop.h"

#include "frame/audio/audio_manager.h"
#include "frame/popups/warning_panel.h"

void ShopManager::OnCreate() {
    if (ClaimInstance(Instance, *this, this)) gameObject().MakePersistent();
}

void ShopManager::ShowShop() {
    shop->SetActive(true);
    // A closing tween still running would hide the shop when it completes, so it goes first.
    Tween::Kill(shop->Child(0));
    Tween::Scale(shop->Child(0), 1, 0.5f).SetEase(Ease::OutBack);
    UpdateCoinText();
    coinBar->SetActive(true);
}

void ShopManager::CloseShop() {
    AudioManager::Click();
    coinBar->SetActive(false);
    Tween::Scale(shop->Child(0), 0, 0.5f).SetEase(Ease::InBack).OnComplete([this] { shop->SetActive(false); });
}

void ShopManager::OnRewardCoinAdd() {
    AudioManager::Click();
    WarningPanel::Offer([this] { PayFreeCoins(); });
}

void ShopManager::PayFreeCoins() {
    coinRewardPanel->SetActive(true);
    shop->SetActive(false);
    CoinManager::AddCoins(kFreeCoins);
    UpdateCoinText();
    CoinReward::OnComplete = [this] {
        CoinCounter::RefreshAll();
        // Read when the burst ends, so the bar stays if the shop was opened again meanwhile.
        coinBar->SetActive(shop->IsActiveSelf());
    };
}
