/*
 * Runs the desktop platform on a scratch folder and checks what it reads, keeps, reports and
 * refuses: remote configuration, analytics, links, installed apps, settings and date texts. A test
 * writes its files, launches the platform, and then drives it by pumping, since answers arrive
 * through callbacks. Launch has to come before Fetch, Activate and Number, which all use the
 * platform it makes. Launching again on the same folder stands for the next run of the game.
 */
#include "platform/desktop/desktop_platform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"

#include "platform/desktop/analytics_file.h"
#include "platform/files.h"
#include "platform/links.h"
#include "support/loopback_server.h"
#include "support/scratch_folder.h"

namespace platform {
namespace {

using Texts = std::vector<std::string>;

class DesktopPlatformTest : public testing::Test {
protected:
    // The new platform is built before the assignment destroys the old one. Both use the same
    // folder, so what the first run left in the data folder is there for the second.
    void Launch(const std::string& settings = "{}", const std::filesystem::path& replacement = {}) {
        ReplaceFile(folder / "settings.json", settings);
        run = MakeDesktopPlatform({.assetFolder = folder.Path(),
                                   .dataFolder = folder / "data",
                                   .remoteConfigFile = replacement,
                                   .browser = [this](const std::string& address) { opened.push_back(address); },
                                   .onAnalyticsEvent = {}});
        // Fixes the types that the bad configurations are measured against: a "flag" of 1 or a
        // "number" of "1" is of the wrong type.
        run->remoteConfig->ExpectTypes({.flags = {"flag"}, .numbers = {"number"}});
    }

    void Publish(const std::string& json) { ReplaceFile(folder / "remote-config.json", json); }

    // Pumps without advancing time until the answer comes. The callback writes to a local, so the
    // method must not return earlier.
    bool Fetch() {
        std::optional<FetchResult> result;
        run->remoteConfig->Fetch([&](const FetchResult& answer) { result = answer; });
        while (!result) run->Pump(0);
        return result->status == FetchResult::Status::Succeeded;
    }

    // Looks at the answer after one pump, so false means either a refusal or no answer yet.
    bool Activate() {
        bool activated = false;
        run->remoteConfig->Activate([&](bool answer) { activated = answer; });
        run->Pump(0);
        return activated;
    }

    std::optional<std::int64_t> Number() const { return run->remoteConfig->Active().Number("number"); }

