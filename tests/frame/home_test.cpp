#include <fmt/ranges.h>
#include <sqlite3.h>

#include <set>

#include "engine/audio/mixer.h"
#include "frame/played_game.h"
#include "support/scratch_folder.h"

namespace {

using namespace playtest;

/// A kind of level scene, and the way a child comes to it from the map.
struct Kind {
    const char* scene;
    std::function<void(Player&)> open;
};

void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.scene; }

const Kind kKinds[] = {
    {"TrelvicNew", [](Player& player) { OpenLevel(player, 1); }},
    {"NoseCategory", [](Player& player) { OpenCategory(player, "face"); }},
    {"EarCategory", [](Player& player) { OpenCategory(player, "ear"); }},
    {"GamePlay", [](Player& player) { OpenCategory(player, "legs"); }},
    {"TeethCategory", [](Player& player) { OpenCategory(player, "teeth"); }},
    {kOlderEarScene,
     [](Player& player) {
         Scenes::Load(kOlderEarScene);
         player.WaitForScene(kOlderEarScene);
     }},
};

/// Every key of the store and its value, as the game last wrote them to the disk.
std::map<std::string, std::string> StoredValues(const std::filesystem::path& dataFolder) {
    sqlite3* database = nullptr;
    std::map<std::string, std::string> values;
    const std::string file = dataFolder / "store.sqlite";
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(database, "SELECT key, quote(value) FROM store", -1, &rows, nullptr);
        while (rows && sqlite3_step(rows) == SQLITE_ROW) {
            values[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))] =
                reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
        }
        sqlite3_finalize(rows);
    }
    sqlite3_close(database);
    return values;
}

/// The sounds that are playing, each by its clip and channel.
std::set<std::pair<std::string, int>> Voices() {
    std::set<std::pair<std::string, int>> voices;
    for (const Mixer::Voice& voice : Engine::Current().mixer->Voices()) voices.emplace(voice.clip, voice.channel);
    return voices;
}

std::vector<std::string> ActivityEvents(const std::vector<std::string>& events, std::size_t from) {
    std::vector<std::string> activities;
    for (std::size_t i = from; i < events.size(); ++i) {
        if (events[i].find("_Activity_") != std::string::npos && !events[i].ends_with("Home_Pressed"))
            activities.push_back(events[i]);
    }
    return activities;
}

/// Home pressed by the player part-way through a level of each kind: from the press until the map loads nothing of the
/// level may run on, and the level played again reports its activities as it did the first time. The play is the same
/// each time up to the press, so Home can be pressed just before each moment at which a first play went on by itself,
/// with a sound or a report: then the level has the end of a step in hand.
class HomeLeaves : public testing::TestWithParam<Kind> {
protected:
    ~HomeLeaves() override { EXPECT_EQ(Log::ErrorCount(), errorsBefore_); }

    static Options Playing(const std::filesystem::path& data) {
        return {.seed = 11, .fps = 24, .sloppy = true, .dataDir = data};
    }

    /// Seconds from the level's opening at which a sound began or an activity was reported, while the first scene
    /// lasted: a few, spread over it.
    std::vector<float> BusyMoments() {
        constexpr int kMost = 12;
        const ScratchFolder data;
        Player player(Playing(data.Path()));
        BootToMap(player);
        GetParam().open(player);
        const double opened = Time::RealNow();
        const std::size_t openedAt = player.events.size();
        std::size_t reports = 0;
        std::set<std::pair<std::string, int>> voices = Voices();
        std::vector<float> moments;
        player.interruption = [&] {
            const auto now = static_cast<float>(Time::RealNow() - opened);
            bool busy = std::exchange(reports, ActivityEvents(player.events, openedAt).size()) != reports;
            for (const auto& voice : Voices()) busy = voices.insert(voice).second || busy;
            if (busy && (moments.empty() || now - moments.back() >= 1)) moments.push_back(now);
            return Scenes::Current() != GetParam().scene;
        };
        try {
            PlayToClaim(player);
        } catch (const Interrupted&) {
        }
        std::vector<float> spread;
        for (int i = 0; i < kMost && !moments.empty(); ++i) {
            const float moment = moments[moments.size() * i / kMost];
            if (spread.empty() || spread.back() != moment) spread.push_back(moment);
        }
        return spread;
    }

