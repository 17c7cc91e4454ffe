/*
 * Tests the house ads against a loopback server: how their list is fetched and parsed, how its
 * pictures are cached, and how one is shown and closed. A test serves what it needs, calls
 * `LoadDataFileFromServer`, and runs frames until the pictures are ready or the tries are used up.
 * The fixture holds each frame back until open requests are answered, and the request counts
 * expected after a given wait rest on that.
 */
#include <fstream>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/runtime.h"
#include "playtest/steps.h"
#include "services/ads/cross_promotion/cross_promotion_manager.h"
#include "services/serviced_game.h"
#include "support/loopback_server.h"

namespace {

using namespace playtest;

/// The real HTTP client, whose answers the game sees in the frame after the one that asked: the player's frames pass
/// far faster than the real time that a request takes, and the retries are counted in the game's time.
class PromptNetwork : public platform::HttpClient {
public:
    explicit PromptNetwork(std::shared_ptr<platform::HttpClient> client) : _client(std::move(client)) {}

    void Get(platform::HttpRequest request, std::function<void(const platform::HttpResponse&)> done) override {
        ++outstanding;
        _client->Get(std::move(request), [this, done](const platform::HttpResponse& answer) {
            // Counted down before the answer is passed on, so the count is already right if `done`
            // sends another request.
            --outstanding;
            done(answer);
        });
    }

    int outstanding = 0;

private:
    void Advance(float seconds) override { _client->Pump(seconds); }

    std::shared_ptr<platform::HttpClient> _client;
};

/// The house ads, started as nothing in the game starts them, against a server on this machine.
class CrossPromotion : public ServicedGame {
protected:
    CrossPromotion() {
        Start();
        const auto network = std::make_shared<PromptNetwork>(Platform().http);
        Platform().http = network;
        player->frameRunner = [network](Game& game, double seconds) {
            // Up to 5000 sleeps of a millisecond, at least five seconds in all, and then the frame
            // runs anyway, so an answer that never comes cannot hang the test.
            for (int waits = 0; network->outstanding > 0 && waits < 5000; ++waits) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                // Zero seconds: answers are delivered without moving the game's time on.
                platform::Current().Pump(0);
            }
            game.Step(seconds);
        };
        BootToMap(*player);
        promotion()._plistLink = server.Address("/list.json");
    }

    static CrossPromotionManager& promotion() { return *CrossPromotionManager::Instance; }

