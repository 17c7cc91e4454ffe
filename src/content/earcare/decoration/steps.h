#pragma once

#include "content/earcare/step.h"

namespace content::earcare {

/// What a tattoo step asks for under the remote flag `levelChangesCheck`. Without the flag it is always both.
enum class TattooAreas { Ear, Neck, Both };

/// A level may hold one of each.
Step Earrings();
Step Tattoo(TattooAreas areas = TattooAreas::Both);

}  // namespace content::earcare
