#pragma once

#include "content/earcare/decoration/steps.h"

namespace content::earcare {

/// The tattoo module: its shape, size, rotation and colour panels.
void BuildTattooPanels(GameObject& root, const Client& client, TattooAreas areas);

}  // namespace content::earcare
