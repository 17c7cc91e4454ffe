#pragma once

#include "frame/levels/level_screen.h"

namespace teethlips {

/// The scene's screen: the usual level end, and the choice of a lip piercing that leads to it in the upper lips level.
class TeethAndLipsUiManager : public LevelEndScreen {
public:
    /// The piercings after these are unlocked by a rewarded ad.
    static constexpr int kFreePiercings = 3;
    static inline Handle<TeethAndLipsUiManager> instance;

    Handle<GameObject> nextButtonForUpperLips;
    /// The lock badges, from the first rewarded piercing on.
    std::vector<Handle<GameObject>> lipsRewardIcon;
    /// The selection mark of each piercing.
    std::vector<Handle<GameObject>> lipsSelectedIcon;

    /// Ends the bottom lips and teeth levels: offers the coins and shows the camera button.
    void OpenFinishPanel();
    void StartUpperLipsPiercing();
    void OnPressingLipsPiercingSelection(int i);
    void OnPressedUpperLipsNextButton();

    void OnCreate() override;
    void OnEnable() override;

private:
    void ReportHome() override;
    void OnPhotoTaken() override;
    void WearPiercing(int i);
};

}  // namespace teethlips
