#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/service.h"

namespace platform {

/// The message of a failure; empty on success.
using AdError = std::optional<std::string>;

/// The first network's own consent form.
class ConsentService : public Service {
public:
    virtual void UpdateInformation(bool underAgeOfConsent, std::function<void(const AdError&)> done) = 0;
    virtual void ShowFormIfRequired(std::function<void(const AdError&)> dismissed) = 0;
    virtual bool CanRequestAds() const = 0;
};

/// One loaded ad of the first network, good for one showing. Dropping the last pointer to it destroys it.
class RewardedAd {
public:
    struct Events {
        std::function<void(std::int64_t value, const std::string& currencyCode)> paid;
        std::function<void()> impressionRecorded;
        std::function<void()> clicked;
        std::function<void()> opened;
        std::function<void()> closed;
        std::function<void(const std::string& error)> failedToOpen;
    };

    virtual ~RewardedAd() = default;
    virtual bool CanBeShown() const = 0;
    virtual void Show(std::function<void()> rewardEarned) = 0;
    virtual std::string ResponseInformation() const = 0;

    Events events;
};

struct AdRequest {};

/// The first network: it hands out each ad as an object.
class DirectAdNetwork : public Service {
public:
    struct Options {
        bool pauseGameBehindAd = false;
        bool eventsOnMainThread = false;
    };
    using Loaded = std::function<void(std::shared_ptr<RewardedAd> ad, const AdError& error)>;

    static constexpr std::string_view kTestRewardedUnit = "example.com/test/rewarded";

    virtual void Start(Options options, std::function<void(bool started)> done) = 0;
    virtual void LoadRewarded(const std::string& unit, AdRequest request, Loaded done) = 0;
};

struct AdRevenue {
    double revenue = 0;
    std::string networkName;
    std::string unit;
    std::string placement;
};

/// The second network: it keeps the ads itself, by unit, and reports through one set of events.
class MediationAdNetwork : public Service {
public:
    struct RewardedEvents {
        std::function<void()> loaded;
        std::function<void(const std::string& errorCode)> loadFailed;
        std::function<void(const std::string& errorCode)> displayFailed;
        std::function<void()> displayed;
        std::function<void()> clicked;
        std::function<void()> hidden;
        std::function<void()> rewardReceived;
        std::function<void(const AdRevenue&)> revenuePaid;
    };

    virtual void Start(const std::string& key, std::function<void()> started) = 0;
    virtual void LoadRewarded(const std::string& unit) = 0;
    virtual bool IsRewardedReady(const std::string& unit) const = 0;
    virtual void ShowRewarded(const std::string& unit) = 0;
    virtual std::string CountryCode() const = 0;
    virtual void ShowDebugger() = 0;

    RewardedEvents rewarded;
};

}  // namespace platform
