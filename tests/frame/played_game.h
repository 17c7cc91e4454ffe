#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>

#include "frame/frame.h"
#include "playtest/steps.h"

/// Whether a glove shows on the screen just now, plainly or under a shade: the screen's picture changes when every
/// glove is made clear.
inline bool AGloveShows() {
    const Sprite glove("kit/hints/glove");
    std::vector<std::pair<Handle<Renderer>, float>> gloves;
    for (const Handle<Renderer>& part : FindComponents<Renderer>()) {
        const auto* image = dynamic_cast<const Image*>(part.get());
        const auto* picture = dynamic_cast<const SpriteRenderer*>(part.get());
        const Sprite* sprite = image ? &image->sprite : picture ? &picture->sprite : nullptr;
        if (sprite && *sprite && sprite->Name() == glove.Name() && part->color.a > 0)
            gloves.emplace_back(part, part->color.a);
    }
    if (gloves.empty()) return false;
    const TexturePtr with = Engine::Current().Screenshot();
    for (auto& [part, alpha] : gloves) part->color.a = 0;
    const TexturePtr without = Engine::Current().Screenshot();
    for (auto& [part, alpha] : gloves) part->color.a = alpha;
    const auto a = with->Texels(), b = without->Texels();
    const auto differs = [](Texel x, Texel y) {
        return std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b) > 12;
    };
    constexpr int kFewestTexels = 40;
    int changed = 0;
    for (std::size_t i = 0; i < a.size() && changed < kFewestTexels; ++i) changed += differs(a[i], b[i]);
    return changed >= kFewestTexels;
}

/// The whole game in the hands of the playtest's player. The test fails on any logged error.
class PlayedGame : public testing::Test {
protected:
    explicit PlayedGame(playtest::Options options = {}) : player(std::move(options)) {}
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
    /// When the game began: what it keeps of the clock comes after.
    const std::time_t started = std::time(nullptr);
    playtest::Player player;
};
