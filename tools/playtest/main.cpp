#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "frame/levels/level_data.h"
#include "playtest/follow.h"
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
    /// The name of its record.
    std::string RecordName() const {
        return level > 0 ? fmt::format("level-{:02}", level) : fmt::format("category-{}", category);
    }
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

/// About how long the playtest takes from a level's opening to the sight of its end, in game seconds: the moment for
/// Home is drawn evenly over that time, so that Home lands early, half way and late in the level. A level that ends
/// sooner than its moment has Home pressed at its end's first sight, so a figure gone stale only skews where Home
/// lands.
double TypicalSeconds(const Errand& errand) {
    static constexpr std::array<double, kLevels> kLevelSeconds{35,  50, 69, 85, 213, 45, 55, 66,  78, 83, 218, 95, 93,
                                                               101, 79, 67, 74, 56,  87, 67, 117, 88, 72, 84,  110};
    static const std::map<std::string, double> kCategorySeconds{
        {"ear", 327},       {"face", 211},       {"legs", 47},     {"teeth", 218},
        {"upper-lips", 52}, {"bottom-lips", 95}, {"older-ear", 35}};
    return errand.level > 0 ? kLevelSeconds.at(errand.level - 1) : kCategorySeconds.at(errand.category);
}

/// When Home is pressed: part-way through the level, the first frame after its claim, or while the claim's coins fly.
enum class HomeMoment { PartWay, AfterClaim, InFlight };

/// What came of the plan to press Home in a level.
struct Leaving {
    HomeMoment moment = HomeMoment::PartWay;
    /// Game seconds from the level's opening to the moment chosen for Home, to the first sight of its end, and to the
    /// press of Home. After a claim, `due` counts from the claim's first sight instead.
    double due = 0;
    std::optional<double> endedAt, pressedAt;
    bool pressed = false;
    /// The coins in the wallet once Home has brought the player back to the map, before the level is played again, and
    /// how many of them the level paid before Home.
    int coinsAtHome = 0, paidAtHome = 0;
};

/// Whether the end of a level has shown: its camera button, its finish panel, the coins flying, or the spa's loading
/// screen and last panel. Nothing of the level is paid or kept before its claim, so its end's first sight is the
/// latest moment at which Home still leaves the level half done.
bool HasEndShown() {
    return std::ranges::any_of(std::array{"Camera Button", "Finish Panel", "Coin Flight", "Spa Loading", "All Clean"},
                               [](const char* end) { return static_cast<bool>(FindObject(end)); });
}

/// Whether the level has been claimed: its coins are on their way to the wallet.
bool HasClaimShown() { return static_cast<bool>(FindObject("Coin Flight")); }

/// How long a coin flight lasts, in game seconds: Home in flight is pressed within it.
constexpr double kFlightSeconds = 2;

/// Whether the visit's events since `from` report Home once at most, and the claim once before it when the claim came
/// first, or not at all otherwise. Logs an error for each fault.
void CheckReportsAtHome(const Player& player, std::size_t from, const Leaving& leaving) {
    const std::vector<std::string> sent(player.events.begin() + static_cast<long>(from), player.events.end());
    const auto count = [&](std::string_view ending) {
        return std::ranges::count_if(sent, [&](const std::string& event) { return event.ends_with(ending); });
    };
    const auto first = [&](std::string_view ending) {
        return std::ranges::find_if(sent, [&](const std::string& event) { return event.ends_with(ending); });
    };
    const long homes = count("_Home_Pressed"), claims = count("_Claim_Pressed") + count("_Claim_2x_Pressed");
    const long claimsWanted = leaving.moment == HomeMoment::PartWay ? 0 : 1;
    // Not every scene reports Home, nor the ear's decoration.
    if (homes > 1) Log::Error("Home was reported {} times, not once", homes);
    if (claims != claimsWanted)
        Log::Error("the claim was reported {} times before the map, not {}", claims, claimsWanted);
    const auto claim = std::ranges::min(first("_Claim_Pressed"), first("_Claim_2x_Pressed"));
    if (claims > 0 && homes > 0 && claim > first("_Home_Pressed")) Log::Error("the claim was reported after Home");
}

