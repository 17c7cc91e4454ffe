#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "content/kit/kit.h"
#include "earcare/tools/cover.h"
#include "frame/levels/level_data.h"
#include "frame/menus/level_map.h"
#include "gameplay/game_manager.h"
#include "gameplay/leg/leg_cleaning_manager.h"
#include "gameplay/ui_manager.h"
#include "playtest/plays.h"
#include "playtest/plays/earcare.h"
#include "playtest/plays/gameplay.h"
#include "playtest/steps.h"

// Plays the levels with the playtest's player, drawing every frame off screen, and times what a player would feel.
namespace {

using namespace playtest;
namespace kit = content::kit;
using Clock = std::chrono::steady_clock;

constexpr int kLevels = 25;
constexpr const char* kSpriteScene = "Benchmark Sprites";
constexpr int kSprites = 300, kSpriteWarmUp = 60, kSpriteFrames = 600;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Times in hundredths of a millisecond, so that memory does not grow with the length of the run.
class Histogram {
public:
    void Add(double ms) {
        if (bins_.empty()) bins_.resize(kBins);
        ++bins_[std::clamp(static_cast<std::size_t>(ms / kWidth), std::size_t{0}, kBins - 1)];
        ++count_;
    }
    void Add(const Histogram& other) {
        for (std::size_t bin = 0; bin < other.bins_.size(); ++bin) {
            if (bins_.empty()) bins_.resize(kBins);
            bins_[bin] += other.bins_[bin];
        }
        count_ += other.count_;
    }
    std::uint64_t Count() const { return count_; }
    /// The upper edge of the bin that holds that share of the times.
    double Percentile(double share) const {
        const auto rank = static_cast<std::uint64_t>(std::ceil(share * static_cast<double>(count_)));
        std::uint64_t seen = 0;
        for (std::size_t bin = 0; bin < bins_.size(); ++bin) {
            if ((seen += bins_[bin]) >= std::max<std::uint64_t>(rank, 1)) return static_cast<double>(bin + 1) * kWidth;
        }
        return 0;
    }

private:
    static constexpr double kWidth = 0.01;
    static constexpr std::size_t kBins = 100000;
    std::vector<std::uint32_t> bins_;
    std::uint64_t count_ = 0;
};

double Mean(const std::vector<double>& values) {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// What each frame cost, sorted by the scene that ran it.
struct Timings {
    Histogram logic;
    std::map<std::string, Histogram> framesByScene;
    double slowestLoad = 0;
    std::string slowestLoadScene;
    double firstFrame = -1;
    /// Frames of the sprite workload go here instead, while it is set.
    std::vector<double>* only = nullptr;
    /// While set, frames are counted apart from those of the plays, under the scene's name and this.
    std::string phase;
};

/// Which of its set-ups a scene that has several is in; empty for the others.
std::string SetUpOf(const std::string& scene) {
    if (scene == SceneNames::kDecoration) {
        constexpr const char* kSetUps[] = {"ear", "face", "leg"};
        return kSetUps[std::clamp(NewLevelSelection::SelectedLevel, 0, 2)];
    }
    if (scene == SceneNames::kTeethAndLips) {
        constexpr const char* kParts[] = {"bottom lips", "upper lips", "teeth"};
        return kParts[static_cast<int>(TeethAndLipsSelector::teethAndLips)];
    }
    return {};
}

std::string FrameKey(const std::string& phase) {
    const std::string scene = Scenes::Current();
    if (phase.empty()) return scene;
    const std::string setUp = SetUpOf(scene);
    return fmt::format("{} ({}{})", scene, setUp.empty() ? "" : setUp + ", ", phase);
}

/// Every frame is stepped and drawn, as in the game's window.
void TimeEveryFrame(Player& player, Timings& timings, Clock::time_point launch) {
    player.frameRunner = [&timings, launch](Game& game, double seconds) {
        const int loads = Scenes::LoadCount();
        const Clock::time_point start = Clock::now();
        game.Step(seconds);
        const double logic = MsSince(start);
        game.GetEngine().Draw();
        const double frame = MsSince(start);
        if (timings.firstFrame < 0) timings.firstFrame = MsSince(launch);
        if (timings.only) {
            timings.only->push_back(frame);
            return;
        }
        if (Scenes::LoadCount() != loads) {
            // Building a scene and putting its textures up is a load, not a frame of play.
            if (frame > timings.slowestLoad) {
                timings.slowestLoad = frame;
                timings.slowestLoadScene = Scenes::Current();
            }
            return;
        }
        timings.logic.Add(logic);
        timings.framesByScene[FrameKey(timings.phase)].Add(frame);
    };
}

Vec2 Anywhere(Player& player) {
    return {player.Between(30, Screen::kWidth - 30), player.Between(30, Screen::kHeight - kit::kHudHeight)};
}

/// Somewhere over the character, who fills the middle of the screen.
Vec2 OverTheCharacter(Player& player) {
    return {player.Between(0.15f, 0.85f) * Screen::kWidth, player.Between(0.25f, 0.75f) * Screen::kHeight};
}

/// Points on the things of the world that a finger could take hold of just now, one for each thing.
std::vector<Vec2> Grips() {
    constexpr float kStep = 40;
    std::vector<Vec2> grips;
    std::vector<ObjectId> seen;
    for (float y = kStep / 2; y < Screen::kHeight; y += kStep) {
        for (float x = kStep / 2; x < Screen::kWidth; x += kStep) {
            const Vec2 point{x, y};
            if (WidgetAt(point)) continue;
            const Handle<GameObject> thing = Pointer::TargetAt(point);
            if (!thing || std::ranges::find(seen, thing->Id()) != seen.end()) continue;
            seen.push_back(thing->Id());
            if (const std::optional<Vec2> aim = Player::Aim(thing)) grips.push_back(*aim);
        }
    }
    return grips;
}

/// Takes a picture every few seconds of the game, if pictures were asked for.
class Pictures {
public:
    void NowAndThen(Player& player, std::string_view name) {
        if (Time::RealNow() < next_) return;
        next_ = Time::RealNow() + 6;
        player.Shot(fmt::format("{} {}", Scenes::Current(), name));
    }

private:
    double next_ = 0;
};

/// Drags a finger about: now from nowhere in particular, now from whatever can be taken, such as a tool, over the
/// character. Whatever comes of it comes: activities end and others begin, and the scribbling goes on over them.
void Scribble(Player& player, double seconds) {
    Pictures pictures;
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
        pictures.NowAndThen(player, "scribble");
        const std::vector<Vec2> grips = Grips();
        const bool take = !grips.empty() && player.Between(0, 1) < 0.7f;
        const Vec2 from =
            take ? grips[static_cast<std::size_t>(player.Between(0, 0.999f) * grips.size())] : Anywhere(player);
        if (!take && WidgetAt(from)) {
            player.Frame();
            continue;
        }
        player.PressAt(from);
        for (int turn = 0, turns = static_cast<int>(player.Between(2, 7)); turn < turns && Time::RealNow() < end;
             ++turn) {
            player.MoveTo(take ? OverTheCharacter(player) : Anywhere(player));
        }
        player.Release();
    }
}

/// Swipes the map up and down, letting it glide now and then.
void ScribbleOnMap(Player& player, double seconds) {
    Pictures pictures;
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
        pictures.NowAndThen(player, "scribble");
        const Handle<GameObject> level = FindObject("Level 1");
        const Handle<Scroller> scroller = level ? level->GetInParents<Scroller>() : nullptr;
        const Vec2 axis = scroller && scroller->axis == Scroller::Axis::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
        const Vec2 from{player.Between(80, Screen::kWidth - 80), player.Between(350, Screen::kHeight - 350)};
        player.PressAt(from);
        // Along the map first, so that it takes the finger from whatever lies under it.
        const Vec2 across = Vec2(axis.y, axis.x) * player.Between(-40, 40);
        player.MoveTo(from + across + axis * (player.Between(0, 1) < 0.5f ? -250.0f : 250.0f), 2 * Player::kHandSpeed);
        if (player.Between(0, 1) < 0.5f) player.Wait(player.Between(0.1f, 0.5f));
        player.Release();
        player.Wait(player.Between(0.1f, 1.2f));
    }
}

