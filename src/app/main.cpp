/*
 * Reads the command line and runs the frame loop until the engine asks to quit. main settles the
 * data folder and takes hold of it, then Play opens the window and the sound device, builds the
 * game on them and alternates input, step and drawing. A standard exception from either ends as
 * one logged line and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <thread>

#include "app/game.h"
#include "engine/backend/desktop.h"
#include "engine/core/log.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr Clock::duration kFrame = Clock::duration(1s) / 60;

void Play(Game::Options options) {
    if (!std::filesystem::is_directory(DefaultAssetFolder())) {
        throw std::runtime_error(fmt::format("the asset folder {} is missing", DefaultAssetFolder().string()));
    }
    Window window("Pamper Parlour", DefaultAssetFolder());
    const auto sound = OpenSoundDevice();
    options.graphics = &window.GetGraphics();
    options.audio = sound.get();
    // Declared after the window and the sound device, so that it is destroyed before the things it
    // points to.
    Game game(options);
    Engine& engine = game.GetEngine();

    Clock::time_point due = Clock::now(), last = due - kFrame;
    for (window.Pump(engine); !engine.quitRequested; window.Pump(engine)) {
        const Clock::time_point now = Clock::now();
        // `last` moves on even while the window is minimised, so the time spent there is not
        // handed to the game in one big step.
        const std::chrono::duration<double> passed = now - std::exchange(last, now);
        if (!window.IsMinimised()) {
            game.Step(passed.count());
            engine.Draw();
        }
        // After a stall the schedule is pulled up to one frame behind now, so half a second lost
        // is not made up by some thirty frames without sleep.
        due = std::max(due + (window.IsMinimised() ? 100ms : kFrame), Clock::now() - kFrame);
        std::this_thread::sleep_until(due);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Game::Options options{.seed = std::random_device()()};
    CLI::App program("Pamper Parlour");
    program.add_option("--data-dir", options.dataFolder, "Where progress is kept, in place of the user's data folder");
    program.add_option("--seed", options.seed, "Fixes the random numbers, to replay a recorded playtest");
    CLI11_PARSE(program, argc, argv);

    try {
        if (options.dataFolder.empty()) options.dataFolder = UserDataFolder("pamper-parlour");
        // Held before the window opens, so that a second copy on the same folder only says why it does not start.
        options.heldDataFolder = std::make_shared<const platform::DataFolder>(options.dataFolder);
        Play(options);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