    /// Whether the level was still in its first scene at `moment` seconds, and Home could be pressed.
    bool LeaveAt(float moment) {
        const ScratchFolder data;
        Player player(Playing(data.Path()));
        BootToMap(player);
        GetParam().open(player);
        const double opened = Time::RealNow();
        const std::size_t openedAt = player.events.size();
        const auto due = [&] { return Time::RealNow() - opened >= moment; };
        player.interruption = [&] { return due() && Scenes::Current() == GetParam().scene && CanGoHome(); };
        try {
            PlayToClaim(player);
            return false;
        } catch (const Interrupted&) {
        }
        if (Time::RealNow() - opened > moment + 1) return false;

        const std::vector<std::string> before = ActivityEvents(player.events, openedAt);
        player.Press(FindObject("Home Button"));
        player.Wait(0.08f);
        const std::size_t pressedAt = player.events.size();
        const int coins = Store::GetInt("Coins");
        const auto stored = StoredValues(data.Path());
        EXPECT_TRUE(stored.contains("GameLevels")) << "the store could not be read";
        std::set<std::pair<std::string, int>> voices = Voices();
        const auto click = std::ranges::find(AudioManager::instance->sounds, "Button Click", &Sound::name);
        const std::set<std::string> allowed{click->clip, "music/menu"};

        const int load = Scenes::LoadCount();
        auto last = stored;
        for (player.Release(); Scenes::LoadCount() == load; player.Frame()) {
            for (const auto& voice : Voices()) {
                if (voices.insert(voice).second && !allowed.contains(voice.first))
                    ADD_FAILURE() << voice.first << " began to play behind the loading screen";
            }
            EXPECT_EQ(Store::GetInt("Coins"), coins);
            last = StoredValues(data.Path());
            if (Time::RealNow() - opened > moment + 10) {
                ADD_FAILURE() << "the map never came";
                return false;
            }
        }
        EXPECT_EQ(Scenes::Current(), SceneNames::kMap);
        EXPECT_EQ(last, stored) << "the store was written behind the loading screen";
        EXPECT_EQ(CoinManager::GetCoins(), coins);
        std::vector<std::string> after(player.events.begin() + static_cast<long>(pressedAt), player.events.end());
        // A claim whose coins were still on their way is reported at Home, once, before Home's own report.
        const auto claims = [&](auto from, auto to) {
            return std::count_if(from, to, [](const std::string& event) { return event.ends_with("_Claim_Pressed"); });
        };
        EXPECT_LE(claims(player.events.begin() + static_cast<long>(openedAt), player.events.end()), 1);
        if (!after.empty() && after.front().ends_with("_Claim_Pressed")) after.erase(after.begin());
        EXPECT_LE(after.size(), 1u) << fmt::format("{}", fmt::join(after, ", "));
        for (const std::string& event : after) EXPECT_TRUE(event.ends_with("Home_Pressed")) << event;

        // Played again, up to where it was left, the level sends what it sent the first time.
        BootToMap(player);
        GetParam().open(player);
        const std::size_t reopenedAt = player.events.size();
        player.interruption = [&] { return ActivityEvents(player.events, reopenedAt).size() >= before.size(); };
        try {
            PlayToClaim(player);
        } catch (const Interrupted&) {
        }
        const std::vector<std::string> again = ActivityEvents(player.events, reopenedAt);
        EXPECT_EQ(std::vector(again.begin(), again.begin() + std::min(again.size(), before.size())), before);
        return true;
    }

    const int errorsBefore_ = Log::ErrorCount();
};

TEST_P(HomeLeaves, NothingOfTheLevelRunsOnAndItsReplayCountsAfresh) {
    // A press takes a glance, a reaction and a tap: it lands a little after the moment that the player sets out.
    // Besides, it is pressed every few seconds of the first scene's opening.
    constexpr float kAhead = 0.4f, kEvery = 3, kOpening = 40;
    std::set<float> moments;
    for (const float busy : BusyMoments()) moments.insert(std::max(busy - kAhead, 0.0f));
    for (float moment = 1; moment < kOpening; moment += kEvery) moments.insert(moment);
    int left = 0;
    for (const float moment : moments) {
        SCOPED_TRACE(fmt::format("Home at {:.2f} s", moment));
        left += LeaveAt(moment);
    }
    EXPECT_GE(left, 5);
}

INSTANTIATE_TEST_SUITE_P(EachKindOfScene, HomeLeaves, testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.scene); });

/// Home pressed while a glove is on its way: from the press, no glove shows, neither over the loading cover nor over
/// the map that follows it.
TEST(HomeDuringAHint, NoGloveShowsOverTheLoadingCoverOrTheMap) {
    struct Case {
        const char* what;
        std::function<void(Player&)> open;
    };
    const Case cases[] = {
        {"level 1", [](Player& player) { OpenLevel(player, 1); }},
        {"level 7", [](Player& player) { OpenLevel(player, 7); }},
        {"the ear category", [](Player& player) { OpenCategory(player, "ear"); }},
        {"the face category", [](Player& player) { OpenCategory(player, "face"); }},
        {"the leg level", [](Player& player) { OpenLevel(player, 6); }},
        {"the teeth", [](Player& player) { OpenCategory(player, "teeth"); }},
    };
    const auto moving = [] {
        return std::ranges::any_of(ShownHints(), [](const SeenHint& hint) {
            return !hint.mark &&
                   (hint.gesture == Gesture::Drag || hint.gesture == Gesture::Rub || hint.gesture == Gesture::Swipe);
        });
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player player({.seed = 3, .fps = 30});
        BootToMap(player);
        // The map's own hint has played and gone.
        player.Wait(2);
        c.open(player);
        // The level is played until a glove sets out, and then the player watches it for a moment.
        player.interruption = [&] { return moving() && CanGoHome(); };
        try {
            PlayToClaim(player);
            FAIL() << "no glove moved";
        } catch (const Interrupted&) {
        }
        player.Release();
        player.Wait(0.4f);
        ASSERT_TRUE(AGloveShows()) << "no glove is seen to move";
        player.Tap("Home Button");
        const int load = Scenes::LoadCount();
        const double pressed = Time::RealNow();
        std::optional<double> onMap;
        while (!onMap || Time::RealNow() < *onMap + 3) {
            player.Frame();
            if (!onMap && Scenes::LoadCount() != load) onMap = Time::RealNow();
            ASSERT_FALSE(AGloveShows()) << "a glove shows over " << (onMap ? "the map" : "the loading cover") << ", "
                                        << Time::RealNow() - pressed << " s after Home";
            ASSERT_LT(Time::RealNow(), pressed + 20) << "the map never came";
        }
        EXPECT_EQ(Scenes::Current(), SceneNames::kMap);
    }
}

}  // namespace