/// A fresh map, straight away.
void ReloadMap(Player& player) {
    const int load = Scenes::LoadCount();
    Scenes::Load(SceneNames::kMap);
    player.WaitUntil("the map to load", [load] { return Scenes::LoadCount() != load; });
    BootToMap(player);
}

void BackToMap(Player& player) {
    if (IsOnMap()) return;
    if (CanGoHome()) return GoHome(player);
    ReloadMap(player);
}

enum class Outcome { Played, Scribbled, Missing };

/// Plays the level if its scenes have plays, and scribbles over whatever has none.
Outcome RunLevel(Player& player, int level, float scribbleSeconds) {
    BackToMap(player);
    const int errors = Log::ErrorCount();
    player.interruption = [errors] { return Log::ErrorCount() > errors; };
    try {
        OpenLevel(player, level);
    } catch (const Interrupted&) {
        // The map's loading screen stays up over a level that cannot load.
        ReloadMap(player);
        return Outcome::Missing;
    }
    player.interruption = nullptr;

    Outcome outcome = Outcome::Played;
    try {
        if (!HasPlay(Scenes::Current())) throw Stall("no play");
        PlayToClaim(player);
    } catch (const std::exception&) {
        player.Release();
        Scribble(player, scribbleSeconds);
        outcome = Outcome::Scribbled;
    }
    BackToMap(player);
    return outcome;
}

