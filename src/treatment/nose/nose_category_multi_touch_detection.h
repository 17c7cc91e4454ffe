#pragma once

#include "treatment/framework/squeeze_stages.h"

namespace treatment {

/// Squeezes the face's pimples: the simple one at stage 0, then the three spa pimples. It switches itself off after
/// each, and the script switches it on for the next.
class NoseCategoryMultiTouchDetection : public SqueezeStages {
public:
    void OnEnable() override;

    /// Brings the tissue for the pimple that has just been squeezed.
    void AddTissueActivity();

protected:
    void PusDetection() override;

private:
    Routine SqueezeSimplePimple();
};

}  // namespace treatment
