#pragma once

#include "frame/levels/level_screen.h"

namespace TrelvicNew {

/// The ear salon's screen: a level's usual buttons and ending, and the Next button of the checkpoints.
class UiManager : public LevelEndScreen {
public:
    static inline Handle<UiManager> Instance;
    /// What Next does at the present checkpoint.
    static inline Action<> CallBackForNextActivity;
    static inline const Resets resets{CallBackForNextActivity};

    Handle<GameObject> nextButtonForActivities;
    /// This screen's names for the level title and for the finish panel's coins.
    Handle<Text>& levelText = levelNumber;
    Handle<Text>& levelFinishCoinText = levelCompleteCoinText;

    UiManager() { reportsAfterwards = true; }
    void OnCreate() override;

    void ShowNextButtonForActivities() { nextButtonForActivities->SetActive(true); }
    void OnNextPressedForActivities();
    void Start321Loading(const Action<>& onComplete) { onComplete(); }
    void OnLevelCompleted();

private:
    void ReportHome() override;
    void OnPhotoTaken() override;
    void OnCovered() override;
};

}  // namespace TrelvicNew
