/*
 * Unlocks an item once AdsManager reports a completed rewarded ad, and opens the store page
 * through the device. The unlock is kept as a number above 0 under prefName, which hides the
 * button again whenever it is enabled.
 */
#include "services/ads/ad_buttons.h"

#include "engine/engine.h"
#include "platform/links.h"
#include "platform/platform.h"
#include "services/ads/ads_manager.h"

void RewardedButton::OnEnable() {
    // The button handle doubles as a mark that the listener was added, so enabling the object
    // again does not add a second one.
    if (!isItemUnlocked && !_itemButton) {
        _itemButton = gameObject().Get<Button>();
        _itemButton->onClick.Add(*this, [this] { ShowRewardAd(); });
    }
    if (Store::GetInt(prefName) > 0) isItemUnlocked = true;
    if (isItemUnlocked) gameObject().SetActive(false);
}

void RewardedButton::ShowRewardAd() {
    // Only the completion callback is given; without it the item stays locked.
    AdsManager::Instance->ShowRewardAd({*this, [this](const std::string& status) { UnlockItem(status); }});
}

void RewardedButton::UnlockItem(const std::string&) {
    Store::SetInt(prefName, 1);
    isItemUnlocked = true;
    gameObject().SetActive(false);
}

void GameUpdate::OnUpdateButtonPressed() {
    platform::Device& device = *platform::Current().device;
    device.OpenLink(platform::StoreLink(device.ApplicationId()));
}
