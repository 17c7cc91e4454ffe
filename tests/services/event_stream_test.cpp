#include <ctime>
#include <fstream>
#include <regex>

#include "content/earcare/levels.h"
#include "engine/runtime.h"
#include "frame/frame.h"
#include "playtest/plays.h"
#include "playtest/steps.h"
#include "services/serviced_game.h"
#include "support/stored_file.h"

namespace {

using namespace playtest;

/// The names a straight play of the whole map must send, written from the rules: each slot's selection, its start, its
/// activities with their numbers, its end and its claim, in that order.
class Stream {
public:
    Stream(bool levelChanges, bool tattooSkip)
        : flags_(fmt::format("{}_{}_L_", levelChanges ? 'T' : 'F', tattooSkip ? 'T' : 'F')) {}

    void Send(int level, std::string_view what) { names.push_back(fmt::format("{}{}_{}", flags_, level, what)); }
    void Started(int level, int activity) { Send(level, fmt::format("Activity_{}_Started", activity)); }
    void Completed(int level, int activity) { Send(level, fmt::format("Activity_{}_Completed", activity)); }
    /// Each step from activity `first` to `last` ends, and the one after it starts.
    void Steps(int level, int first, int last) {
        for (int activity = first; activity < last; ++activity) {
            Completed(level, activity);
            Started(level, activity + 1);
        }
    }

    std::vector<std::string> names{"login"};

private:
    std::string flags_;
};

/// What the slot sends from its selection on the map or at the claim before it, up to its own claim. The ear-care
/// tables are in the order of the map.
void Slot(Stream& stream, int slot, const std::vector<content::earcare::EarLevel>& earLevels, int& earRow) {
    const int n = slot + 1;
    const LevelInfo& info = LevelData::LevelInfos.at(slot);
    stream.Send(n, "Selection_Pressed");
    switch (info.sceneName) {
        case LevelNames::TrelvicNew: {
            // The driver counts the modules it has handed back; a tattoo that is skipped is handed back at once.
            const int modules = static_cast<int>(earLevels.at(earRow++).steps.size());
            stream.Send(n, "Started");
            stream.Started(n, 0);
            stream.Steps(n, 0, modules - 1);
            stream.Completed(n, modules - 1);
            stream.Send(n, "Completed");
            break;
        }
        case LevelNames::NoseCategory:
            // Eight milestones of the nose; the face decoration ends the ninth and the level.
            stream.Send(n, "Started");
            stream.Started(n, 0);
            stream.Steps(n, 0, 8);
            stream.Completed(n, 8);
            stream.Send(n, "Completed");
            break;
        case LevelNames::LegCategory:
            // The decoration ends the unopened step 0; the leg panel opens step 1 as it starts and again as its first
            // button is pressed; six steps, and the completion ends the last.
            stream.Send(n, "Started");
            stream.Completed(n, 0);
            stream.Started(n, 1);
            stream.Started(n, 1);
            stream.Steps(n, 1, 6);
            stream.Completed(n, 6);
            stream.Send(n, "Completed");
            break;
        case LevelNames::TeethCategory:
            // The injection opens before the level's start, and its hand-over opens step 1.
            stream.Started(n, 0);
            stream.Completed(n, 0);
            stream.Started(n, 1);
            stream.Send(n, "Started");
            stream.Steps(n, 1, 22);
            stream.Send(n, "Completed");
            break;
        case LevelNames::BottomLipsCategory:
            stream.Started(n, 0);
            stream.Send(n, "Started");
            stream.Steps(n, 0, 11);
            stream.Send(n, "Completed");
            break;
        case LevelNames::UpperLipsCategory:
            stream.Started(n, 0);
            stream.Send(n, "Started");
            stream.Steps(n, 0, 9);
            stream.Send(n, "Completed");
            break;
        default:
            ADD_FAILURE() << "slot " << slot << " leads to no level scene";
    }
    stream.Send(n, "Claim_Pressed");
}

std::string FirstDifference(const std::vector<std::string>& sent, const std::vector<std::string>& expected) {
    const auto [s, e] = std::ranges::mismatch(sent, expected);
    const auto at = s - sent.begin();
    const auto around = [at](const std::vector<std::string>& names) {
        std::string text;
        for (auto i = std::max<std::ptrdiff_t>(0, at - 3); i < std::min<std::ptrdiff_t>(std::ssize(names), at + 4);
             ++i) {
            text += fmt::format("{}{}\n", i == at ? "  > " : "    ", names[i]);
        }
        return text;
    };
    return fmt::format("event {} of {} sent, {} expected; sent:\n{}the rules give:\n{}", at, sent.size(),
                       expected.size(), around(sent), around(expected));
}

using EventStream = ServicedGame;

// Under the shipped flags, and under flags that turn both letters and both level lists the other way, the whole map is
// played straight and round to slot 0; the analytics file must hold exactly what the rules give, and the saved game
// exactly the keys that the rules name, with the values that the play leaves there.
TEST_F(EventStream, AStraightPlayOfTheMapSendsWhatTheRulesGiveAndKeepsOnlyTheNamedKeys) {
    struct Case {
        bool levelChanges, tattooSkip;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(fmt::format("levelChangesCheck {}, tattooModuleSkipCheck {}", c.levelChanges, c.tattooSkip));
        nlohmann::json remote = nlohmann::json::parse(std::ifstream(DefaultAssetFolder() / "remote-config.json"));
        remote["levelChangesCheck"] = c.levelChanges;
        remote["tattooModuleSkipCheck"] = c.tattooSkip;
        const std::time_t began = std::time(nullptr);
        Player& p = Start({}, remote);
        BootToMap(p);
        OpenLevel(p, 1);
        for (int slot = 0; slot <= LevelData::kLastSlot; ++slot) PlayToClaim(p);
        p.Wait(0.5f);

        Stream stream(c.levelChanges, c.tattooSkip);
        const auto earLevels = c.levelChanges ? content::earcare::RemoteLevels() : content::earcare::SimpleLevels();
        int earRow = 0;
        for (int slot = 0; slot <= LevelData::kLastSlot; ++slot) Slot(stream, slot, earLevels, earRow);
        // The claim of the last slot leads round to the first.
        stream.Send(1, "Selection_Pressed");
        stream.Send(1, "Started");
        stream.Started(1, 0);
        const std::vector<std::string> sent = EventsInFile(data / "analytics.jsonl");
        EXPECT_EQ(sent, stream.names) << FirstDifference(sent, stream.names);

        auto stored = StoredInFile(data / "store.sqlite");
        const std::string claim = stored["LastRewardClaim"];
        // The date of the reward's showing, in the region's own form.
        EXPECT_TRUE(IsAClaimMadeSince(began, claim)) << claim;
        EXPECT_TRUE(std::regex_match(stored["Coins"], std::regex(R"([1-9]\d*)"))) << stored["Coins"];
        stored.erase("LastRewardClaim");
        stored.erase("Coins");
        std::map<std::string, std::string> named{
            // Raised by the last slot's end, after the map stored 24 at its start.
            {"GameLevels", "25"},
            // The route round to slot 0.
            {"Levels", "0"},
            // The reward shown at the start and declined.
            {"DailyRewardDay", "1"},
            {"FirebaseRemoteConfig", "1"},
            // The face and the leg take a photo each in the decoration scene.
            {"_screenShotPref", "2"},
        };
        // The hints of the tattoo and its colours are used only under the remote level list.
        if (c.levelChanges && !c.tattooSkip) named.insert({{"TattooIndication", "1"}, {"ColoringIndication", "1"}});
        EXPECT_EQ(stored, named);
    }
}

}  // namespace

