#pragma once

#include "teethlips/hub/activity_bases.h"
#include "teethlips/teeth/teeth_treatment_data.h"

namespace teethlips {

/// Opens her lips, in two swipes to the right anywhere on the screen, and brings the syringe in.
class TeethLipsHintDrag : public Component {
public:
    void OnUpdate() override { Swipe(); }

private:
    void Swipe();
    void SwipeCheck(int count, const InjectionData& teethData);
    /// Goes with its object as the syringe's hint comes.
    Routine Retire();

    Vec2 firstPressPos, secondPressPos, currentSwipe;
    int counter = 0;
};

class TeethInjectionDrag : public BaseDrag {
public:
    TeethInjectionDrag() : BaseDrag({.pressSound = kPickUpSound, .hint = "Teeth Injection"}) {}
};

/// On the open lips: takes the syringe from the player and gives the injection.
class TeethInjectionTriggerDetection : public BaseTrigger {
public:
    void OnStart() override {}
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace teethlips
