#pragma once

#include "content/teethlips/scene.h"

namespace content {

/// The teeth treatment, from her closed lips to her smile.
void BuildTeeth(const MouthScene& scene);

}  // namespace content
