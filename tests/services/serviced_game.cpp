/*
 * Collects what the game logs and runs one player at a time on a scratch data folder. Start keeps
 * the merged settings as text, and Restart sets them again once the player has restarted. An error
 * goes into both lists, so taking the warnings still leaves it to fail the test at the end.
 */
#include "services/serviced_game.h"

#include <fstream>

#include "engine/runtime.h"

ServicedGame::ServicedGame() {
    Log::Listen([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors_.emplace_back(line);
        if (level >= Log::Level::Warning) said_.emplace_back(line);
    });
}

ServicedGame::~ServicedGame() {
    player.reset();
    // The listener captures this object, so it is replaced before the lists are destroyed.
    Log::Listen({});
    EXPECT_THAT(errors_, testing::IsEmpty());
}

playtest::Player& ServicedGame::Start(const nlohmann::json& changes, const nlohmann::json& remote) {
    player.reset();
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) std::filesystem::remove_all(entry);
    playtest::Options options{.dataDir = data.Path()};
    if (!remote.is_null()) {
        options.remote = remoteFolder_ / "remote.json";
        std::ofstream(options.remote) << remote.dump();
    }
    player.emplace(options);
    nlohmann::json settings = nlohmann::json::parse(std::ifstream(DefaultAssetFolder() / "settings.json"));
    // As a merge patch, a null in the changes removes that key from the shipped settings.
    if (changes.is_object()) settings.merge_patch(changes);
    settings_ = settings.dump();
    Platform().settings = platform::Settings(settings_);
    return *player;
}

void ServicedGame::Restart() {
    player->Restart();
    Platform().settings = platform::Settings(settings_);
}
