#pragma once

#include "engine/engine.h"

namespace treatment {

/// Stands on the target whose turn it is, and runs the step that belongs to the tag of the tool that touches it.
class NoseCategoryTriggerDetection : public Component {
public:
    void OnTriggerEnter(Collider& other) override;

private:
    Routine BlackheadPimpleToolTask(GameObject& tool);
    Routine BlackHeadTrayActivity(GameObject& tool);
    Routine NoseMask(GameObject& mask);
    void NosePinActivity(GameObject& tweezer);
    Routine LiftRing(GameObject& tweezer);
    Routine BoxRing(GameObject& tweezer);
    void NoseHairActivity(GameObject& tweezer);
    Routine PusActivity(GameObject& tweezer);
    void LoadMultiTouchActivity();
    void PimpleRemovalActivity(GameObject& needle);
    void DropperActivity(GameObject& dropper);
    void CottonStickBottle(GameObject& stick);
    Routine WaitForCottonStickAnimation(Animator& animator, GameObject& stick);
    Routine CottonStick(GameObject& stick);
    void RepairGlueActivity(GameObject& glue);
};

}  // namespace treatment