/// Whether the segment passes within `clearance` of one of the markers that is still to be used up.
bool MeetsMarker(const std::vector<Handle<Collider>>& markers, Vec2 from, Vec2 to, float clearance) {
    return std::ranges::any_of(markers, [&](const Handle<Collider>& marker) {
        if (!marker || !marker->IsLive()) return false;
        const Rect bounds = marker->Bounds();
        const Vec2 along = to - from, offset = bounds.Centre() - from;
        const float t = Clamp01(Dot(offset, along) / std::max(Dot(along, along), 1e-6f));
        return Distance(from + along * t, bounds.Centre()) < clearance + bounds.Size().x / 2;
    });
}

/// The checkpoints that a wash keeps off, so that it goes on: the one nearest a corner, and those nearest it. They are
/// one more than the step may leave untouched.
std::vector<Handle<Collider>> CheckpointsToSpare(const GameObject& checkpoints, std::size_t count) {
    std::vector<Handle<Collider>> all;
    for (const GameObject* checkpoint : checkpoints.Children()) {
        if (const auto collider = checkpoint->Get<Collider>()) all.push_back(collider);
    }
    if (all.empty()) return all;
    const auto middle = [](const Handle<Collider>& collider) { return collider->Bounds().Centre(); };
    const Vec2 corner =
        middle(std::ranges::min(all, {}, [&](const auto& one) { return middle(one).x + middle(one).y; }));
    std::ranges::sort(all, {}, [&](const auto& one) { return Distance(middle(one), corner); });
    all.resize(std::min(all.size(), count));
    return all;
}

/// A tool that leaves strokes, held for long.
struct Wash {
    Handle<GameObject> tool;
    /// What meets the checkpoints.
    Handle<GameObject> tip;
    /// Where it is swept, in the world.
    Rect area;
    std::vector<Handle<Collider>> spared;
    /// Whether the tool can be taken just now, and whether its step goes on.
    Condition ready, going;
};

/// Sweeps the tool over its area, keeping off the spared checkpoints, until the time is up or the step is over. It is
/// lifted and pressed again now and then, so that the strokes pile up.
void HoldWash(Player& player, const Wash& wash, double end) {
    const float clearance = wash.tip->Get<Collider>()->Bounds().Size().x / 2 + 0.1f;
    Pictures pictures;
    while (Time::RealNow() < end && wash.going()) {
        if (!wash.ready()) {
            player.Frame();
            continue;
        }
        if (!player.TryPress(wash.tool, 3, false)) continue;
        for (int sweep = 0, sweeps = static_cast<int>(player.Between(2, 8));
             sweep < sweeps && Time::RealNow() < end && wash.going() && wash.ready(); ++sweep) {
            const Place tip = PlaceOf(wash.tip);
            Vec2 goal = tip();
            for (int attempt = 0; attempt < 40; ++attempt) {
                const Vec2 point{Lerp(wash.area.min.x, wash.area.max.x, player.Between(0, 1)),
                                 Lerp(wash.area.min.y, wash.area.max.y, player.Between(0, 1))};
                if (!MeetsMarker(wash.spared, tip(), point, clearance)) {
                    goal = point;
                    break;
                }
            }
            player.Steer(
                tip, FixedPlace(goal), [&] { return !wash.going() || Distance(OnScreen(tip()), OnScreen(goal)) < 6; },
                0, 2);
            pictures.NowAndThen(player, "shower");
        }
        player.Release();
        player.Wait(player.Between(0.05f, 0.4f));
    }
}

