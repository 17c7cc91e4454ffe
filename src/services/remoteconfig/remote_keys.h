/*
 * Ties remote keys to the code that uses them: a table for the game flags, and single constants
 * for the other settings.
 */
#pragma once

#include <utility>

#include "services/remoteconfig/remote_config.h"

// One row both declares a flag's type to the service and fills its Root member; a member without a
// row stays false.
inline constexpr std::pair<const char*, bool Root::*> kGameFlags[] = {
    {"nextLevelLoading", &Root::nextLevelLoading},   {"tattooModuleCheck", &Root::tattooModuleCheck},
    {"levelChangesCheck", &Root::levelChangesCheck}, {"tattooModuleSkipCheck", &Root::tattooModuleSkipCheck},
    {"levelSelectionAd", &Root::levelSelectionAd},
};

// Kept out of the table because Root has no member for it.
inline constexpr const char* kInternetRequiredKey = "internetConnectivity";

// Each holds the number of the network that serves one format of ad.
inline constexpr const char* kRewardedNetworkKey = "reward";
inline constexpr const char* kBannerNetworkKey = "banner";
inline constexpr const char* kInterstitialNetworkKey = "interstitial";
inline constexpr const char* kAppOpenNetworkKey = "appOpen";
