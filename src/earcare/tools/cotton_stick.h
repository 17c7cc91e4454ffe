#pragma once

#include <vector>

#include "earcare/tools/tool.h"

// The cotton stick is tapped, not dragged. It then stands in a clogged pore, and works while the screen is held.

namespace TrelvicNew {

class CottonStickData : public OnePerLevel<CottonStickData> {
public:
    struct CottonStickAssets {
        /// The stick's object has the clip of its step, which ends with the event below.
        Handle<GameObject> cottonStick, cottonStickMask, blackHeadBackLayer;
    };
    std::vector<CottonStickAssets> cottonStickAssetsList;
};

class CottonStickPositionData : public ToolPositionData {};

class CottonStickController : public Component, public IBaseController {
public:
    Handle<CottonStickPositionData> cottonStickPositionData;
    /// The present step, and the last.
    int counterForCottonStickActivity = 0, cottonStickTotalCount = 0;
    /// The hints to tap the tool and to hold the screen.
    Handle<GameObject> handIndication, indication;
    /// Holding the screen drives the stick.
    bool startActivity = false;

    void OnPress() override;
    void OnUpdate() override;
    /// Brings the tool back for the next step.
    void StartActivity() override;
    /// Sends the tool out, and shows the step's stick in its place.
    void EndActivity() override;
    void CheckActivityCompleteOrNot();

private:
    bool AllDone() const { return counterForCottonStickActivity > cottonStickTotalCount; }
    const CottonStickData::CottonStickAssets& CurrentStep() const;
    void ShowStick(bool shown) const;
    void SetWorking(bool working) const;
};

class CottonStickAnimationEventController : public Component {
public:
    void OnCottonStickAnimationComplete() { FindComponent<CottonStickController>()->CheckActivityCompleteOrNot(); }
};

}  // namespace TrelvicNew
