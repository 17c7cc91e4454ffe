/*
 * Assembles the game and advances it frame by frame. Construction runs from the data folder to the
 * desktop's services to the engine, whose store lives in that folder, and then mends the saved
 * values, registers the scenes and loads the first.
 */
#include "app/game.h"

#include "app/saved_values.h"
#include "engine/core/scenes.h"

// Both later members ask dataFolder_ whether it is writable, so it must stay declared ahead of
// them.
Game::Game(const Options& options)
    : dataFolder_(options.heldDataFolder ? options.heldDataFolder
                                         : std::make_shared<const platform::DataFolder>(options.dataFolder)),
      platform_(platform::MakeDesktopPlatform({.assetFolder = DefaultAssetFolder(),
                                               .dataFolder = options.dataFolder,
                                               .dataFolderWritable = dataFolder_->IsWritable(),
                                               .remoteConfigFile = options.remoteConfigFile,
                                               .browser = options.browser,
                                               .onAnalyticsEvent = options.onAnalyticsEvent})),
      engine_({.storeFile = options.dataFolder / "store.sqlite",
               .storeIsReadOnly = !dataFolder_->IsWritable(),
               .seed = options.seed,
               .graphics = options.graphics,
               .audio = options.audio}) {
    CheckSavedValues();
    RegisterScenes();
    // Index 0 is the scene registered first, so the registration has to come before this.
    Scenes::Load(0);
}

void Game::Step(double seconds) {
    platform_->Pump(static_cast<float>(seconds));
    engine_.Step(seconds);
}
