#pragma once

#include "content/earcare/decoration/steps.h"
#include "content/earcare/levels.h"
#include "content/earcare/scene.h"
#include "content/earcare/steps.h"
#include "earcare/level_manager.h"
#include "earcare/ui_manager.h"
#include "frame/played_game.h"
#include "platform/remote_config_service.h"
#include "playtest/plays/earcare.h"
#include "services/ads/ads_manager.h"

/// The ear salon in the player's hands, under remote flags that the test sets. All flags start clear.
class Salon : public PlayedGame {
protected:
    Salon() {
        playtest::BootToMap(player);
        AdsManager::Instance->FirebaseRemoteConfigObject = &remote_;
        Scenes::Register(kVisit, [this] {
            content::BuildEarCareScene();
            auto& driver = *FindComponent<TrelvicNew::LevelManager>();
            driver.levels = driver.levelsForRemoteConfig = {content::earcare::Describe(visit_)};
        });
    }
    ~Salon() override { AdsManager::Instance->FirebaseRemoteConfigObject = nullptr; }

    /// For the scenes that load from now on.
    void Flag(const std::string& key, bool on = true) { remote_.byKey[key] = on; }
    /// From the map, as a player opens it; `number` runs from 1 to 25.
    void Open(int number) { playtest::OpenLevel(player, number); }
    /// A level of the test's own, in the first ear-care slot.
    void Visit(content::earcare::EarLevel level) {
        visit_ = std::move(level);
        LevelData::CurrentLevelNumber = 0;
        Store::SetInt(LevelData::TrelvicLevelPrefName, 0);
        // One visit may follow another, in a scene of the same name.
        const int loads = Scenes::LoadCount();
        Scenes::Load(kVisit);
        player.WaitUntil("the visit", [loads] { return Scenes::LoadCount() > loads; });
    }
    void PlayModules() { playtest::PlayEarCareModules(player); }
    /// Plays the level until `condition` holds, and then no further.
    void PlayUntil(const playtest::Condition& condition) {
        player.interruption = condition;
        try {
            PlayModules();
        } catch (const playtest::Interrupted&) {
            return;
        }
        player.interruption = nullptr;
    }
    static int Counter() { return TrelvicNew::LevelManager::Instance->activityCounter; }
    /// Looks at the scene after every frame from now on, as the player's eyes do.
    void Watch(std::function<void()> look) {
        watchers_.push_back(std::move(look));
        player.frameRunner = [this](Game& game, double seconds) {
            game.Step(seconds);
            for (const auto& watcher : watchers_) watcher();
        };
    }
    void StopWatching() {
        player.frameRunner = nullptr;
        watchers_.clear();
    }

    static constexpr const char* kVisit = "Salon under test";
    platform::RemoteValues remote_;
    content::earcare::EarLevel visit_;
    std::vector<std::function<void()>> watchers_;
};
