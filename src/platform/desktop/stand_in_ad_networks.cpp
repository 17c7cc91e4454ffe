/*
 * Plays the part of the consent service and of two ad networks without contacting a server. Most
 * answers are put off with NextFrame, so that callers meet them after their call has returned, as
 * with a real network. Ads of both kinds play on the StandInAd passed in, whose callback says
 * whether the ad was watched to its end. The direct network hands out an ad object for each load,
 * while the mediation network remembers units by name and reports through its shared `rewarded`
 * events.
 */
#include "platform/desktop/stand_in_ad_networks.h"

#include <set>

#include "engine/core/log.h"

namespace platform {
namespace {

constexpr const char* kNetworkName = "stand-in";

class StandInConsent : public ConsentService {
public:
    void UpdateInformation(bool, std::function<void(const AdError&)> done) override {
        NextFrame([this, done] {
            // Set before the callback, which may ask CanRequestAds at once.
            _updated = true;
            done(std::nullopt);
        });
    }
    void ShowFormIfRequired(std::function<void(const AdError&)> dismissed) override {
        NextFrame([dismissed] { dismissed(std::nullopt); });
    }
    bool CanRequestAds() const override { return _updated; }

private:
    bool _updated = false;
};

// An ad that plays once. After a successful Show, `_used` bars any further one.
class StandInRewardedAd : public RewardedAd {
public:
    StandInRewardedAd(std::shared_ptr<StandInAd> screen, std::string unit)
        : _screen(std::move(screen)), _unit(std::move(unit)) {}

    bool CanBeShown() const override { return !_used; }
    std::string ResponseInformation() const override { return fmt::format("{} ad for {}", kNetworkName, _unit); }

    void Show(std::function<void()> rewardEarned) override {
        // `closed` is copied when the ad starts, and the callback does not hold `this`, so the ad
        // object may be gone before playback ends. A handler set after Show is not called.
        const bool playing = !_used && _screen->Play([rewardEarned, closed = events.closed](bool watchedToEnd) {
            // The reward is told before the closing, so a handler of `closed` can already know
            // whether it was earned.
            if (watchedToEnd) Notify(rewardEarned);
            Notify(closed);
        });
        // A refusal by the screen leaves `_used` false, so the same ad can be tried again later.
        if (!playing) return Notify(events.failedToOpen, "this ad or another has already been opened");
        _used = true;
        Notify(events.opened);
        Notify(events.impressionRecorded);
    }

private:
    std::shared_ptr<StandInAd> _screen;
    std::string _unit;
    bool _used = false;
};

class StandInDirectNetwork : public DirectAdNetwork {
public:
    explicit StandInDirectNetwork(std::shared_ptr<StandInAd> screen) : _screen(std::move(screen)) {}

    void Start(Options, std::function<void(bool)> done) override {
        NextFrame([done] { done(true); });
    }

    void LoadRewarded(const std::string& unit, AdRequest, Loaded done) override {
        // The unit is copied, because the caller's string may be gone by the next frame.
        NextFrame([this, unit, done] {
            if (unit.empty()) return done(nullptr, "the unit identifier is empty");
            done(std::make_shared<StandInRewardedAd>(_screen, unit), std::nullopt);
        });
    }

private:
    std::shared_ptr<StandInAd> _screen;
};

class StandInMediationNetwork : public MediationAdNetwork {
public:
    explicit StandInMediationNetwork(std::shared_ptr<StandInAd> screen) : _screen(std::move(screen)) {}

    void Start(const std::string&, std::function<void()> started) override { NextFrame(std::move(started)); }

    void LoadRewarded(const std::string& unit) override {
        NextFrame([this, unit] {
            if (unit.empty()) return Notify(rewarded.loadFailed, "InvalidUnit");
            // A set holds each unit once, so loading a unit twice before showing it still gives
            // one ad.
            _readyUnits.insert(unit);
            Notify(rewarded.loaded);
        });
    }

    bool IsRewardedReady(const std::string& unit) const override { return _readyUnits.contains(unit); }

    void ShowRewarded(const std::string& unit) override {
        // The unit is taken out before the screen is asked. If the screen refuses, the ad is spent
        // all the same and must be loaded again, unlike an ad of the direct network.
        const bool playing = _readyUnits.erase(unit) > 0 && _screen->Play([this](bool watchedToEnd) {
            if (watchedToEnd) Notify(rewarded.rewardReceived);
            Notify(rewarded.hidden);
        });
        // Playing has begun or been refused by now; only the news of it waits for the next frame.
        NextFrame([this, playing] {
            if (!playing) return Notify(rewarded.displayFailed, "NotReady");
            Notify(rewarded.displayed);
        });
    }

    // The code that is set aside for an unknown country.
    std::string CountryCode() const override { return "ZZ"; }
    void ShowDebugger() override { Log::Info("The {} network holds {} ad(s)", kNetworkName, _readyUnits.size()); }

private:
    std::shared_ptr<StandInAd> _screen;
    std::set<std::string> _readyUnits;
};

}  // namespace

std::shared_ptr<ConsentService> MakeStandInConsent() { return std::make_shared<StandInConsent>(); }

std::shared_ptr<DirectAdNetwork> MakeStandInDirectNetwork(std::shared_ptr<StandInAd> screen) {
    return std::make_shared<StandInDirectNetwork>(std::move(screen));
}

std::shared_ptr<MediationAdNetwork> MakeStandInMediationNetwork(std::shared_ptr<StandInAd> screen) {
    return std::make_shared<StandInMediationNetwork>(std::move(screen));
}

}  // namespace platform
