#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/platform.h"
#include "playtest/player.h"
#include "support/scratch_folder.h"

/// The whole game, started on settings and remote values of the test's choosing, before its first frame has run. The
/// test fails on any logged error that it has not taken.
class ServicedGame : public testing::Test {
protected:
    ServicedGame();
    ~ServicedGame() override;

    /// Starts the game afresh, with no data, on the shipped settings with `changes` merged in, and with these remote
    /// values in place of the shipped ones. Until the player's first move, members of the platform may still be
    /// replaced.
    playtest::Player& Start(const nlohmann::json& changes = nlohmann::json::object(),
                            const nlohmann::json& remote = nlohmann::json());
    /// Quits and starts again on the same data, settings and remote values.
    void Restart();
    static platform::Platform& Platform() { return platform::Current(); }

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
    /// The warnings and errors logged since the last call; errors must still be taken as well.
    std::vector<std::string> TakeWarnings() { return std::exchange(said_, {}); }

    ScratchFolder data;
    std::optional<playtest::Player> player;

private:
    ScratchFolder remoteFolder_;
    std::string settings_;
    std::vector<std::string> errors_, said_;
};
