#pragma once

#include "teethlips/lips/injuries.h"
#include "teethlips/lips/pimples.h"
#include "teethlips/lips/red_lips.h"
#include "teethlips/lips/repair_glue.h"
#include "teethlips/lips/worms.h"

namespace teethlips {

/// Sits on a tool's tip, and hands each contact to whoever knows that kind of target.
class LipsToolTip : public Component {
public:
    /// The tool that the tip belongs to.
    Handle<GameObject> tweezerObject;

    // Not at its start, which comes after the first physics step that could bring a contact.
    void OnCreate() override;
};

class BottomLipsTweezerTriggerDetection : public LipsToolTip {
public:
    teethlips::PimpleRemovalTriggerManager PimpleRemovalTriggerManager{*this};
    teethlips::LipsInjuryTriggerManager LipsInjuryTriggerManager{*this};
    teethlips::WormsTriggerManager WormsTriggerManager{*this};
    RepairGlueTriggerDetection RepairGlueTriggerDetection1{*this};
    teethlips::RedLipsTriggerManager RedLipsTriggerManager;

    void OnTriggerEnter(Collider& col) override;
};

class UpperLipsTweezerTriggerDetection : public LipsToolTip {
public:
    void OnTriggerEnter(Collider& col) override;

private:
    void RepairGlueTriggerDetectionFunction(Collider& col);
    void RemovingTweezerScriptOrOtherData(Collider& col);

    UpperLipsWormsTriggerManager _upperLipsWormsTriggerManager{*this};
};

}  // namespace teethlips
