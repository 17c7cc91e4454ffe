/*
 * Holds the simple and remote ear-care level tables to one set of rules. Each level is reduced to
 * the set of its step names without the decorations. Those sets serve the size limits, the check
 * that no two levels of a table share a kit, and a tally of tool use that is judged once the whole
 * table has been read.
 */
#include <set>

#include "content/earcare/decoration/steps.h"
#include "content/earcare/levels.h"
#include "content/earcare/steps.h"
#include "earcare/salon.h"

namespace {

using namespace content::earcare;

bool Decorates(const Step& step) { return step.name == "Earrings" || step.name == "Tattoo"; }

std::set<std::string> ToolsOf(const EarLevel& level) {
    std::set<std::string> tools;
    for (const Step& step : level.steps) {
        if (!Decorates(step)) tools.insert(step.name);
    }
    return tools;
}

// The designers' rules for the two tables.
TEST(EarCareLevels, EveryTableKeepsTheRulesOfAVisit) {
    const std::pair<const char*, std::vector<EarLevel>> tables[] = {{"simple", SimpleLevels()},
                                                                    {"remote", RemoteLevels()}};
    for (const auto& [name, levels] : tables) {
        SCOPED_TRACE(name);
        ASSERT_EQ(std::ssize(levels), LevelData::kEarCareLevels);
        std::set<std::set<std::string>> kits;
        std::map<std::string, int> uses;
        for (int row = 0; row < std::ssize(levels); ++row) {
            SCOPED_TRACE(levels[row].title);
            const std::set<std::string> tools = ToolsOf(levels[row]);
            // A set drops repeats, so the sizes part as soon as a name occurs twice: five steps
            // with one decoration must leave four names.
            EXPECT_EQ(tools.size(), levels[row].steps.size() - std::ranges::count_if(levels[row].steps, Decorates))
                << "a tool twice";
            // The opening level has exactly three tools; later ones have four to eight.
            const auto [fewest, most] = row == 0 ? std::pair(3u, 3u) : std::pair(4u, 8u);
            EXPECT_GE(tools.size(), fewest);
            EXPECT_LE(tools.size(), most);
            EXPECT_TRUE(kits.insert(tools).second) << "the same tools as another level";
            EXPECT_TRUE(std::ranges::any_of(levels[row].steps, &Step::checkpoint));
            if (row > 0) {
                EXPECT_NE(levels[row].client, levels[row - 1].client);
            }
            if (name == std::string("simple")) {
                EXPECT_TRUE(std::ranges::any_of(levels[row].steps, [](const Step& s) { return s.name == "Earrings"; }));
            }
            for (const std::string& tool : tools) ++uses[tool];
        }
        // Each table must use 19 different tools by itself, so a tool added to one changes this
        // count.
        EXPECT_EQ(uses.size(), 19u);
        for (const auto& [tool, count] : uses) EXPECT_GE(count, 2) << tool;
    }
}

}  // namespace
