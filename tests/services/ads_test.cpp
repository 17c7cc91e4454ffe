/*
 * Plays the game with its services started and checks reward ads from the consent dialogue to the
 * grant, along with the remote keys that choose the networks and the notices for no ad or no
 * connection. Most tests start a game with settings and a remote configuration, go to the map and
 * act as a player would. The last two replace an ad network with a fake that records its load
 * requests, so that the order and the timing of retries can be compared. Where a test loops over
 * cases, it ends each game before starting the next.
 */
#include <fstream>

#include "frame/frame.h"
#include "platform/ad_networks.h"
#include "playtest/situations.h"
#include "playtest/steps.h"
#include "services/ads/ads_manager.h"
#include "services/serviced_game.h"

namespace {

using namespace playtest;
using Ads = ServicedGame;
using Json = nlohmann::json;

std::size_t CountNamed(std::string_view name) {
    // An object turns up once for each of its components, so the set keeps it from being counted
    // more than once. Inactive objects are left out.
    std::set<const GameObject*> found;
    for (const Component* component : detail::AllComponents()) {
        if (component->gameObject().name == name && component->gameObject().IsActive())
            found.insert(&component->gameObject());
    }
    return found.size();
}

// Tests wait on this from the first frames on, when the manager may not exist yet; that counts as
// not ready.
bool AdReady() { return AdsManager::Instance && AdsManager::Instance->CheckRewardIsAvailable(); }

/// Drags the knob of the age slider so far along its run.
void SlideAge(Player& player, float share) {
    const Handle<GameObject> run = player.WaitFor("Age slider");
    const Rect rect = run->LocalRect();
    // Turns a share of the run into a screen point at half its height. On a run from x = 0 to 200,
    // a share of 0.3 gives x = 60. The drag starts at share 0.
    const auto at = [&](float t) {
        return ScreenPointOf(*run, Vec3(Lerp(rect.min.x, rect.max.x, t), rect.Centre().y, 0));
    };
    player.PressAt(at(0));
    player.MoveTo(at(share));
    player.Release();
}

TEST_F(Ads, TheConsentGateOpensOnceAnswerAndLeadsToAReadyAdOnEitherNetwork) {
    for (const int network : {1, 2}) {
        SCOPED_TRACE(fmt::format("network {}", network));
        Player& p =
            Start(Json::object({{"ads", {{"userConsent", "ShowConsent"}}}}), Json::object({{"reward", network}}));
        p.WaitFor("Consent dialogue");
        // The dialogue stays over the scene switch, alone, and nothing of the networks starts behind it.
        p.WaitUntil("the map", IsOnMap);
        // Two more seconds on the map, so that a network started too early would have time to get
        // an ad ready and fail the check below.
        p.Wait(2);
        EXPECT_EQ(CountNamed("Consent dialogue"), 1u);
        EXPECT_FALSE(AdReady());
        // Consent stays unrecorded until Continue is pressed, while the login event goes out
        // without waiting for it.
        EXPECT_EQ(Store::GetInt("consent"), 0);
        EXPECT_THAT(p.events, testing::Contains("login"));

        // With no age the dialogue cannot be left.
        EXPECT_FALSE(Player::CanPress(FindObject("Continue")));
        SlideAge(p, 0.3f);
        p.Tap("Continue");
        p.WaitUntil("a ready ad", AdReady, 10);
        EXPECT_EQ(CountNamed("Consent dialogue"), 0u);
        EXPECT_EQ(Store::GetInt("consent"), 1);
        // The remote number is cast straight to the enumeration, so the test relies on 1 and 2
        // being the values of the two networks.
        EXPECT_EQ(AdsManager::Instance->rewardedNetworkType, AdsManager::NetworkType(network));

        // Once answered, it is not asked again.
        Restart();
        p.WaitUntil("a ready ad", AdReady, 10);
        EXPECT_EQ(CountNamed("Consent dialogue"), 0u);
        // Ends this game, so that the next round starts with one of its own.
        player.reset();
    }
}

TEST_F(Ads, OnEitherNetworkAnAdWatchedToTheEndGrantsOnceAndOneClosedEarlyGrantsNothing) {
    for (const int network : {1, 2}) {
        SCOPED_TRACE(fmt::format("network {}", network));
        Player& p = Start({}, Json::object({{"reward", network}}));
        BootToMap(p);
        int grants = 0;
        // Used twice in each round. The counter lives outside it, so it shows the grants of both
        // ads together.
        const auto watch = [&] {
            p.WaitUntil("a ready ad", AdReady, 10);
            AdsManager::Instance->ShowRewardAd([&grants](const std::string&) { ++grants; });
        };

        watch();
        // The card shields the game: a level button under it takes no press.
        const Handle<GameObject> level = FindObject("Level 1");
        ASSERT_TRUE(level);
        // The tap lands while the ad is playing, at the place of a level button. The missing
        // selection event below shows that the press did not get through.
        p.TapAt(ScreenPointOf(*level, {}));
        p.Wait(platform::StandInAd::kSeconds + 1);
        EXPECT_EQ(grants, 1);
        EXPECT_THAT(p.events, testing::Not(testing::Contains(testing::HasSubstr("Selection_Pressed"))));

        watch();
        p.Tap("Close ad");
        // Waits as long as the whole ad would have taken, so that a grant still due at its normal
        // end would be counted.
        p.Wait(platform::StandInAd::kSeconds + 1);
        EXPECT_EQ(grants, 1);
        EXPECT_FALSE(Platform().standInAd->IsPlaying());
        player.reset();
    }
}

TEST_F(Ads, TheRemoteRewardKeyChoosesANetworkOnlyWhenItNamesOne) {
    using enum AdsManager::NetworkType;
    // 0, 1 and 2 each name a choice, 0 being no network. 3 and -1 name none and keep the Admob of
    // the settings. The null value stands for a configuration without the key.
    const std::pair<Json, AdsManager::NetworkType> cases[] = {{0, None},  {1, Admob},  {2, Applovin},
                                                              {3, Admob}, {-1, Admob}, {Json(), Admob}};
    for (const auto& [reward, network] : cases) {
        SCOPED_TRACE(reward.dump());
        // The unrelated key keeps the configuration from being empty in the round where the reward
        // key is left out.
        Json remote = Json::object({{"nextLevelLoading", true}});
        if (!reward.is_null()) remote["reward"] = reward;
        Player& p = Start(Json::object({{"ads", {{"rewardedNetworkType", "Admob"}}}}), remote);
        BootToMap(p);
        ASSERT_NE(AdsManager::Instance->FirebaseRemoteConfigObject, nullptr);
        EXPECT_EQ(AdsManager::Instance->rewardedNetworkType, network);
        player.reset();
    }
}

// Each of the four format keys sets its own format's network, from the first configuration and from one that changes
// during play, and only when it names a network.
TEST_F(Ads, EachFormatKeyChoosesItsOwnNetworkFromTheFirstConfigurationAndFromAChange) {
    using enum AdsManager::NetworkType;
    using Member = AdsManager::NetworkType AdsManager::*;
    // Pairs each remote key with the field it should set. The pointers to members let one loop
    // read all the fields and pick out the one under test.
    const std::pair<const char*, Member> formats[] = {{"reward", &AdsManager::rewardedNetworkType},
                                                      {"banner", &AdsManager::bannerNetworkType},
                                                      {"interstitial", &AdsManager::interstitialNetworkType},
                                                      {"appOpen", &AdsManager::appOpenNetworkType}};
    for (const auto& [key, member] : formats) {
        SCOPED_TRACE(key);
        // Reads the fields in the order of the table, so an index into the result is also an index
        // into formats.
        const auto networks = [&formats](const AdsManager& ads) {
            std::vector<AdsManager::NetworkType> all;
            for (const auto& [other, field] : formats) all.push_back(ads.*field);
            return all;
        };
        Player& p = Start(Json::object({{"ads", {{"rewardedNetworkType", "Admob"}}}}), Json::object());
        BootToMap(p);
        // The baseline: the networks in force when the remote configuration names none.
        const std::vector<AdsManager::NetworkType> editor = networks(*AdsManager::Instance);
        player.reset();

        for (const auto& [value, network] : {std::pair{Json(2), Applovin}, {Json(0), None}, {Json(1), Admob}}) {
            SCOPED_TRACE(value.dump());
            Player& q =
                Start(Json::object({{"ads", {{"rewardedNetworkType", "Admob"}}}}), Json::object({{key, value}}));
            BootToMap(q);
            // Starts from the baseline and replaces one entry, so a key that also changed another
            // format's network would fail the comparison.
            std::vector<AdsManager::NetworkType> expected = editor;
            for (std::size_t i = 0; i < std::size(formats); ++i) {
                if (formats[i].second == member) expected[i] = network;
            }
            EXPECT_EQ(networks(*AdsManager::Instance), expected);

            // A change while the game runs: one that names no network keeps this one, one that names another takes it.
            std::ofstream(q.options.remote) << Json::object({{key, 7}}).dump();
            // The stream above is a temporary, so the file is closed and complete before the wait
            // begins. The wait gives the running game time to read it again; 7 names no network,
            // so nothing may change.
            q.Wait(61);
            EXPECT_EQ(networks(*AdsManager::Instance), expected);
            // Picks a network that differs from the present one in every round: Applovin gives way
            // to Admob, written as 1, while None and Admob give way to Applovin, written as 2.
            const auto other = network == Applovin ? Admob : Applovin;
            std::ofstream(q.options.remote) << Json::object({{key, other == Admob ? 1 : 2}}).dump();
            q.Wait(61);
            for (std::size_t i = 0; i < std::size(formats); ++i) {
                if (formats[i].second == member) expected[i] = other;
            }
            EXPECT_EQ(networks(*AdsManager::Instance), expected);
            player.reset();
        }
    }
}

TEST_F(Ads, WithNoAdToShowYesSaysSoAndTheGrantWaitsUntilAnAdIsWatched) {
    // A reward key of 0 chooses no network, so no ad becomes ready however long the test waits.
    Player& p = Start({}, Json::object({{"reward", 0}}));
    BootToMap(p);
    for (const char* button : {"Plus Button", "Free Coins", "Prompt Yes"}) p.Tap(button);
    p.WaitFor("Ads not available");
    // The notice must not pass for a watched ad: after six seconds there are still no coins, and
    // the prompt is still open.
    p.Wait(6);
    EXPECT_EQ(CoinManager::GetCoins(), 0);
    EXPECT_TRUE(IsPromptOpen());
    p.Tap("Close notice");
    EXPECT_FALSE(Player::CanPress(FindObject("Ads not available")));
    EXPECT_TRUE(IsPromptOpen());
    p.Tap("Prompt No");
    p.Wait(1);
    EXPECT_FALSE(IsPromptOpen());
    EXPECT_EQ(CoinManager::GetCoins(), 0);

    // Asked for an ad all the same, the manager says so for a second and a half and calls nothing back.
    bool answered = false;
    // Passed for all three callbacks, so whichever of them were called would set the flag.
    const auto answer = [&answered](const std::string&) { answered = true; };
    AdsManager::Instance->ShowRewardAd(answer, answer, answer);
    const double asked = Time::Now();
    p.WaitFor("No rewarded ad");
    p.WaitUntil("the notice to go", [] { return !FindObject("No rewarded ad"); });
    EXPECT_NEAR(Time::Now() - asked, 1.5, 0.05);
    EXPECT_FALSE(answered);
}

TEST_F(Ads, BackClosesTheNoticeThatNoAdIsReadyAndThenItsPrompt) {
    Player& p = Start({}, Json::object({{"reward", 0}}));
    BootToMap(p);
    for (const char* button : {"Plus Button", "Free Coins", "Prompt Yes"}) p.Tap(button);
    p.WaitFor("Ads not available");
    // Each press closes only what is on top: first the notice, then the prompt. The shop beneath
    // stays open, and neither press may reach the map and bring up its exit panel.
    p.PressKey(Key::Back);
    p.Wait(0.5f);
    EXPECT_FALSE(FindObject("Ads not available"));
    EXPECT_TRUE(IsPromptOpen());
    p.PressKey(Key::Back);
    p.Wait(0.5f);
    EXPECT_FALSE(IsPromptOpen());
    EXPECT_TRUE(FindObject("Coin Shop Popup"));
    EXPECT_FALSE(FindObject("Exit Panel"));
}

TEST_F(Ads, ALevelThatNeedsTheInternetSaysSoASecondInAndUntilTheConnectionIsBack) {
    // A panel that does not exist and one that is hidden both count as not showing.
    const auto offline = [](const Handle<GameObject>& panel) { return panel && panel->IsActive(); };
    for (const bool required : {false, true}) {
        SCOPED_TRACE(required ? "required" : "not required");
        Player& p = Start({}, Json::object({{"internetConnectivity", required}}));
        // Wraps the platform's own device and takes its place before the map is reached, so the
        // level sees the switched connection from its start.
        const auto device = std::make_shared<SwitchedConnection>(Platform().device);
        Platform().device = device;
        BootToMap(p);
        OpenLevel(p, 1);
        const Handle<GameObject> panel = FindObject("No internet");
        // The waits of 0.8 and 0.4 seconds lie on either side of the one-second mark: nothing may
        // show at 0.8, and the panel is due by 1.2.
        p.Wait(0.8f);
        EXPECT_FALSE(offline(panel));
        p.Wait(0.4f);
        // Looked up afresh, since the panel may not have existed when the level opened.
        EXPECT_EQ(offline(FindObject("No internet")), required);

        device->online = true;
        p.Wait(0.1f);
        EXPECT_FALSE(offline(FindObject("No internet")));
        player.reset();
    }
}

/// A first network whose listed units fail to load.
class FailingDirectNetwork : public platform::DirectAdNetwork {
public:
    struct Ad : platform::RewardedAd {
        bool shown = false;
        bool CanBeShown() const override { return !shown; }
        // The reward is given inside the call, and from then on the ad cannot be shown again.
        void Show(std::function<void()> rewardEarned) override {
            shown = true;
            rewardEarned();
        }
        std::string ResponseInformation() const override { return "fake"; }
    };