/// Presses Home at a moment drawn for the level: part-way through it (or at its end's first sight if the level ends
/// sooner), right after its claim, or while the claim's coins fly; then Home has led back to the map, and the visit's
/// reports are checked.
void LeaveHalfWay(Player& player, const Errand& errand, Leaving& leaving) {
    const double opened = Time::RealNow();
    const std::size_t reportsFrom = player.events.size();
    const int coinsAtOpening = Store::GetInt("Coins");
    // Drawn from the seed and the errand alone, so that one seed leaves each level at a moment of its own.
    std::seed_seq mixed{player.options.seed, static_cast<unsigned>(errand.level),
                        static_cast<unsigned>(std::hash<std::string>()(errand.category))};
    std::mt19937 draw(mixed);
    leaving.due = std::uniform_real_distribution(0.0, TypicalSeconds(errand))(draw);
    // Half the levels are left part-way; the others after their claim, at once or while the coins fly. The spa pays
    // no coins, and is left part-way.
    const int kind = std::uniform_int_distribution(0, 3)(draw);
    if (errand.category != "older-ear" && kind >= 2) {
        leaving.moment = kind == 2 ? HomeMoment::AfterClaim : HomeMoment::InFlight;
        leaving.due = leaving.moment == HomeMoment::AfterClaim
                          ? 0
                          : std::uniform_real_distribution(0.1, kFlightSeconds - 0.2)(draw);
    }
    std::optional<double> claimedAt;
    player.interruption = [&leaving, &claimedAt, opened] {
        const double now = Time::RealNow() - opened;
        if (!leaving.endedAt && HasEndShown()) leaving.endedAt = now;
        if (leaving.moment == HomeMoment::PartWay) {
            if ((now < leaving.due && !leaving.endedAt) || !CanGoHome()) return false;
        } else {
            if (!claimedAt && HasClaimShown()) claimedAt = now;
            if (!claimedAt || now - *claimedAt < leaving.due || !CanGoHome()) return false;
        }
        leaving.pressedAt = now;
        return true;
    };
    try {
        PlayThrough(player);
        // The claim has been pressed, and its coins are about to fly.
        if (leaving.moment != HomeMoment::PartWay) player.Wait(kFlightSeconds);
    } catch (const Interrupted&) {
        leaving.pressed = true;
        player.Step("going home");
        GoHome(player);
        leaving.coinsAtHome = Store::GetInt("Coins");
        leaving.paidAtHome = leaving.coinsAtHome - coinsAtOpening;
        CheckReportsAtHome(player, reportsFrom, leaving);
        return;
    }
    player.interruption = nullptr;
    leaving.endedAt = leaving.endedAt.value_or(Time::RealNow() - opened);
    if (leaving.moment != HomeMoment::PartWay) {
        throw Stall(fmt::format("Home was due {:.1f} s after the claim, but could not be pressed then", leaving.due));
    }
    throw Stall(
        fmt::format("Home was due {:.1f} s into the level, but could not be pressed from then, nor from the "
                    "sight of its end at {:.1f} s, to its claim",
                    leaving.due, *leaving.endedAt));
}

void ReportStall(Player& player, const Errand& errand, const char* what) {
    const auto folder = player.options.shots.empty() ? std::filesystem::temp_directory_path() : player.options.shots;
    const auto picture =
        folder / fmt::format("stall-{}-seed-{}.png", errand.level > 0 ? std::to_string(errand.level) : errand.category,
                             player.options.seed);
    Engine::Current().Screenshot()->SavePng(picture);
    // What the glove showed then, as a child would tell it.
    std::string shown;
    for (const SeenHint& hint : ShownHints()) {
        shown += fmt::format("; {} shows a {} at ({:.0f}, {:.0f}) on {}", hint.object->Describe(), NameOf(hint.gesture),
                             hint.tip.x, hint.tip.y,
                             hint.pointsAt ? hint.pointsAt->Describe() : "nothing that takes a press");
    }
    Log::Error("{} stalled in \"{}\" at step \"{}\": {}{} (see {})", errand.Name(), Scenes::Current(),
               player.CurrentStep(), what, shown.empty() ? "; no hint shows" : shown, picture.string());
}