namespace {

/// The events in the analytics file from the `from`th on, without their flag letters.
std::vector<std::string> SentSince(const std::filesystem::path& file, std::size_t from) {
    const std::vector<std::string> all = EventsInFile(file);
    std::vector<std::string> sent;
    for (std::size_t i = from; i < all.size(); ++i) sent.push_back(all[i].substr(4));
    return sent;
}

// In each scene that ends a level, the finish panel's Claim 2x is pressed, declined, pressed again and watched: each
// press reports itself, the watched ad its showing and its grant, and the next slot follows, as the rules give.
TEST_F(EventStream, ADoubledClaimReportsItsPressesAndItsAdInEachSceneThatEndsALevel) {
    Player& p = Start();
    BootToMap(p);
    const auto file = data / "analytics.jsonl";
    // The ear care, the face, the leg, the teeth, the bottom and the upper lips.
    for (const int level : {1, 5, 6, 11, 12, 18}) {
        SCOPED_TRACE(fmt::format("level {}", level));
        if (!IsOnMap()) GoHome(p);
        OpenLevel(p, level);
        p.interruption = [] {
            const Handle<GameObject> claim = FindObject("Claim 2x Button");
            return claim && Player::CanPress(claim);
        };
        try {
            // The face goes on from its nose treatment to the decoration.
            while (PlayScene(p) == Ending::HandedOver) {
            }
        } catch (const Interrupted&) {
        }
        p.interruption = nullptr;
        ASSERT_TRUE(FindObject("Claim 2x Button")) << "no finish panel";
        p.Wait(1.2f);
        const int pending = CoinManager::CurrentCoins, coins = CoinManager::GetCoins();
        std::size_t seen = EventsInFile(file).size();

        p.Tap("Claim 2x Button");
        p.Tap("Prompt No");
        p.Wait(1);
        EXPECT_THAT(SentSince(file, seen), testing::ElementsAre(fmt::format("L_{}_Claim_2x_Pressed", level)));
        EXPECT_EQ(CoinManager::GetCoins(), coins) << "a declined ad paid";
        seen = EventsInFile(file).size();

        p.Tap("Claim 2x Button");
        WatchAd(p);
        EXPECT_EQ(CoinManager::GetCoins(), coins + 2 * pending);
        const int loads = Scenes::LoadCount();
        p.WaitUntil(
            "the next slot", [loads] { return Scenes::LoadCount() > loads && !IsOnMap(); }, 30);
        const auto sent = SentSince(file, seen);
        ASSERT_GE(sent.size(), 4u);
        EXPECT_THAT(std::vector(sent.begin(), sent.begin() + 4),
                    testing::ElementsAre(
                        fmt::format("L_{}_Claim_2x_Pressed", level), fmt::format("L_{}_Rewarded_Showing", level),
                        fmt::format("L_{}_Rewarded_Shown", level), fmt::format("L_{}_Selection_Pressed", level + 1)));
    }
}

}  // namespace
