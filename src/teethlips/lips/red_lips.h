#pragma once

#include "engine/physics/collider.h"

// The bottom lips level ends with a layer of colour, laid on the healed lips. Here the detector is on the lips, and
// the thing that it touches is the tool.

namespace teethlips {

/// Shows the healed lips and brings in the red layer.
void OfferRedLips();

class RedLipsTriggerManager {
public:
    static void RedLipsTriggerDetection(Collider& col);

private:
    static void RemovingTweezerScriptOrOtherData(Collider& col);
};

}  // namespace teethlips