    void Start(Options, std::function<void(bool)> done) override {
        // Answers in the next frame, not inside the call, so the caller has returned before its
        // callback runs.
        NextFrame([done] { done(true); });
    }
    void LoadRewarded(const std::string& unit, platform::AdRequest, Loaded done) override {
        requested.push_back(unit);
        NextFrame([this, unit, done] {
            // The set is read when the answer is given, a frame after the request, so a change
            // made in between still counts for that request.
            if (failing.contains(unit)) return done(nullptr, "no fill");
            done(std::make_shared<Ad>(), std::nullopt);
        });
    }

    std::set<std::string> failing;
    std::vector<std::string> requested;
};

TEST_F(Ads, TheFirstNetworkTriesItsUnitsInTurnAndKeepsToTheOneThatServed) {
    Player& player =
        Start(Json::object({{"ads", {{"admobRewardedID", {"high", "middle", "low"}}}}}), Json::object({{"reward", 1}}));
    const auto network = std::make_shared<FailingDirectNetwork>();
    network->failing = {"high", "low"};
    // Put in place before the game is run on towards its first ad, so that the fake receives the
    // load requests.
    Platform().directAds = network;

    player.WaitUntil("a ready ad", AdReady, 10);
    // "high" fails and "middle" serves, so "low" is not asked.
    EXPECT_THAT(network->requested, testing::ElementsAre("high", "middle"));
    // After the reward, the next ad comes from the unit that served.
    int grants = 0;
    AdsManager::Instance->ShowRewardAd([&grants](const std::string&) { ++grants; });
    player.WaitUntil("the next ad", AdReady, 5);
    EXPECT_EQ(grants, 1);
    EXPECT_THAT(network->requested, testing::ElementsAre("high", "middle", "middle"));

    // When every unit fails the first is next in line, and nothing more is asked for.
    network->failing = {"high", "middle", "low"};
    // The ad already loaded from "middle" can still be shown and makes the second grant. The load
    // after it tries "middle" again, then "low", and stops at the end of the list without going
    // round to "high".
    AdsManager::Instance->ShowRewardAd([&grants](const std::string&) { ++grants; });
    // Long enough for a retry to show up in the list of requests, which must not grow beyond the
    // two failures.
    player.Wait(10);
    EXPECT_EQ(grants, 2);
    EXPECT_THAT(network->requested, testing::ElementsAre("high", "middle", "middle", "middle", "low"));
    EXPECT_FALSE(AdReady());
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("failed to load")));
}

