#pragma once

#include <memory>

#include "platform/ad_networks.h"
#include "platform/stand_in_ad.h"

namespace platform {

/// The stand-in networks collect nothing, so there is no form to show.
std::shared_ptr<ConsentService> MakeStandInConsent();

/// Both always have an ad to load, and play it on `screen`.
std::shared_ptr<DirectAdNetwork> MakeStandInDirectNetwork(std::shared_ptr<StandInAd> screen);
std::shared_ptr<MediationAdNetwork> MakeStandInMediationNetwork(std::shared_ptr<StandInAd> screen);

}  // namespace platform
