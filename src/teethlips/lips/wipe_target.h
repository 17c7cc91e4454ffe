#pragma once

#include "teethlips/hub/hub.h"

namespace teethlips {

inline constexpr std::string_view kTissueComeIn = "Bottom Lips Tissue Come In";

/// A spot on the lips that fades a little with each touch of the tissue, and then goes.
class LipsWipeTarget : public Component, public ITriggerStay2D<> {
public:
    void ITriggerStay(GameObject& spot, GameObject& tissue) override;

protected:
    /// The tissue that this spot is wiped with.
    virtual const DragCues& TissueCues() const;
    virtual void OnFaded(float /*opacity*/) {}
    virtual void OnWipedOff(GameObject& tissue) = 0;
    void PutAway(GameObject& tissue) const;

private:
    float FadingValue = 1;
};

}  // namespace teethlips
