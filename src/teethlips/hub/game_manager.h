#pragma once

#include <memory>

#include "frame/levels/level_data.h"
#include "teethlips/hub/hub_event.h"
#include "teethlips/hub/lips_treatment_data.h"
#include "teethlips/teeth/teeth_treatment_data.h"

namespace teethlips {

/// Starts the part that `teethAndLips` names. From then on the activities hand over to each other, through the hub or
/// the Next button, and keep their progress here.
class TeethAndLipsGameManager : public Component, public TeethAndLipsSelector {
public:
    TeethAndLipsGameManager();
    ~TeethAndLipsGameManager() override;

    Handle<Button> nextButton;
    Action<> OnNextButton;

    BottomLipsTreatmentData bottomLipsTreatmentData;
    int counterForLipsInjury = 0;
    /// Pimples pierced, and later spots wiped.
    int counterForPimpleRemoval = 0;
    int counterForWhiteWorms = 0, counterForBrownWorms = 0, counterForOtherWorms = 0;
    /// The index of the spot being glued, and later spots wiped.
    int counterForRepairGlue = 0;

    UpperLipsTreatmentData upperLipsTreatmentData;
    int counterForUpperLipsWhiteWorms = 0, counterForUpperLipsBrownWorms = 0, counterForUpperLipsOtherWorms = 0;

    TeethTreatmentData teethTreatmentData;
    /// The step that the next `TeethDirtEvent` starts.
    TeethDirtActivity teethDirtActivity = TeethDirtActivity::Spider;
    int counterForTeethDirtSpider = 0, counterForTeethDirtDust = 0, counterForTeethDirtBrushDirt = 0;
    /// The opacity of the paste on the brush, and of that on the teeth.
    float fadingValueForPaste = 1, fadingValueForToothPaste = 0;
    float counterForTeethShower = 0;
    bool isTeethInjuryActivityOn = false;
    /// The index of the next entry of the injury list.
    int counterForTeethInjuriesActivities = 0;
    int counterForTeethWorms = 0, counterForTeethBlackHead = 0, counterForTeethPus = 0, counterForTeethPimple = 0;
    int counterForTeethRepairGlue = 0, counterForTeethPainChecker = 0, counterForTeethMarker = 0;
    int counterForBrokenTeeth = 0, counterForTweezerTissueTeeth = 0;
    int counterForBracesTeeth = 0, counterForBracesWireTeeth = 0;

    /// A checkpoint: the step's hints end, and the Next button shows, whose press runs `continuation` and hides it
    /// again.
    void AwaitNextButton(Action<> continuation);
    void OnOnNextButtonEvent();

    void OnCreate() override { ClaimInstance(Instance, *this, this); }
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    void BottomLipsEventSubscription();
    void UpperLipsEventSubscription();
    void TeethEventSubscription();
    void BottomLipsUnSubscription() { bottomLipsEvents_.RemoveAll(); }
    void UpperLipsEventUnSubscription() { upperLipsEvents_.RemoveAll(); }
    void TeethEventsUnSubscriptions() { teethEvents_.RemoveAll(); }

    struct Managers;
    std::unique_ptr<Managers> managers_;
    Subscriptions bottomLipsEvents_, upperLipsEvents_, teethEvents_;
};

/// The scene's controller.
inline TeethAndLipsGameManager& Game() { return *TeethAndLipsGameManager::Instance; }

}  // namespace teethlips