/// Washes for that long and then, should the step have ended, scribbles over whatever came next.
void WashFor(Player& player, Timings& timings, const Wash& wash, double seconds) {
    player.WaitUntil("the shower to come to hand", [&] { return wash.ready() && wash.going(); });
    timings.phase = "shower";
    const double end = Time::RealNow() + seconds;
    HoldWash(player, wash, end);
    timings.phase = "scribble";
    if (Time::RealNow() < end) Scribble(player, end - Time::RealNow());
}

/// Plays the ear salon's level up to its shower, and washes over the grime with it, keeping off a corner.
void EarShower(Player& player, Timings& timings, double seconds) {
    using namespace TrelvicNew;
    const Handle<GameObject> module = PlayEarCareModulesUntil(
        player, [](const GameObject& running) { return static_cast<bool>(running.GetInChildren<ShowerController>()); });
    if (!module) throw Stall("the level has no shower");
    const Handle<ShowerController> shower = module->GetInChildren<ShowerController>();
    const Handle<GameObject> markers = shower->showerTrigger->colliderParents;
    // The salon leaves five markers at most.
    WashFor(player, timings,
            {.tool = shower->gameObject(),
             .tip = shower->gameObject().Find("Tip"),
             .area = ShowerData::Instance->dirtLayer->Bounds().Grown(0.5f),
             .spared = CheckpointsToSpare(*markers, 6),
             .ready = [shower] { return shower && shower->isDragEnable; },
             .going = [module, markers] { return module && !module->IsDoomed() && markers && markers->IsActive(); }},
            seconds);
}

/// Plays the leg's cleaning up to its shower, and washes the leg with it, keeping off a corner.
void LegShower(Player& player, Timings& timings, double seconds) {
    using namespace gameplay;
    player.WaitUntil("the set-up", [] { return GameManager::instance && UiManager::instance; });
    player.Wait(1);
    CleanLeg(player, 4);
    const Handle<GameObject> group = LegCleaningManager::instance->showerMAchine;
    const Handle<GameObject> tool = group->Child(0), drawing = group->Find("Drawing Area");
    Rect area{drawing->Child(0).Position().xy(), drawing->Child(0).Position().xy()};
    area.Include(drawing->Child(1).Position().xy());
    // The leg leaves two checkpoints at most.
    WashFor(player, timings,
            {.tool = tool,
             .tip = tool->Find("Coverage"),
             .area = area,
             .spared = CheckpointsToSpare(*group->Find("Checkpoints"), 3),
             .ready = [tool] { return tool && tool->IsActive() && !Tween::IsTweening(tool); },
             .going = [group] { return group && group->IsActive(); }},
            seconds);
}

/// Kinds of scene that the levels do not reach, or that another minute covers already, are scribbled over only when
/// asked for by name.
constexpr int kOnRequest = -1;

/// A minute of one kind of scene, reached from the map.
struct Scribbling {
    const char* name;
    /// The level that it needs: none, or one, or `kOnRequest`.
    int level = 0;
    /// From the map to where the scribbling starts.
    std::function<void(Player&)> reach;
    /// The minute itself, if it is not scribbling all along. It sets the phase of the frames that it times.
    std::function<void(Player&)> minute = {};
};

std::vector<Scribbling> Scribblings(Timings& timings, double seconds) {
    const auto inLevel = [](int level) { return [level](Player& player) { OpenLevel(player, level); }; };
    const auto handOver = [](Player& player) {
        if (PlayScene(player) != Ending::HandedOver) throw Stall("the scene did not hand over");
    };
    return {
        {"map", 0, [](Player&) {}},
        {"ear-salon", 2, inLevel(2)},
        {"shower", 1, inLevel(1), [&timings, seconds](Player& player) { EarShower(player, timings, seconds); }},
        {"nose", 5, inLevel(5)},
        {"face", 5,
         [=](Player& player) {
             OpenLevel(player, 5);
             handOver(player);
         }},
        // The leg's wash stands for the leg.
        {"leg", kOnRequest, inLevel(6)},
        {"leg-shower", 6, inLevel(6), [&timings, seconds](Player& player) { LegShower(player, timings, seconds); }},
        {"teeth", 11, inLevel(11)},
        {"bottom-lips", 12, inLevel(12)},
        {"upper-lips", 18, inLevel(18)},
        {"ear", kOnRequest, [](Player& player) { OpenCategory(player, "ear"); }},
        {"ear-decoration", kOnRequest,
         [=](Player& player) {
             OpenCategory(player, "ear");
             handOver(player);
         }},
    };
}

