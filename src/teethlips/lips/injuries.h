#pragma once

#include "engine/physics/collider.h"
#include "teethlips/hub/lips_treatment_data.h"

// The tweezer takes a piece of glass and two injuries off the bottom lip. The second injury lies under the glass.

namespace teethlips {

class LipsToolTip;
class TeethAndLipsGameManager;

class BottomLipsInjuryManager {
public:
    explicit BottomLipsInjuryManager(TeethAndLipsGameManager& game) : _teethAndLipsGameManager(game) {}
    ~BottomLipsInjuryManager();

    void StartLipsInjuryActivity();

private:
    static void TweezerScriptFunction(const BottomLipsInjuryData& injuryData);
    static void ToolTriggerFunction(const BottomLipsInjuryData& injuryData);
    static void TriggerObjectFunction(const BottomLipsInjuryData& injuryData);

    TeethAndLipsGameManager& _teethAndLipsGameManager;
};

class LipsInjuryTriggerManager {
public:
    explicit LipsInjuryTriggerManager(LipsToolTip& tip) : tip_(tip) {}

    void StartLipsGlassPieceActivity(Collider& col);
    void StartLipsInjuryTriggerActivity(Collider& col);

private:
    void BottomLipsGlassPieceCallBack(GameObject& glassPieceObject);
    void RemovingTweezerScriptOrOtherData(Collider& col);

    LipsToolTip& tip_;
};

}  // namespace teethlips
