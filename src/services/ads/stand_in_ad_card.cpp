#include "services/ads/stand_in_ad_card.h"

#include "platform/platform.h"

void StandInAdCard::OnUpdate() {
    const platform::StandInAd& ad = *platform::Current().standInAd;
    if (card->IsActiveSelf() != ad.IsPlaying()) card->SetActive(ad.IsPlaying());
    if (!ad.IsPlaying()) return;
    // Rounded up, so 0.2 seconds still reads 1.
    countdown->text = std::to_string(static_cast<int>(std::ceil(ad.SecondsLeft())));
    // With a quarter left it is 0.75.
    progress->fillAmount = 1 - ad.SecondsLeft() / platform::StandInAd::kSeconds;
}

void StandInAdCard::OnCloseButtonPressed() { platform::Current().standInAd->CloseEarly(); }