/// Each kind of scene for that long, with its frames counted apart: those of `kinds`, or else those that need no
/// level or one of `levels`. Returns the names of those that could not be reached or that logged errors.
std::vector<std::string> ScribbleOverScenes(Player& player, Timings& timings, const std::vector<int>& levels,
                                            const std::vector<std::string>& kinds, double seconds) {
    std::vector<std::string> troubled;
    for (const Scribbling& scribbling : Scribblings(timings, seconds)) {
        const auto among = [](const auto& list, const auto& item) {
            return std::ranges::find(list, item) != list.end();
        };
        const bool chosen = kinds.empty() ? !scribbling.level || among(levels, scribbling.level)
                                          : among(kinds, std::string(scribbling.name));
        if (!chosen) continue;
        BackToMap(player);
        const int errors = Log::ErrorCount();
        try {
            scribbling.reach(player);
            if (scribbling.minute) {
                // It names its own frames, once it has played up to where they start.
                scribbling.minute(player);
            } else {
                timings.phase = "scribble";
                IsOnMap() ? ScribbleOnMap(player, seconds) : Scribble(player, seconds);
            }
        } catch (const std::exception& error) {
            troubled.push_back(scribbling.name);
            fmt::print(stderr, "the scribbling over {} stopped in \"{}\": {}\n", scribbling.name, Scenes::Current(),
                       error.what());
        }
        timings.phase.clear();
        player.Release();
        if (Log::ErrorCount() > errors) troubled.push_back(fmt::format("{}, with errors", scribbling.name));
        fmt::print(stderr, "scribbled over {} (peak so far {:.0f} MB)\n", scribbling.name, PeakMegabytes());
    }
    BackToMap(player);
    return troubled;
}

/// A full-screen picture under sprites that drift, turn and fade.
class Drifter : public Component {
public:
    Vec2 velocity;
    float spin = 0, phase = 0;

    void OnUpdate() override {
        GameObject& object = gameObject();
        Vec2 at = object.Position().xy() + velocity * Time::Delta();
        const Rect view = Camera::Main()->View();
        if (at.x < view.min.x || at.x > view.max.x) velocity.x = -velocity.x;
        if (at.y < view.min.y || at.y > view.max.y) velocity.y = -velocity.y;
        at = view.Clamp(at);
        object.SetPosition(at).SetLocalAngle(object.LocalEuler().z + spin * Time::Delta());
        object.Get<SpriteRenderer>()->color.a = 0.55f + 0.45f * std::sin(static_cast<float>(Time::Now()) * 2 + phase);
    }
};

void BuildSpriteScene() {
    kit::AddMainCamera();
    CreateObject("Background").Add<SpriteRenderer>(Sprite("older_ear/girl/girl"), -1);
    const Sprite sprite("older_ear/props/gem_heart");
    // 128 pixels of the screen are one unit of the world at camera size 5.
    const float scale = 1 / sprite.Size().x;
    for (int i = 0; i < kSprites; ++i) {
        GameObject& object =
            CreateObject(fmt::format("Sprite {}", i), {Random::Float(-2.8f, 2.8f), Random::Float(-5, 5)});
        object.SetLocalScale(scale).Add<SpriteRenderer>(sprite, i % 7);
        auto& drifter = object.Add<Drifter>();
        drifter.velocity = {Random::Float(-2, 2), Random::Float(-2, 2)};
        drifter.spin = Random::Float(-180, 180);
        drifter.phase = Random::Float(0, 6.3f);
    }
}

double TimeSprites(Player& player, Timings& timings) {
    Scenes::Register(kSpriteScene, BuildSpriteScene);
    std::vector<double> warmUp, frames;
    timings.only = &warmUp;
    Scenes::Load(kSpriteScene);
    player.WaitForScene(kSpriteScene);
    for (int frame = 0; frame < kSpriteWarmUp; ++frame) player.Frame();
    timings.only = &frames;
    for (int frame = 0; frame < kSpriteFrames; ++frame) player.Frame();
    timings.only = nullptr;
    return Mean(frames);
}

double Rounded(double value) { return std::round(value * 100) / 100; }

}  // namespace

