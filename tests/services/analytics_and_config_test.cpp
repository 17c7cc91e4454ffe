/*
 * Boots the whole game through a scripted player and checks which analytics events go out and how
 * the remote configuration is fetched, activated, kept and read. A test gives `Start` local
 * settings first and remote keys second, boots to the map, and then reads the game's shared state.
 * The services start during the boot, so a replaced service or a damaged source has to be in place
 * before `BootToMap`.
 */
#include <fstream>

#include "frame/frame.h"
#include "playtest/steps.h"
#include "services/ads/ads_manager.h"
#include "services/ads/max_ads_provider.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/firebase_event_controller.h"
#include "services/remoteconfig/remote_config.h"
#include "services/serviced_game.h"

namespace {

using namespace playtest;
using AnalyticsAndConfiguration = ServicedGame;

TEST_F(AnalyticsAndConfiguration, EventNamesAreSentWithUnderscoresAndOnlyUpToFortyCharacters) {
    // These two flags supply the letters T and F that open the names expected below.
    Player& p = Start({}, nlohmann::json{{"levelChangesCheck", true}, {"tattooModuleSkipCheck", false}});
    FirebaseEventController::LevelStarted(1);
    EXPECT_THAT(p.events, testing::IsEmpty());

    // The service starts a tenth of a second into the start scene.
    p.WaitUntil("analytics", [] { return AnalyticsManager::FirebaseInitialized; });
    EXPECT_NEAR(Time::Now(), 0.1, 0.05);
    BootToMap(p);
    EXPECT_THAT(p.events, testing::Contains("login"));
    p.events.clear();
    FirebaseEventController::HomePressed(25, 7);
    FirebaseEventController::ShowAd(12, 9);
    // The colon, the space and the hyphens each turn into one underscore, so the colon and space
    // together leave two.
    AnalyticsManager::TriggerFirebaseEvent("Already_under_scored: and-so-on");
    EXPECT_THAT(p.events,
                testing::ElementsAre("T_F_L_25_Activity_7_Home_Pressed", "T_F_L_12_Activity_9_Interstitial_Showing",
                                     "Already_under_scored__and_so_on"));

    p.events.clear();
    // With activity 9 the name above is exactly 40 characters long. The second digit of 10 makes
    // it 41, and it is refused with an error, not cut.
    FirebaseEventController::ShowAd(12, 10);
    EXPECT_THAT(p.events, testing::IsEmpty());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("exceed 40 characters")));
}

// Each of the five game flags is read from the remote key of its own name, and only from it.
TEST_F(AnalyticsAndConfiguration, EachGameFlagIsReadFromTheKeyOfItsName) {
    const std::pair<const char*, bool Root::*> flags[] = {{"nextLevelLoading", &Root::nextLevelLoading},
                                                          {"tattooModuleCheck", &Root::tattooModuleCheck},
                                                          {"levelChangesCheck", &Root::levelChangesCheck},
                                                          {"tattooModuleSkipCheck", &Root::tattooModuleSkipCheck},
                                                          {"levelSelectionAd", &Root::levelSelectionAd}};
    // Each round starts a new game with one key set to true. With only levelSelectionAd sent, that
    // field must read true and the other four false, so a key read into the wrong field shows up.
    for (const auto& [key, set] : flags) {
        SCOPED_TRACE(key);
        BootToMap(Start({}, nlohmann::json{{key, true}}));
        const Root read = RemoteConfig::Flags();
        for (const auto& [other, field] : flags) EXPECT_EQ(read.*field, field == set) << other;
    }
}

/// A configuration service whose fetches and activations fail while told to, and which notes when it was asked.
class FlakyConfiguration : public platform::RemoteConfigService {
public:
    void ExpectTypes(platform::RemoteKeyTypes) override {}
    // Notes the time of each call, failing ones included, and answers in the next frame, so the
    // caller has returned before its callback runs.
    void Fetch(std::function<void(const platform::FetchResult&)> done) override {
        fetched.push_back(Time::RealNow());
        // The count drops on each call, even below zero: with 1 the first call fails and the later
        // ones succeed.
        const bool fails = failFetches-- > 0;
        NextFrame([done, fails] {
            done({.status = fails ? platform::FetchResult::Status::Failed : platform::FetchResult::Status::Succeeded});
        });
    }
    // A failed activation leaves the active values as they were; a successful one fills them
    // before the callback reports it.
    void Activate(std::function<void(bool)> done) override {
        const bool fails = failActivations-- > 0;
        if (!fails) active.byKey = {{"nextLevelLoading", true}, {"reward", std::int64_t{2}}};
        NextFrame([done, fails] { done(!fails); });
    }
    const platform::RemoteValues& Active() const override { return active; }
    void ListenForUpdates(std::function<void(const platform::RemoteUpdate&)>) override {}

