#pragma once

#include "engine/engine.h"

namespace treatment {

/// Carries the ear treatment on from the steps that end with a clip. It stands on the object whose clip that is.
class CottonStickAnimationController : public Component {
public:
    /// The stick has been dipped.
    Routine CottonStickBottleAnimation();
    void OnCompleteCottonStickFirstAnimation() { FinishStick(1); }
    void OnCompleteCottonStickSecondAnimation() { FinishStick(2); }
    void OnCompleteCottonStickThirdAnimation() { FinishStick(3); }
    /// Of glue spots 1, 3 and 4.
    void OnCompleteFirstGlueAnimation();
    void OnCompleteSecondGlueAnimation() { FinishGlueSpot(); }

    /// What the third checkpoint leads on to.
    static void LoadNextActivity();
    /// The glue spreads, and the tissue comes to wipe it off.
    Routine AddTissueActivity();

private:
    static void FinishStick(int number);
    void FinishGlueSpot();
};

}  // namespace treatment
