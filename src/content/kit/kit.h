#pragma once

// The parts from which the scenes are put together.

#include "content/kit/effects.h"
#include "content/kit/hints.h"
#include "content/kit/level_hud.h"
#include "content/kit/sounds.h"
#include "content/kit/tool_looks.h"
#include "content/kit/widgets.h"
#include "frame/frame.h"
