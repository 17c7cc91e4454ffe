#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "content/kit/kit.h"
#include "frame/levels/level_data.h"
#include "playtest/plays.h"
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
};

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
        timings.framesByScene[Scenes::Current()].Add(frame);
    };
}

/// Drags a finger about wherever no widget is, taking hold of whatever lies there.
void Scribble(Player& player, float seconds) {
    const auto anywhere = [&] {
        return Vec2{player.Between(30, Screen::kWidth - 30), player.Between(30, Screen::kHeight - kit::kHudHeight)};
    };
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
        const Vec2 from = anywhere();
        if (WidgetAt(from)) {
            player.Frame();
            continue;
        }
        player.PressAt(from);
        for (int turn = 0; turn < 4 && Time::RealNow() < end; ++turn) player.MoveTo(anywhere());
        player.Release();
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
    Options options;
    std::vector<int> levels;
    int laps = 1;
    float scribbleSeconds = 60;
    bool json = false, spritesOnly = false;

    CLI::App program("Times Pamper Parlour's frames, loads, launch and memory, with every frame drawn off screen.");
    program.add_flag("--json", json, "Print one JSON object");
    program.add_option("--level", levels, "Levels to play, 1 to 25; all by default")->check(CLI::Range(1, kLevels));
    program.add_option("--laps", laps, "Rounds of the levels, to see whether memory grows")->check(CLI::Range(1, 10));
    program.add_option("--scribble", scribbleSeconds, "Game seconds of scribbling on a scene that has no play");
    program.add_flag("--sprites", spritesOnly, "Only the sprite workload");
    program.add_option("--seed", options.seed, "For the game's and the player's random numbers");
    CLI11_PARSE(program, argc, argv);
    Log::SetThreshold(Log::Level::Error);
    if (levels.empty()) {
        for (int level = 1; level <= kLevels; ++level) levels.push_back(level);
    }

    Timings timings;
    Player player(options);
    TimeEveryFrame(player, timings, launch);
    nlohmann::ordered_json report, outcomes, lapMemory = nlohmann::json::array();
    double sprites = 0;
    try {
        BootToMap(player);
        for (int lap = 0; lap < laps && !spritesOnly; ++lap) {
            for (const int level : levels) {
                constexpr const char* kNames[] = {"played", "scribbled", "missing"};
                const Outcome outcome = RunLevel(player, level, scribbleSeconds);
                if (lap == 0) outcomes[kNames[static_cast<int>(outcome)]].push_back(level);
                // A whole run takes a while, so say how far it has come.
                fmt::print(stderr, "lap {}, level {}: {}\n", lap + 1, level, kNames[static_cast<int>(outcome)]);
            }
            lapMemory.push_back(Rounded(ResidentMegabytes()));
        }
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
    report["frames"] = frames.Count();
    fmt::print("{}\n", json ? report.dump() : report.dump(2));
}
