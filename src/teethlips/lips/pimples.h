#pragma once

#include "teethlips/lips/wipe_target.h"

// The needle pierces three pimples, a touch squeezes each, and the tissue wipes up what came out.

namespace teethlips {

class LipsToolTip;

class BottomLipsPimplePopManager {
public:
    explicit BottomLipsPimplePopManager(TeethAndLipsGameManager& game) : _teethAndLipsGameManager(game) {}
    ~BottomLipsPimplePopManager();

    void StartPimplePopActivity();

private:
    static void PimpleRemovalScriptFunction(const BottomLipsPimplesData& data);
    static void ToolTriggerFunction(const BottomLipsPimplesData& data);
    static void TriggerObjectFunction(const BottomLipsPimplesData& data);

    TeethAndLipsGameManager& _teethAndLipsGameManager;
};

class PimpleRemovalTriggerManager {
public:
    explicit PimpleRemovalTriggerManager(LipsToolTip& tip) : tip_(tip) {}

    void StartPimpleRemovalTriggerDetection(Collider& col);

private:
    Action<> CallBackForSettingPimpleRemoval(int index, Handle<GameObject> pimpleHole);
    Action<> CallBackAfterPimpleRemovalTaskComplete(int index);
    void ReloadSameActivity();
    void ResetToolAndLoadNextActivity();
    void RemovingPimpleRemovalScriptOrOtherData(Collider& col);

    LipsToolTip& tip_;
};

/// Squeezes the pimples in their order, one for each touch anywhere. Disabled until the needle has done.
class BottomLipsMultiTouchDetection : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;

private:
    void PusDetection();
    static void PusComingOutActivity(GameObject& pimpleTopLayer, GameObject& pimpleHoleLayer, GameObject& dirtyLayer,
                                     Action<> callback);
    static void LoadNextTissueActivity();

    bool _touchDetection = true;
    int counter = 0;
};

class BottomLipsTIssueFadingActivity : public LipsWipeTarget {
    void OnWipedOff(GameObject& tissue) override;
};

}  // namespace teethlips
