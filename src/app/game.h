#pragma once

#include "engine/runtime.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/desktop_platform.h"

/// The whole game, from its start scene on: the engine, the desktop's services and all scenes.
class Game {
public:
    struct Options {
        std::filesystem::path dataFolder = {};
        /// In place of the shipped remote configuration.
        std::filesystem::path remoteConfigFile = {};
        unsigned seed = 1;
        Graphics* graphics = nullptr;
        AudioOutput* audio = nullptr;
        /// Is given each link in place of the system's browser.
        std::function<void(const std::string& address)> browser = {};
        std::function<void(const std::string& name)> onAnalyticsEvent = {};
        /// `dataFolder`, already held by the caller; otherwise the game holds it itself.
        std::shared_ptr<const platform::DataFolder> heldDataFolder = {};
    };

    /// Throws `platform::DataFolder::InUse` when another game plays on its data folder.
    explicit Game(const Options& options);

    Engine& GetEngine() { return engine_; }
    /// Runs one frame that stands for `seconds`, without drawing it.
    void Step(double seconds);

private:
    std::shared_ptr<const platform::DataFolder> dataFolder_;
    std::unique_ptr<platform::Platform> platform_;
    Engine engine_;
};

/// Registers every scene, the start scene first.
void RegisterScenes();