int main(int argc, char** argv) {
    const Clock::time_point launch = Clock::now();
    // Every frame is drawn, which reads each picture on the screen and logs one that cannot be read.
    Options options{.lookAtPictures = false};
    std::vector<int> levels;
    std::vector<std::string> kinds;
    int laps = 1;
    float scribbleSeconds = 60;
    bool json = false, spritesOnly = false, noScribble = false;

    CLI::App program(
        "Times Pamper Parlour's frames, loads, launch and memory, with every frame drawn off screen. After the levels "
        "it scribbles over each kind of scene: the map, the ear salon (and a long wash with its shower), the "
        "treatments, the decoration's set-ups, the teeth and the lips. The software renderer uses 8 threads unless "
        "LP_NUM_THREADS says otherwise.");
    program.add_flag("--json", json, "Print one JSON object");
    program.add_option("--level", levels, "Levels to play, 1 to 25; all by default")->check(CLI::Range(1, kLevels));
    program.add_option("--laps", laps, "Rounds of the levels, to see whether memory grows")->check(CLI::Range(1, 10));
    program.add_option("--scribble", scribbleSeconds,
                       "Game seconds of scribbling over each kind of scene, and over a scene that has no play");
    program.add_flag("--no-scribble", noScribble, "Only play the levels, without scribbling over the scenes after");
    program
        .add_option("--scribble-over", kinds,
                    "Only scribble over these kinds of scene, without playing the levels first: map, ear-salon, "
                    "shower, nose, face, leg-shower, teeth, bottom-lips, upper-lips, which are those of the whole run, "
                    "and leg, ear, ear-decoration")
        ->excludes("--no-scribble")
        ->check(CLI::IsMember({"map", "ear-salon", "shower", "nose", "face", "leg-shower", "teeth", "bottom-lips",
                               "upper-lips", "leg", "ear", "ear-decoration"}));
    program.add_flag("--sprites", spritesOnly, "Only the sprite workload");
    program.add_option("--shots", options.shots, "A folder for pictures of the steps and of the scribbling");
    program.add_option("--seed", options.seed, "For the game's and the player's random numbers");
    CLI11_PARSE(program, argc, argv);
    // The frame budget is for 8 cores; the graphics read this when they start.
    setenv("LP_NUM_THREADS", "8", 0);
    Log::SetThreshold(Log::Level::Error);
    if (levels.empty()) {
        for (int level = 1; level <= kLevels; ++level) levels.push_back(level);
    }

    Timings timings;
    Player player(options);
    TimeEveryFrame(player, timings, launch);
    nlohmann::ordered_json report, outcomes, lapMemory = nlohmann::json::array();
    double sprites = 0;
    std::vector<std::string> troubled;
    try {
        BootToMap(player);
        for (int lap = 0; lap < laps && !spritesOnly && kinds.empty(); ++lap) {
            for (const int level : levels) {
                constexpr const char* kNames[] = {"played", "scribbled", "missing"};
                const Outcome outcome = RunLevel(player, level, scribbleSeconds);
                if (lap == 0) outcomes[kNames[static_cast<int>(outcome)]].push_back(level);
                // A whole run takes a while, so say how far it has come.
                fmt::print(stderr, "lap {}, level {}: {} (resident {:.0f} MB, peak so far {:.0f} MB)\n", lap + 1, level,
                           kNames[static_cast<int>(outcome)], ResidentMegabytes(), PeakMegabytes());
            }
            lapMemory.push_back(Rounded(ResidentMegabytes()));
        }
        if (!spritesOnly && !noScribble) troubled = ScribbleOverScenes(player, timings, levels, kinds, scribbleSeconds);
        sprites = TimeSprites(player, timings);
    } catch (const std::exception& error) {
        Log::Error("the benchmark stopped in \"{}\" at step \"{}\": {}", Scenes::Current(), player.CurrentStep(),
                   error.what());
        return 1;
    }

    Histogram frames;
    for (const auto& [scene, histogram] : timings.framesByScene) frames.Add(histogram);
    report["logic_ms_p99"] = Rounded(timings.logic.Percentile(0.99));
    report["frame_ms_p99"] = Rounded(frames.Percentile(0.99));
    report["scene_load_ms_max"] = Rounded(timings.slowestLoad);
    report["first_frame_ms"] = Rounded(timings.firstFrame);
    report["peak_rss_mb"] = Rounded(PeakMegabytes());
    report["sprites_frame_ms"] = Rounded(sprites);
    report["slowest_load"] = timings.slowestLoadScene;
    for (const auto& [scene, histogram] : timings.framesByScene) {
        report["frame_ms_p99_by_scene"][scene] = Rounded(histogram.Percentile(0.99));
    }
    report["rss_mb_after_each_lap"] = lapMemory;
    report["levels"] = outcomes;
    report["scribbling_troubled"] = troubled;
    report["frames"] = frames.Count();
    fmt::print("{}\n", json ? report.dump() : report.dump(2));
}
