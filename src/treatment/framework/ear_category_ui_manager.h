/*
 * Keeps one shared handle to the level screen, forwards its buttons and reports the home press.
 */
#pragma once

#include "frame/frame.h"
#include "services/analytics/firebase_event_controller.h"

namespace treatment {

/// The screen of both treatments.
class EarCategoryUiManager : public LevelScreen {
public:
    static inline Handle<EarCategoryUiManager> Instance;

    void OnCreate() override {
        // A later screen leaves a live Instance as it is.
        if (!Instance) Instance = this;
        LevelScreen::OnCreate();
    }

    void OnPressingSettingPanel() { OnSettingPressed(); }
    void OnPressingHomeButton() { OnHomePressed(); }

protected:
    void ReportHome() override {
        // The exchange reads the counter and sets it to 0 in one step, so the next report counts
        // afresh.
        FirebaseEventController::HomePressed(LevelData::ShownNumber(),
                                             std::exchange(StaticScript::NoseActivityCounter, 0));
    }
};

}  // namespace treatment