/// A second network that fails to load while told to, and notes when it was asked.
class FailingMediationNetwork : public platform::MediationAdNetwork {
public:
    void Start(const std::string&, std::function<void()> started) override { NextFrame(std::move(started)); }
    void LoadRewarded(const std::string&) override {
        asked.push_back(Time::Now());
        // The outcome is fixed when the load is asked for, so changing the flag afterwards affects
        // only later loads.
        NextFrame([this, fails = failing] {
            if (fails) return platform::Notify(rewarded.loadFailed, "NoFill");
            ready = true;
            platform::Notify(rewarded.loaded);
        });
    }
    bool IsRewardedReady(const std::string&) const override { return ready; }
    void ShowRewarded(const std::string&) override {
        // The ad is used up at once, while the reward and then the closing are told a frame later.
        // After that, only another load makes an ad ready.
        ready = false;
        NextFrame([this] {
            platform::Notify(rewarded.rewardReceived);
            platform::Notify(rewarded.hidden);
        });
    }
    std::string CountryCode() const override { return "XX"; }
    void ShowDebugger() override {}

    bool failing = true, ready = false;
    std::vector<double> asked;
};

std::vector<long> WaitsBetween(const std::vector<double>& times) {
    std::vector<long> waits;
    // Gives one wait fewer than there are times, and none for an empty list or a single time.
    // Rounding to whole seconds absorbs the frames between a failure and the next request.
    for (std::size_t i = 1; i < times.size(); ++i) waits.push_back(std::lround(times[i] - times[i - 1]));
    return waits;
}