    ScratchFolder folder;
    Texts opened;
    std::unique_ptr<Platform> run;
};

TEST_F(DesktopPlatformTest, FetchedValuesApplyOnceActivatedAndAreKeptForTheNextRun) {
    Publish(R"({"number": 2, "flag": true, "note": "keys of other types may be for other builds"})");
    Launch();
    ASSERT_TRUE(Fetch());
    // A fetch alone changes nothing that the game reads; the values come into force with the
    // activation.
    EXPECT_EQ(Number(), std::nullopt);
    ASSERT_TRUE(Activate());
    EXPECT_EQ(Number(), 2);

    // Nothing is fetched in this run, so the 2 can come only from what the last run kept in the
    // data folder.
    Launch();
    EXPECT_EQ(Number(), 2);
    EXPECT_EQ(run->remoteConfig->Active().Flag("flag"), true);

    // A kept file that cannot be parsed counts as no values at all, and the launch still succeeds.
    ReplaceFile(folder / "data/active-remote-config.json", "{broken");
    Launch();
    EXPECT_EQ(Number(), std::nullopt);
}

TEST_F(DesktopPlatformTest, WithoutAWritableDataFolderFetchedValuesStillApplyForTheRun) {
    Publish(R"({"number": 2})");
    // A plain file takes the folder's name, so nothing can be kept on disk and the values have to
    // live in memory.
    ReplaceFile(folder / "data", "a file where the folder should be");
    Launch();
    ASSERT_TRUE(Fetch());
    ASSERT_TRUE(Activate());
    EXPECT_EQ(Number(), 2);
}

TEST_F(DesktopPlatformTest, ABadConfigurationFailsTheFetchAndLeavesTheValues) {
    Publish(R"({"number": 2})");
    Launch();
    ASSERT_TRUE(Fetch() && Activate());

    // In turn: empty, cut short, not an object, a string for a number, a fraction, a mistyped flag
    // beside a good number, a valid object padded to 70,013 bytes, and arrays nested 20,000 deep.
    // Those with a readable number say 1, so taking any part of them would show against the 2 in
    // force.
    for (const auto& bad : Texts{"", R"({"number": 1)", "[1]", R"({"number": "1"})", R"({"number": 1.5})",
                                 R"({"number": 1, "flag": 1})", R"({"number": 1})" + std::string(70'000, ' '),
                                 R"({"deep":)" + std::string(20'000, '[') + std::string(20'000, ']') + "}"}) {
        Publish(bad);
        EXPECT_FALSE(Fetch()) << bad.substr(0, 40);
        // Activated in spite of the failure, to show that nothing of the refused text was left
        // waiting to be applied.
        Activate();
        EXPECT_EQ(Number(), 2) << bad.substr(0, 40);
    }
}

TEST_F(DesktopPlatformTest, AFaultThatStaysIsToldOnceAndEachNewOneAgain) {
    Texts lines;
    Log::Listen([&](Log::Level level, std::string_view line) {
        if (level >= Log::Level::Warning) lines.emplace_back(line);
    });
    Launch(R"({"remoteConfig": {"pollSeconds": 5}})");
    // Drops whatever the launch itself logged, so the counts below start from zero.
    lines.clear();
    // The counts are running totals. The first fault gives one line for its three reads, the
    // mistyped value makes two, and publishing it again adds none. The cut-short text then differs
    // from the last fault and makes three. The good text adds none but ends that fault, so the
    // same one afterwards is told again, making four.
    const std::string missing = R"({"number": 1)", mistyped = R"({"number": "1"})", good = R"({"number": 1})";
    // Each is read a few times, as every poll reads it again.
    const std::vector<std::pair<std::string, std::size_t>> steps{{missing, 1}, {mistyped, 2}, {mistyped, 2},
                                                                 {missing, 3}, {good, 3},     {missing, 4}};
    for (const auto& [published, told] : steps) {
        Publish(published);
        for (int read = 0; read < 3; ++read) Fetch();
        EXPECT_EQ(lines.size(), told) << published << "\n" << testing::PrintToString(lines);
    }
    // The listener refers to a local list, so it has to go before the test returns.
    Log::Listen({});
}

TEST_F(DesktopPlatformTest, TheAddressOutranksTheShippedFileAndAReplacementOutranksBoth) {
    LoopbackServer server;
    const auto settings = R"({"remoteConfig": {"address": ")" + server.Address("/config") + R"("}})";
    Publish(R"({"number": 1})");
    ReplaceFile(folder / "replacement.json", R"({"number": 3})");

    Launch(settings);
    // The server has nothing at this path yet. The fetch fails although the shipped file is valid,
    // so a configured address does not fall back to that file.
    EXPECT_FALSE(Fetch());
    server.Serve("/config", R"({"number": 2})");
    ASSERT_TRUE(Fetch() && Activate());
    EXPECT_EQ(Number(), 2);

    // The server still answers with 2 and the shipped file still says 1, so a 3 can come only from
    // the replacement.
    Launch(settings, folder / "replacement.json");
    ASSERT_TRUE(Fetch() && Activate());
    EXPECT_EQ(Number(), 3);
}

TEST_F(DesktopPlatformTest, OnlyAChangedConfigurationIsALiveUpdate) {
    Publish(R"({"number": 1, "same": true, "gone": true})");
    Launch(R"({"remoteConfig": {"pollSeconds": 5}})");
    ASSERT_TRUE(Fetch() && Activate());
    std::vector<Texts> updates;
    run->remoteConfig->ListenForUpdates([&](const RemoteUpdate& update) { updates.push_back(update.updatedKeys); });
    // The first pump passes the whole poll interval of five seconds, and the second lets the
    // outcome arrive without more time passing.
    const auto poll = [&] {
        run->Pump(5);
        run->Pump(0);
    };

    poll();
    EXPECT_TRUE(updates.empty());

    Publish(R"({"number": 2, "same": true, "new": true})");
    poll();
    // One update names the key removed, the key added and the key changed, in alphabetical order.
    // "same" kept its value and is left out.
    EXPECT_EQ(updates, (std::vector<Texts>{{"gone", "new", "number"}}));
}

TEST_F(DesktopPlatformTest, AFullAnalyticsFileIsRotatedWithoutLosingALine) {
    const auto file = folder / "data/analytics.jsonl";
    // Leaves 50 bytes of room. The text of "fits" up to its time value takes 23 characters, while
    // that of "spills" takes 54, so the second line cannot go into this file whatever the time is.
    const std::string nearlyFull(AnalyticsFile::kMaxBytes - 50, '\n');
    ReplaceFile(file, nearlyFull);
    Launch();

    // Logged before collection is enabled, so it must leave no trace: the first text after the
    // filler has to be "fits".
    run->analytics->LogEvent("too_early", {});
    run->analytics->EnableCollection();
    run->analytics->LogEvent("fits", {});
    run->analytics->LogEvent("spills", {{"key", "value"}});

    const auto older = ReadFile(folder / "data/analytics.jsonl.1", AnalyticsFile::kMaxBytes);
    EXPECT_TRUE(older.substr(nearlyFull.size()).starts_with(R"({"event":"fits","time":)"));
    EXPECT_TRUE(ReadFile(file, 100).starts_with(R"({"event":"spills","parameters":{"key":"value"},"time":)"));
}

TEST_F(DesktopPlatformTest, StoreLinksOpenOnTheWebAndOtherSchemesNotAtAll) {
    Launch(R"({"links": {"store": "https://store.example.com"}})");

    // The store link becomes a web address with its identifier escaped, so that "&" and "#" do not
    // end the identifier early. The file address and the text that looks like a command-line
    // option are dropped, and the plain web address passes unchanged.
    for (const auto& link : Texts{StoreLink("a.b&x=1 #"), "file:///etc/passwd", "--help", "https://example.com"}) {
        run->device->OpenLink(link);
    }

    EXPECT_EQ(opened,
              (Texts{"https://store.example.com/store/apps/details?id=a.b%26x%3D1%20%23", "https://example.com"}));
}

TEST_F(DesktopPlatformTest, AnAppIsInstalledWhenItHasALauncherEntry) {
    Launch();
    ReplaceFile(folder / "applications/com.example.here.desktop", "");
    // This entry lies one level above the applications folder, where "../outside" would lead. The
    // file exists, so the expected false shows that a name cannot step out of the folder.
    ReplaceFile(folder / "outside.desktop", "");
    setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);

    EXPECT_TRUE(run->device->IsAppInstalled("com.example.here"));
    EXPECT_FALSE(run->device->IsAppInstalled("com.example.absent"));
    EXPECT_FALSE(run->device->IsAppInstalled("../outside"));
    // The environment belongs to the whole process, so the variable would otherwise reach later
    // tests.
    unsetenv("XDG_DATA_HOME");
}

TEST(SettingsTest, AMissingMistypedOrOutOfRangeValueKeepsTheDefaultAndIsLoggedOnce) {
    enum class Size { Small, Large };
    std::vector<std::string> said;
    Log::Listen([&said](Log::Level level, std::string_view line) {
        if (level >= Log::Level::Warning) said.emplace_back(line);
    });
    // "big" is one more than a 32-bit int can hold, "whole" is written as a fraction but has an
    // integer value, and "flat" is a number where "flat/none" needs an object.
    const Settings settings(R"({"a": {"good": 3, "text": "3", "size": "Large", "odd": "Huge", "huge": 1e300,
                                      "big": 2147483648, "whole": 4.0, "low": -1}, "flat": 1})");
    for (const auto& [key, expected] : {std::pair{"a/good", 3},
                                        {"a/text", 9},
                                        {"a/none", 9},
                                        {"flat/none", 9},
                                        {"a/huge", 9},
                                        {"a/big", 9},
                                        {"a/whole", 4},
                                        {"a/low", 9},
                                        {"a/text", 9}}) {
        // Starts at 9, which lies within the allowed 0 to 100 and is not in the settings, so a 9
        // afterwards means that the read left the value alone.
        int value = 9;
        settings.Read(key, value, 0, 100);
        EXPECT_EQ(value, expected) << key;
    }
    Size size = Size::Small;
    // The names stand in the order of the enumerators, so "Large", at index 1, gives Size::Large.
    // The unknown "Huge" that follows has to leave that result in place.
    settings.Read("a/size", size, {"Small", "Large"});
    settings.Read("a/odd", size, {"Small", "Large"});
    EXPECT_EQ(size, Size::Large);
    // The five lines are for "text", "huge", "big", "low" and "odd". The absent "a/none" and
    // "flat/none" count as no fault and add none.
    Log::Listen({});
    // Each unusable value once, though "a/text" was read twice.
    EXPECT_EQ(said.size(), 5u) << testing::PrintToString(said);
}

TEST(DateTimeTest, TextReadsBackAsTheSameMomentAndOtherTextNotAtAll) {
    for (const long seconds : {1'767'268'799L, 1'783'000'000L}) {
        const DateTime time{std::chrono::seconds(seconds)};
        EXPECT_EQ(ParseDateTime(FormatDateTime(time)), time);
        // The whole text has to be a date: a valid one with more after it is refused, not read up
        // to where it stops making sense.
        EXPECT_EQ(ParseDateTime(FormatDateTime(time) + " or so"), std::nullopt);
    }
    EXPECT_EQ(ParseDateTime(""), std::nullopt);
    EXPECT_EQ(ParseDateTime("yesterday"), std::nullopt);
}

}  // namespace
}  // namespace platform
