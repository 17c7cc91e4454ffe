#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "frame/levels/level_data.h"
#include "playtest/plays.h"
#include "playtest/steps.h"

namespace {

using namespace playtest;

constexpr int kLevels = 25;

/// A level of the map, or else a category.
struct Errand {
    int level = 0;
    std::string category = {};

    std::string Name() const { return level > 0 ? fmt::format("level {}", level) : category; }
};

void Open(Player& player, const Errand& errand) {
    if (errand.category == "older-ear") {
        Scenes::Load(kOlderEarScene);
        player.WaitForScene(kOlderEarScene);
    } else if (errand.level == 0) {
        OpenCategory(player, errand.category);
    } else if (IsOnMap()) {
        OpenLevel(player, errand.level);
    }
    if (errand.level > 0 && LevelData::CurrentLevelNumber + 1 != errand.level) {
        throw Stall(fmt::format("level {} opened instead", LevelData::CurrentLevelNumber + 1));
    }
}

/// Presses Home at a random moment of the level. False if the level was over first.
bool LeaveHalfWay(Player& player) {
    const double due = Time::RealNow() + player.Between(0, player.Between(10, 120));
    // Home is pressed half way. Once the level's end has shown (its camera button, the finish panel or the coins
    // flying) the level is over: Home then would only have it played, and paid, a second time.
    auto ended = std::make_shared<bool>(false);
    player.interruption = [due, ended] {
        for (const char* end : {"Camera Button", "Finish Panel", "Reward"}) {
            const Handle<GameObject> shown = FindObject(end);
            *ended = *ended || (shown && shown->IsActive());
        }
        return Time::RealNow() >= due && !*ended && CanGoHome();
    };
    try {
        PlayToClaim(player);
        player.interruption = nullptr;
        return false;
    } catch (const Interrupted&) {
        player.Step("going home");
        GoHome(player);
        return true;
    }
}

void ReportStall(Player& player, const Errand& errand, const char* what) {
    const auto folder = player.options.shots.empty() ? std::filesystem::temp_directory_path() : player.options.shots;
    const auto picture =
        folder / fmt::format("stall-{}-seed-{}.png", errand.level > 0 ? std::to_string(errand.level) : errand.category,
                             player.options.seed);
    Engine::Current().Screenshot()->SavePng(picture);
    Log::Error("{} stalled in \"{}\" at step \"{}\": {} (see {})", errand.Name(), Scenes::Current(),
               player.CurrentStep(), what, picture.string());
}

/// Runs `play` and prints the errand's line.
bool Attempt(Player& player, const Errand& errand, const std::function<void()>& play) {
    const int errorsBefore = Log::ErrorCount();
    player.hints.errand = errand.level > 0 ? fmt::format("level {}", errand.level) : errand.category;
    const double start = Time::RealNow();
    bool finished = false;
    try {
        play();
        finished = true;
    } catch (const std::exception& error) {
        ReportStall(player, errand, error.what());
    }
    nlohmann::ordered_json line;
    errand.level > 0 ? line["level"] = errand.level : line["category"] = errand.category;
    line["finished"] = finished;
    line["game_seconds"] = std::round((Time::RealNow() - start) * 10) / 10;
    line["errors"] = Log::ErrorCount() - errorsBefore;
    line["coins"] = Store::GetInt("Coins");
    line["events"] = std::exchange(player.events, {});
    if (player.options.checkHints) {
        const HintCheck::Counts hints = player.hints.Take();
        line["hints"] = {{"actions", hints.actions},
                         {"hinted", hints.hinted},
                         {"unhinted", hints.unhinted},
                         {"faults", hints.faults}};
    }
    fmt::print("{}\n", line.dump());
    std::fflush(stdout);
    return finished;
}

bool Run(const Options& options, const std::vector<Errand>& errands, bool leaveHalfWay) {
    Player player(options);
    player.hints.seed = options.seed;
    player.hints.pictures = options.shots;
    return std::ranges::all_of(errands, [&](const Errand& errand) {
        return Attempt(player, errand, [&] {
            if (&errand == &errands.front()) BootToMap(player);
            Open(player, errand);
            if (!leaveHalfWay) {
                PlayToClaim(player);
            } else if (LeaveHalfWay(player)) {
                Open(player, errand);
                PlayToClaim(player);
            }
            if (errands.size() > 1 && &errand == &errands.back()) Open(player, errands.front());
        });
    });
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    Errand errand;
    bool all = false, home = false, verbose = false;

    CLI::App program("Plays Pamper Parlour by pointer input, and prints one JSON line a level.");
    CLI::App& what = *program.add_option_group("What to play")->require_option(1);
    what.add_option("--level", errand.level, "A level of the map")->check(CLI::Range(1, kLevels));
    what.add_option("--category", errand.category, "An entry of the category menu")
        ->check(CLI::IsMember({"ear", "face", "legs", "teeth", "upper-lips", "bottom-lips", "older-ear"}));
    what.add_flag("--all", all, "Level 1 to 25, and round to level 1");
    program.add_option("--seed", options.seed, "For the game's and the player's random numbers");
    program.add_option("--fps", options.fps, "Frames a second")->check(CLI::Range(5, 60));
    program.add_flag("--sloppy", options.sloppy, "Play as a child would");
    program.add_flag("--sound-off", options.soundOff, "Switch the sound effects off in the settings first");
    program.add_flag("--home", home, "Press Home at a random moment of each level, then play it through");
    program.add_option("--remote", options.remote, "A JSON object of remote keys")->check(CLI::ExistingFile);
    program.add_option("--data-dir", options.dataDir, "Where progress is kept; a temporary folder otherwise");
    program.add_option("--shots", options.shots, "A folder for a picture of each step");
    program.add_option("--record", options.record, "A file for the pointer events, as JSON lines");
    program.add_flag("--check-hints", options.checkHints,
                     "Check that a hint shows each act of the plays, and that each thing pressed is large enough");
    program.add_flag("--verbose", verbose, "Print the whole log, not only warnings and errors");
    CLI11_PARSE(program, argc, argv);
    Log::SetThreshold(verbose ? Log::Level::Debug : Log::Level::Warning);

    std::vector<Errand> errands{errand};
    if (all) errands.clear();
    for (int level = 1; all && level <= kLevels; ++level) errands.push_back({level});
    try {
        return Run(options, errands, home) && Log::ErrorCount() == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
