#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frame/frame.h"
#include "playtest/steps.h"

/// The whole game in the hands of the playtest's player. The test fails on any logged error.
class PlayedGame : public testing::Test {
protected:
    ~PlayedGame() override { EXPECT_EQ(Log::ErrorCount(), errorsBefore_ + expectedErrors); }

    /// A fresh copy of the map, by the shortest way.
    void ReloadMap() {
        Scenes::Load(SceneNames::kMap);
        player.Wait(0.1f);
    }
    static bool Shows(std::string_view name) { return static_cast<bool>(FindObject(name)); }
    static const std::string& TextOf(std::string_view name) { return FindObject(name)->GetInChildren<Text>()->text; }
    static const std::string& MapCoins() { return NewLevelSelection::Instance->coinText->text; }
    long TimesSent(std::string_view ending) const {
        return std::ranges::count_if(player.events, [&](const std::string& name) { return name.ends_with(ending); });
    }

    /// The errors that the test provokes on purpose.
    int expectedErrors = 0;
    const int errorsBefore_ = Log::ErrorCount();
    playtest::Player player;
};