/// Runs `play` and prints the errand's line, with what came of Home if it was to be pressed.
bool Attempt(Player& player, const Errand& errand, const std::optional<Leaving>& leaving,
             const std::function<void()>& play) {
    const int errorsBefore = Log::ErrorCount();
    player.hints.errand = errand.level > 0 ? fmt::format("level {}", errand.level) : errand.category;
    player.records.Begin(errand.RecordName());
    const double start = Time::RealNow();
    bool finished = false;
    try {
        play();
        finished = true;
    } catch (const std::exception& error) {
        ReportStall(player, errand, error.what());
    }
    player.records.End(finished);
    nlohmann::ordered_json line;
    errand.level > 0 ? line["level"] = errand.level : line["category"] = errand.category;
    line["finished"] = finished;
    line["game_seconds"] = std::round((Time::RealNow() - start) * 10) / 10;
    line["errors"] = Log::ErrorCount() - errorsBefore;
    line["coins"] = Store::GetInt("Coins");
    line["home"] = leaving && leaving->pressed;
    if (leaving) {
        constexpr const char* kMoments[] = {"part way", "after claim", "in flight"};
        line["home_moment"] = kMoments[static_cast<int>(leaving->moment)];
        line["home_due"] = std::round(leaving->due * 10) / 10;
        line["ended_at"] = leaving->endedAt ? nlohmann::json(std::round(*leaving->endedAt * 10) / 10) : nullptr;
        if (leaving->pressed) {
            line["home_at"] = std::round(*leaving->pressedAt * 10) / 10;
            line["coins_at_home"] = leaving->coinsAtHome;
            line["paid_at_home"] = leaving->paidAtHome;
        }
    }
    line["events"] = std::exchange(player.events, {});
    if (player.options.checkHints) {
        const HintCheck::Counts hints = player.hints.Take();
        line["hints"] = {{"actions", hints.actions},
                         {"hinted", hints.hinted},
                         {"unhinted", hints.unhinted},
                         {"faults", hints.faults}};
        for (const auto& [thing, across] : player.hints.TakeNarrowest(10))
            line["hints"]["narrowest"].push_back({thing, std::round(across)});
    }
    fmt::print("{}\n", line.dump());
    std::fflush(stdout);
    return finished;
}

bool Run(const Options& options, const std::vector<Errand>& errands, bool leaveHalfWay) {
    Player player(options);
    for (const Errand& errand : errands) player.records.Forget(errand.RecordName());
    player.hints.seed = options.seed;
    player.hints.sloppy = options.sloppy;
    player.hints.pictures = options.shots;
    return std::ranges::all_of(errands, [&](const Errand& errand) {
        std::optional<Leaving> leaving;
        if (leaveHalfWay) leaving.emplace();
        return Attempt(player, errand, leaving, [&] {
            if (&errand == &errands.front()) BootToMap(player);
            Open(player, errand);
            if (leaving) LeaveHalfWay(player, errand, *leaving);
            if (!leaving || leaving->pressed) {
                if (leaving) Open(player, errand);
                PlayThrough(player);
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
    program.add_flag(
        "--fast-strokes", options.fastStrokes,
        "Move the finger up to 300 pixels a frame in every stroke, as a quick child or a slow machine does");
    program.add_flag("--sound-off", options.soundOff, "Switch the sound effects off in the settings first");
    program.add_flag("--home", home,
                     "Press Home at a random moment of each level, or after its claim, then play it through");
    program.add_option("--remote", options.remote, "A JSON object of remote keys")->check(CLI::ExistingFile);
    program.add_option("--data-dir", options.dataDir, "Where progress is kept; a temporary folder otherwise");
    program.add_option("--shots", options.shots, "A folder for a picture of each step");
    program.add_option("--record", options.record,
                       "A file for the pointer events, as JSON lines, with what each press saw");
    program.add_option("--records", options.records,
                       "A folder for a record of what each level shows, plays, sends and keeps, step by step");
    program.add_flag("--check-hints", options.checkHints,
                     "Check that a hint shows each act of the plays, and that each thing pressed is large enough");
    program.add_flag("--follow-glove", options.followGlove,
                     "In a level, do only what the glove or ring shows, as a child who copies it");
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
