#pragma once

#include "treatment/framework/fittings.h"
#include "treatment/framework/squeeze_stages.h"

namespace treatment {

/// Squeezes the ear's pimples. It switches itself off after each, and the script switches it on for the next.
class MultiTouchDetection : public SqueezeStages {
public:
    static inline Handle<MultiTouchDetection> Instance;
    /// Stages 0 to 7 are those of the four pimples; the script passes over stage 8.
    static constexpr int kAfterPimples = 8, kFirstExtraPimple = 9, kSecondExtraPimple = 10, kAfterExtraPimples = 11;

    void OnCreate() override { ClaimInstance(Instance, *this, gameObject()); }
    void OnEnable() override;

    /// On to the blackheads.
    void LoadNextActivity();
    /// On to the second extra pimple.
    void LoadNextPimpleActivity();

protected:
    bool AcceptsTouches() const override;
    void PusDetection() override { Squeeze(); }

private:
    Routine Squeeze();
    Routine AddTissueActivity();
    void PusFadingActivity(GameObject& tissue);

    int counterForTray = 0;
};

/// Brings in the needle, and makes that extra pimple wait for it.
void OfferNeedleFor(int extraPimple);

}  // namespace treatment
