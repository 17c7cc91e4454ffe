/*
 * Hides the price overlay once its item is owned, as recorded by a 1 stored under prefName.
 */
#include "frame/economy/item_lock.h"

#include "frame/economy/coins.h"

void EarRingRewardItemCheck::OnStart() {
    if (Store::GetInt(prefName) == 1 || economyType != EconomyType::Coins) {
        gameObject().SetActive(false);
        return;
    }
    coins->SetActive(true);
    reward->SetActive(false);
}

void EarRingRewardItemCheck::OnPurchaseItem() {
    // TrySpend comes last because it takes the coins.
    if (economyType != EconomyType::Coins || !CoinManager::TrySpend(ParseInt(coinText->text))) return;
    Store::SetInt(prefName, 1);
    gameObject().SetActive(false);
}
