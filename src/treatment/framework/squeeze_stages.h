#pragma once

#include "engine/engine.h"

namespace treatment {

/// Pimples are squeezed without a tool: while this is enabled, a touch anywhere squeezes the present one a stage
/// further. A finger that stays down goes through one stage after another.
class SqueezeStages : public Component {
public:
    /// The stage that comes next. It only grows.
    int counter = 0;
    bool touchDetection = true;

    void OnUpdate() override {
        if (!touchDetection) return;
        const bool touched = Input::TouchCount() > 0 && AcceptsTouches();
        if (!touched && !Input::KeyWentDown(Key::S)) return;

        if (touched) Log::Debug("detecting.");
        touchDetection = false;
        PusDetection();
        if (touched) Log::Debug("fingers are close to each other.");
    }

protected:
    virtual bool AcceptsTouches() const { return true; }
    virtual void PusDetection() = 0;

    void NextStage() {
        touchDetection = true;
        ++counter;
    }
};

}  // namespace treatment
