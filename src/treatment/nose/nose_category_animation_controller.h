#pragma once

#include "engine/engine.h"

namespace treatment {

/// Carries the nose treatment on from the steps that end with a clip. It stands on the object whose clip that is.
class NoseCategoryAnimationController : public Component {
public:
    Routine OnCompleteNoseMaskActivity();
    void OnCompleteTweezerAnimationForPus();
    Routine OnCompleteSpaPimpleAnimation();
    void OnCompleteDropperAnimation();
    void OnCompleteCottonStickAnimation();
    void OnCompleteFirstGlueAnimation();

    static void LoadRepairGlueActivity();
    static void AddTissueActivity();
};

}  // namespace treatment
