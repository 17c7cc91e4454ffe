#include <fstream>

#include "engine/runtime.h"
#include "frame/frame.h"
#include "playtest/plays.h"
#include "playtest/steps.h"
#include "services/serviced_game.h"

namespace {

using namespace playtest;
using RemoteChanges = ServicedGame;

nlohmann::json Shipped() { return nlohmann::json::parse(std::ifstream(DefaultAssetFolder() / "remote-config.json")); }

/// The two letters of the events that the level's own scene sent.
std::set<std::string> LettersOf(const Player& player, int level) {
    std::set<std::string> letters;
    const std::string mark = fmt::format("_L_{}_", level);
    for (const std::string& name : player.events) {
        const auto at = name.find(mark);
        if (at == 3 && !name.ends_with("Selection_Pressed")) letters.insert(name.substr(0, 3));
    }
    return letters;
}

// A configuration that differs from the shipped one, and then changes while a level is played: the level plays on
// under what it started with, and the scene after it under the change. The letters of the events follow the two flags
// that they stand for, and the claim goes to the map or to the next slot as the flag of the scene says.
TEST_F(RemoteChanges, ALevelKeepsTheFlagsItStartedWithAndTheNextSceneTakesTheChange) {
    for (const char* flag : {"nextLevelLoading", "levelChangesCheck", "tattooModuleSkipCheck"}) {
        for (const bool before : {false, true}) {
            SCOPED_TRACE(fmt::format("{} from {}", flag, before));
            nlohmann::json remote = Shipped();
            remote[flag] = before;
            Player& p = Start({}, remote);
            BootToMap(p);
            OpenLevel(p, 1);
            remote[flag] = !before;
            std::ofstream(p.options.remote) << remote.dump();
            // The source is looked at again once a minute.
            p.Wait(61);

            const auto letters = [&](bool changed) {
                nlohmann::json now = Shipped();
                now[flag] = changed ? !before : before;
                return fmt::format("{}_{}", now["levelChangesCheck"].get<bool>() ? 'T' : 'F',
                                   now["tattooModuleSkipCheck"].get<bool>() ? 'T' : 'F');
            };
            const bool mapFirst = std::string_view(flag) == "nextLevelLoading" ? before : false;
            PlayToClaim(p);
            EXPECT_EQ(LettersOf(p, 1), std::set{letters(false)});
            EXPECT_EQ(IsOnMap(), mapFirst) << "the claim went by the flag of another scene";
            // The next slot is reported by the scene that starts it: the level's claim, or the map loaded since.
            const std::string selected = fmt::format("{}_L_2_Selection_Pressed", letters(IsOnMap()));
            if (IsOnMap()) OpenLevel(p, 2);
            EXPECT_THAT(p.events, testing::Contains(selected));
            ASSERT_EQ(LevelData::CurrentLevelNumber, 1);
            PlayToClaim(p);
            EXPECT_EQ(LettersOf(p, 2), std::set{letters(true)});
            EXPECT_EQ(IsOnMap(), std::string_view(flag) == "nextLevelLoading" && !before);
        }
    }
}

}  // namespace
