/*
 * Boots the whole game on one faulty settings file after another and checks that each costs a
 * single logged line while the game comes out as on the shipped file. BootOn turns a run into one
 * line of text, with the time the map came and the values built from the settings, so that two
 * runs compare as strings. The shipped file gives the reference line that the cases must then
 * reproduce.
 */
#include <fmt/format.h>

#include <fstream>

#include "engine/runtime.h"
#include "frame/popups/setting_panel.h"
#include "playtest/steps.h"
#include "services/ads/ads_manager.h"
#include "services/ads/cross_promotion/cross_promotion_manager.h"
#include "services/remoteconfig/remote_config_manager.h"
#include "services/serviced_game.h"

namespace {

using namespace playtest;

/// The game started on a settings file of the test's own.
class BrokenSettings : public ServicedGame {
protected:
    /// Boots to the map on `text` as settings.json, or on no such file at all, and says what was built from it and
    /// when the map came.
    std::string BootOn(const std::optional<std::string>& text) {
        // Start puts the shipped settings on the platform; they are replaced below, before
        // BootToMap makes the first move.
        Player& p = Start();
        const auto file = folder / "settings.json";
        // The folder outlives a single boot, so the file of the boot before has to go, or the case
        // without a file would read it.
        std::filesystem::remove(file);
        if (text) std::ofstream(file) << *text;
        Platform().settings = platform::Settings::Load(file);
        BootToMap(p);
        const AdsManager& ads = *AdsManager::Instance;
        const CrossPromotionManager& promotion = *CrossPromotionManager::Instance;
        const SettingPanel& panel = *SettingPanel::instance;
        // The time is part of the text, so a wait that a bad value lengthened or shortened by a
        // hundredth of a second or more shows up as a difference.
        return fmt::format(
            "map at {:.2f} s; ads {} {} {} {} {} {} [{}] {} {} {} {} {} {}; promotion {} {}; links {} {} {}",
            Time::Now(), int(ads.accountName), int(ads.splashSceneSwitch), ads.splashSceneSwitchTime,
            int(ads.userConsent), int(ads.rewardedNetworkType), int(ads.admobAdPlacement),
            fmt::join(ads.admobRewardedID, " "), ads.enableAdmobTestAds, ads.maxSdkKey, ads.rewardedAdUnitId,
            ads.enableApplovinTestAds, ads.privacyPolicyLink, ads.termOfUseLink, promotion._plistLink,
            promotion._accountName, panel.storeAddress, panel.moreGamesLink, panel.privacyPolicyLink);
    }

    ScratchFolder folder;
};

TEST_F(BrokenSettings, EachFaultIsOneLineAndTheGamePlaysAsOnTheShippedFile) {
    const auto shipped = nlohmann::json::parse(std::ifstream(DefaultAssetFolder() / "settings.json"));
    const std::string asShipped = BootOn(shipped.dump());
    ASSERT_THAT(TakeWarnings(), testing::IsEmpty());
    // These are the account, the switch and its time as numbers. Pinning them keeps the comparison
    // from passing on two runs that are wrong in the same way.
    ASSERT_THAT(asShipped, testing::HasSubstr("; ads 0 0 1 "));

    // Merges the patch into a copy, so the cases do not add up. A null in the patch deletes its
    // key, and a value that is not an object replaces what stood there.
    const auto changed = [&shipped](const nlohmann::json& patch) {
        nlohmann::json settings = shipped;
        settings.merge_patch(patch);
        return std::optional(settings.dump());
    };
    const auto ads = [&changed](const char* key, const nlohmann::json& value) {
        return changed({{"ads", {{key, value}}}});
    };
    struct Case {
        const char* what;
        std::optional<std::string> text;
        const char* named;
        bool error;
    };
    // The cases that spoil the file as a whole must be logged as an error that names the file;
    // those that spoil a key must be logged as a warning that names its path.
    const Case cases[] = {
        {"malformed", R"({"ads": {"accountName": )", "settings.json", true},
        {"empty", "", "settings.json", true},
        {"an array", "[1, 2]", "settings.json", true},
        {"deleted", std::nullopt, "settings.json", true},
        {"no keys", "{}", "ads/splashSceneSwitchTime", false},
        {"ads not an object", changed({{"ads", {1, 2}}}), "ads/splashSceneSwitch", false},
        {"a key left out", changed({{"ads", {{"splashSceneSwitch", nullptr}}}}), "ads/splashSceneSwitch", false},
        {"the switch off", ads("splashSceneSwitch", "Disable"), "ads/splashSceneSwitch", false},
        {"the switch as a number", ads("splashSceneSwitch", 0), "ads/splashSceneSwitch", false},
        {"the longest wait", ads("splashSceneSwitchTime", 2147483647), "ads/splashSceneSwitchTime", false},
        {"too large for any int", ads("splashSceneSwitchTime", 1e300), "ads/splashSceneSwitchTime", false},
        {"a negative wait", ads("splashSceneSwitchTime", -1), "ads/splashSceneSwitchTime", false},
        {"a fraction", ads("splashSceneSwitchTime", 0.5), "ads/splashSceneSwitchTime", false},
        {"an unknown account", ads("accountName", "Elsewhere"), "ads/accountName", false},
        {"text for a list", ads("admobRewardedID", "example.com/one"), "ads/admobRewardedID", false},
        {"a number for a link", changed({{"links", {{"store", 7}}}}), "links/store", false},
    };
    for (const Case& broken : cases) {
        SCOPED_TRACE(broken.what);
        EXPECT_EQ(BootOn(broken.text), asShipped);
        const auto said = TakeWarnings();
        // An error counts among the warnings too, so the one line is expected here whichever level
        // it has.
        ASSERT_EQ(said.size(), 1u) << testing::PrintToString(said);
        EXPECT_THAT(said[0], testing::HasSubstr(broken.named));
        // Taking the errors also empties their list, which would otherwise fail the test when the
        // fixture is destroyed.
        EXPECT_EQ(TakeErrors().size(), broken.error ? 1u : 0u);
    }
}

}  // namespace
