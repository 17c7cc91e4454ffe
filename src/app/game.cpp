#include "app/game.h"

#include "engine/core/scenes.h"

Game::Game(const Options& options)
    : platform_(platform::MakeDesktopPlatform({.assetFolder = DefaultAssetFolder(),
                                               .dataFolder = options.dataFolder,
                                               .remoteConfigFile = options.remoteConfigFile,
                                               .browser = options.browser,
                                               .onAnalyticsEvent = options.onAnalyticsEvent})),
      engine_({.storeFile = options.dataFolder / "store.sqlite",
               .seed = options.seed,
               .graphics = options.graphics,
               .audio = options.audio}) {
    RegisterScenes();
    Scenes::Load(0);
}

void Game::Step(double seconds) {
    platform_->Pump(static_cast<float>(seconds));
    engine_.Step(seconds);
}