TEST_F(Ads, TheSecondNetworkWaitsTwiceAsLongAfterEachFailedLoadUpToAMinuteAndAgainAfterASuccess) {
    Player& player = Start({}, Json::object({{"reward", 2}}));
    const auto network = std::make_shared<FailingMediationNetwork>();
    Platform().mediationAds = network;

    // Eight loads have seven waits between them, 190 seconds in all, which fits within the 200
    // allowed.
    player.WaitUntil(
        "eight loads", [&] { return network->asked.size() == 8; }, 200);
    // The wait doubles from 2 seconds and stops growing at 64.
    EXPECT_THAT(WaitsBetween(network->asked), testing::ElementsAre(2, 4, 8, 16, 32, 64, 64));

    network->failing = false;
    // The eighth load has failed too, so another wait of 64 seconds comes before the load that
    // succeeds; 70 leaves room for it.
    player.WaitUntil("a ready ad", AdReady, 70);
    network->failing = true;
    AdsManager::Instance->ShowRewardAd({});
    player.WaitUntil(
        "two more loads", [&] { return network->asked.size() == 11; }, 10);
    // The load at index 8 succeeded, the one at 9 followed the shown ad and failed, and the one at
    // 10 is its retry. A wait of 2 seconds, not 64, shows that the success started the count
    // afresh.
    EXPECT_EQ(std::lround(network->asked[10] - network->asked[9]), 2);
}

}  // namespace