    int failFetches = 0, failActivations = 0;
    std::vector<double> fetched;
    platform::RemoteValues active;
};

// The first fetch fails, the second succeeds but its activation fails, and the third succeeds in
// both: about 0, 60 and 120 seconds after the start of the service.
TEST_F(AnalyticsAndConfiguration, AFailedFetchOrActivationCountsForNothingAndIsTriedAgainAMinuteLater) {
    Player& p = Start();
    const auto service = std::make_shared<FlakyConfiguration>();
    service->failFetches = 1;
    service->failActivations = 1;
    Platform().remoteConfig = service;

    BootToMap(p);
    EXPECT_FALSE(RemoteConfig::Flags().nextLevelLoading);
    EXPECT_EQ(AdsManager::Instance->FirebaseRemoteConfigObject, nullptr);
    // Adapters are there without any configuration, and only once however many results arrive.
    EXPECT_EQ(AdsManager::Instance->gameObject().GetAll<MaxAdsProvider>().size(), 1u);

    p.Wait(61);
    EXPECT_EQ(Store::GetInt("FirebaseRemoteConfig"), 0) << "an activation that failed was taken for a success";
    EXPECT_EQ(AdsManager::Instance->FirebaseRemoteConfigObject, nullptr);

    // Brings the waits to 121 seconds, just past the third fetch.
    p.Wait(60);
    ASSERT_EQ(service->fetched.size(), 3u);
    EXPECT_NEAR(service->fetched[1] - service->fetched[0], 60, 0.5);
    EXPECT_NEAR(service->fetched[2] - service->fetched[1], 60, 0.5);
    EXPECT_EQ(Store::GetInt("FirebaseRemoteConfig"), 1);
    EXPECT_EQ(AdsManager::Instance->gameObject().GetAll<MaxAdsProvider>().size(), 1u);

    // The scene that is on keeps its flags; the next one reads the new ones.
    EXPECT_FALSE(RemoteConfig::Flags().nextLevelLoading);
    Scenes::Load(SceneNames::kMap);
    p.Wait(0.1f);
    EXPECT_TRUE(RemoteConfig::Flags().nextLevelLoading);
    p.Wait(120);
    EXPECT_EQ(service->fetched.size(), 3u) << "a success is not fetched again";
}

TEST_F(AnalyticsAndConfiguration, OfflineALaterRunPlaysOnTheConfigurationActivatedInAnEarlierOne) {
    // The local settings say Admob while the remote ones carry a reward of 2. Applovin after the
    // restart shows that the kept remote value overrides the local one.
    Player& p = Start(nlohmann::json{{"ads", {{"rewardedNetworkType", "Admob"}}}},
                      nlohmann::json{{"nextLevelLoading", true}, {"reward", 2}});
    BootToMap(p);
    ASSERT_EQ(Store::GetInt("FirebaseRemoteConfig"), 1);
    ASSERT_TRUE(RemoteConfig::Flags().nextLevelLoading);

    // The next run cannot fetch: the source is damaged.
    std::ofstream(p.options.remote) << "{ not json";
    Restart();
    BootToMap(p);
    EXPECT_TRUE(RemoteConfig::Flags().nextLevelLoading);
    EXPECT_EQ(AdsManager::Instance->rewardedNetworkType, AdsManager::NetworkType::Applovin);

    // Without one ever activated, nothing is taken for a configuration.
    Player& fresh =
        Start(nlohmann::json{{"ads", {{"rewardedNetworkType", "Admob"}}}}, nlohmann::json{{"nextLevelLoading", true}});
    // The temporary stream empties the file, writes and closes within this statement. It runs
    // before this game's first boot, so no fetch can have succeeded earlier.
    std::ofstream(fresh.options.remote) << "{ not json";
    BootToMap(fresh);
    EXPECT_FALSE(RemoteConfig::Flags().nextLevelLoading);
    EXPECT_EQ(AdsManager::Instance->FirebaseRemoteConfigObject, nullptr);
    EXPECT_EQ(AdsManager::Instance->rewardedNetworkType, AdsManager::NetworkType::Admob);
}

}  // namespace