    static std::string Picture() {
        std::ifstream file(DefaultAssetFolder() / "art/kit/ui/white.png", std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    /// A list of full-screen pictures, one for each app: its identifier and the path of its picture on the server.
    std::string List(const std::vector<std::pair<std::string, std::string>>& apps) const {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [id, path] : apps) {
            // Only a path on the server gets its address; a file address goes into the list
            // unchanged.
            const std::string address = path.starts_with("/") ? server.Address(path) : path;
            list.push_back({{"bundleID", id}, {"portraitImagePath", address}, {"landscapeImagePath", address}});
        }
        return nlohmann::json{{"interstitialGamesList", {{"interstitialDataList", list}}}}.dump();
    }
    std::filesystem::path Cache() const { return data / "CrossPromotionData" / "PamperParlour"; }

    LoopbackServer server;
};

// Nothing is served under the list's path, so each request fails. The tries fall at about 0, 2, 4
// seconds and so on: nine by second 16, the tenth at 18, and none after it.
TEST_F(CrossPromotion, AListThatCannotBeHadIsAskedForTenTimesTwoSecondsApart) {
    promotion().LoadDataFileFromServer();
    player->Wait(17);
    EXPECT_EQ(server.Requests("/list.json"), 9);
    player->Wait(20);
    EXPECT_EQ(server.Requests("/list.json"), 10);
    EXPECT_FALSE(promotion().IsCrossPromotionInterstitialIsLoaded());
}

// Pictures are fetched one after another in the order of the list, so the good one is not asked
// for until the broken one has used up its tries, at about 18 seconds.
TEST_F(CrossPromotion, ABrokenPictureIsTriedTenTimesAndSkippedAndTheRestAreCached) {
    server.Serve("/broken.png", "not a picture");
    server.Serve("/good.png", Picture());
    server.Serve("/list.json", List({{"com.example.broken", "/broken.png"},
                                     {"com.example.local", "file:///etc/hostname"},
                                     {"com.example.good", "/good.png"}}));
    promotion().LoadDataFileFromServer();
    player->Wait(17);
    EXPECT_EQ(server.Requests("/broken.png"), 9);
    EXPECT_EQ(server.Requests("/good.png"), 0);
    // The file address must be passed over without retries: nine more pauses of two seconds would
    // run past this limit.
    player->WaitUntil(
        "the pictures", [&] { return promotion().IsCrossPromotionInterstitialIsLoaded(); }, 10);
    EXPECT_EQ(server.Requests("/broken.png"), 10);
    EXPECT_THAT(promotion().interstitialStoreID, testing::ElementsAre("com.example.good"));
    EXPECT_TRUE(std::filesystem::exists(Cache() / "CommonLink.save"));
    // The number in the name is the picture's place in the list, counted from 0 with skipped
    // entries included. The good picture is third, hence 2.
    EXPECT_TRUE(std::filesystem::exists(Cache() / "Interstitial2.png"));
    EXPECT_FALSE(std::filesystem::exists(Cache() / "Interstitial0.png"));
}

TEST_F(CrossPromotion, AListThatNamesThisGameNeverPromotesItNorFetchesItsPicture) {
    server.Serve("/self.png", Picture());
    server.Serve("/good.png", Picture());
    const std::string self = platform::Current().device->ApplicationId();
    ASSERT_FALSE(self.empty());
    // The game's own entry stands both before and after the other one, so it has to be dropped
    // wherever it comes. Its picture is served, so a fetch would succeed and be counted.
    server.Serve("/list.json", List({{self, "/self.png"}, {"com.example.good", "/good.png"}, {self, "/self.png"}}));
    promotion().LoadDataFileFromServer();
    player->WaitUntil(
        "the pictures", [&] { return promotion().IsCrossPromotionInterstitialIsLoaded(); }, 10);
    EXPECT_EQ(server.Requests("/self.png"), 0);
    EXPECT_THAT(promotion().interstitialStoreID, testing::ElementsAre("com.example.good"));
    ASSERT_TRUE(promotion().ShowCrossPromotionInterstitialAD({}));
    player->Tap("Promoted picture");
    EXPECT_THAT(player->links, testing::ElementsAre(testing::HasSubstr("id=com.example.good")));
}

// A list that arrives but yields no picture is not enough: showing returns false and makes no
// object.
TEST_F(CrossPromotion, WithNoPictureNothingIsReadyToShow) {
    server.Serve("/list.json", List({{"com.example.local", "file:///etc/hostname"}}));
    promotion().LoadDataFileFromServer();
    player->Wait(5);
    EXPECT_FALSE(promotion().IsCrossPromotionInterstitialIsLoaded());
    EXPECT_FALSE(promotion().ShowCrossPromotionInterstitialAD({}));
    EXPECT_FALSE(FindObject("Promotion"));
}

TEST_F(CrossPromotion, APressOpensTheEscapedStorePageAndGivesTheSoundBack) {
    server.Serve("/good.png", Picture());
    // A bare & would end the id in the store link and start another parameter, so it must go out
    // as %26, and = as %3D.
    server.Serve("/list.json", List({{"com.example.a&b=c", "/good.png"}}));
    promotion().LoadDataFileFromServer();
    player->WaitUntil(
        "the picture", [&] { return promotion().IsCrossPromotionInterstitialIsLoaded(); }, 10);

    std::vector<std::pair<Handle<AudioSource>, float>> volumes;
    for (const Component* component : detail::AllComponents()) {
        if (const auto* source = dynamic_cast<const AudioSource*>(component))
            volumes.emplace_back(const_cast<AudioSource&>(*source), source->volume);
    }
    // With no source at all, the volume loops below would check nothing and pass.
    ASSERT_THAT(volumes, testing::Not(testing::IsEmpty()));

    int completions = 0;
    ASSERT_TRUE(promotion().ShowCrossPromotionInterstitialAD([&](const std::string&) { ++completions; }));
    for (const auto& [source, volume] : volumes) EXPECT_EQ(source->volume, 0);
    player->Tap("Promoted picture");
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(player->links, testing::ElementsAre(testing::HasSubstr("id=com.example.a%26b%3Dc")));
    for (const auto& [source, volume] : volumes) EXPECT_EQ(source->volume, volume);
}

TEST_F(CrossPromotion, BackClosesThePictureAsItsCloseButtonDoes) {
    server.Serve("/good.png", Picture());
    server.Serve("/list.json", List({{"com.example.good", "/good.png"}}));
    promotion().LoadDataFileFromServer();
    player->WaitUntil(
        "the picture", [&] { return promotion().IsCrossPromotionInterstitialIsLoaded(); }, 10);
    int completions = 0;
    ASSERT_TRUE(promotion().ShowCrossPromotionInterstitialAD([&](const std::string&) { ++completions; }));
    // Closing by key still completes the ad, exactly once, but opens no store page.
    player->PressKey(Key::Back);
    EXPECT_FALSE(FindObject("Promotion"));
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(player->links, testing::IsEmpty());
}

// The sizes lie at the edge of 2560 by 1440. The first is one too long though it holds only 2561
// pixels, the second is 1441 on its shorter side, and the third fits exactly.
TEST_F(CrossPromotion, APictureLargerThanAPhonesScreenIsNotDecoded) {
    const auto png = [](int width, int height) {
        const auto bytes = Texture::Create(width, height, Color::White())->EncodePng();
        return std::string(bytes.begin(), bytes.end());
    };
    server.Serve("/wide.png", png(2561, 1));
    server.Serve("/huge.png", png(1441, 2560));
    server.Serve("/fit.png", png(2560, 1440));
    server.Serve(
        "/list.json",
        List({{"com.example.wide", "/wide.png"}, {"com.example.huge", "/huge.png"}, {"com.example.fit", "/fit.png"}}));
    promotion().LoadDataFileFromServer();
    // The two refused pictures take nine pauses of two seconds each, about 36 seconds together,
    // before the third is reached.
    player->WaitUntil(
        "the pictures", [&] { return promotion().IsCrossPromotionInterstitialIsLoaded(); }, 60);
    EXPECT_THAT(promotion().interstitialStoreID, testing::ElementsAre("com.example.fit"));
    EXPECT_EQ(server.Requests("/huge.png"), 10);
}

TEST(CrossPromotionList, ANumberOutOfRangeRefusesTheListAndALongListIsCutShort) {
    const auto refresh = [](const std::string& seconds) {
        return R"({"bannerGamesList": {"bannerRefreshTime": )" + seconds + "}}";
    };
    // Both ends of the range from 1 to 3600 are allowed, and 10.0 counts as a whole number.
    for (const char* seconds : {"1", "3600", "10.0"})
        EXPECT_NO_THROW(CrossPromotionData::Parse(refresh(seconds))) << seconds;
    // 2147483648 is one more than a 32-bit int holds, 0 and 3601 lie just outside the range, and
    // 2.5 is not whole. A quoted number is refused, not converted.
    for (const char* seconds : {"1e300", "2147483648", "-1", "0", "3601", "2.5", "\"10\"", "null"}) {
        EXPECT_THROW(CrossPromotionData::Parse(refresh(seconds)), std::exception) << seconds;
    }

    nlohmann::json apps = nlohmann::json::array();
    for (int app = 0; app < 25; ++app) apps.push_back({{"bundleID", fmt::format("com.example.app{}", app)}});
    const auto data = CrossPromotionData::Parse(nlohmann::json{
        {"interstitialGamesList", {{"interstitialDataList", apps}}},
        {"bannerGamesList",
         {{"bannerDataList", apps}}}}.dump());
    // The cut keeps the head of the list in order, so the last entry left is the one numbered
    // kMostApps - 1.
    for (const auto* list : {&data.interstitialGamesList.interstitialDataList, &data.bannerGamesList.bannerDataList}) {
        ASSERT_EQ(list->size(), CrossPromotionData::kMostApps);
        EXPECT_EQ(list->back().bundleID, fmt::format("com.example.app{}", CrossPromotionData::kMostApps - 1));
    }
}

}  // namespace
