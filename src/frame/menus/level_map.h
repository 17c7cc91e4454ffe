#pragma once

#include <string>
#include <vector>

#include "frame/economy/coins.h"
#include "frame/levels/level_data.h"

/// A level button of the map, and the route from a slot to its scene.
class NewLevel : public Component {
public:
    Handle<GameObject> lockGameObject, currentUnlock;
    Handle<Text> levelNumberText;

    void OnCreate() override { _button = gameObject().Get<Button>(); }
    void SetLevelData(bool isLocked, int levelNumber);
    void EnableCurrentUnlock() { currentUnlock->SetActive(true); }
    void DisableCurrentUnlock() { currentUnlock->SetActive(false); }
    void OnButtonClicked(int index);

    /// Starts a slot from the end of a level. The one after the last is the first.
    static void LoadNextLevel(int index);
    /// Tells the slot's scene what to play, and loads it.
    static void SettingLevelsPref(const LevelInfo& levelData);
    /// Behind the map's loading screen where there is one, else at once.
    static void PlayLoading(const std::string& sceneName);

private:
    int _levelNumber = 0;
    Handle<Button> _button;
};

/// The level map.
class NewLevelSelection : public Component, public CoinCounter {
public:
    static constexpr int kEarDecoration = 0, kFaceDecoration = 1, kLegLevel = 2;
    /// Which of those the decoration scene sets up.
    static inline int SelectedLevel = kEarDecoration;
    static inline const Resets resets{SelectedLevel};
    static inline Handle<NewLevelSelection> Instance;

    std::vector<Handle<NewLevel>> newLevels;
    Handle<GameObject> loadingScreen, contentPanel;
    Handle<Text> coinText;
    Handle<ScrollView> scrollRect;
    std::string music;

    void OnCreate() override;
    void OnEnable() override { UpdateCoins(); }
    void OnStart() override;

    void UpdateCoins() { ShowWallet(*coinText); }
    void UpdateCoinText() override { UpdateCoins(); }
    void OnPressingOpenSettingButton();
    /// Scrolls until `target` stands 200 below the middle of the view, or as near to that as the list goes.
    void SnapTo(const GameObject& target);
    Routine WaitForLoadingScreen(Action<> onComplete);
    void PlayLoadingScreen(Action<> onComplete) { WaitForLoadingScreen(std::move(onComplete)); }
    bool IsLeaving() const { return loadingScreen->IsActiveSelf(); }
};

/// Lets its object's animator run for 1.5 s each time the object is shown.
class ScrollEffectOff : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

/// Shows the map's scroll hint once a launch, on the first map that no popup or loading screen covers: it is not lost
/// under the daily reward, and a glove that comes up over the map after Home is not taken for the level's playing on.
class ScrollHintOnce : public Component {
public:
    Handle<GameObject> hint;

    void OnUpdate() override;

private:
    static inline bool shown_ = false;
    static inline const Resets resets_{shown_};
};
