#pragma once

#include "frame/levels/level_data.h"

/// The category menu, with the Back key's exit panel.
class LevelSelection : public Component {
public:
    /// The page on which the menu opens: ear, face, legs, teeth, upper lips, bottom lips, from 0.
    static inline int startingPage = 0;
    static inline const Resets resets{startingPage};

    Handle<PagedView> pages;
    /// It slides between world x = 0 and 5.7, so it stands on a camera canvas.
    Handle<GameObject> escapePanel;
    Handle<GameObject> teethRewardIcon, bottomLipsRewardIcon, upLipsRewardIcon;

    void OnEnable() override;
    void OnStart() override { pages->GoTo(startingPage, true); }
    void OnUpdate() override;
    void OnDisable() override { Tween::KillAll(); }

    /// The name of the button's object says which entry it is.
    void OnPressingSelectionButton(const Button& button);
    void OnpressingYesButton();
    void CloseExitPanel();
    void OnPressingOpenSettingButton();
    void OnPressingShopButton();
    void OnPressingCloseSettingPanel() {}
    /// Until No or Back sends it on its way out.
    bool IsExitPanelOpen() const;

private:
    void OpenExitPanel();

    Handle<GameObject> _currentPanel;
};
