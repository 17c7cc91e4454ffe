#pragma once

// Everything that an activity of this scene is built from.

#include "engine/engine.h"
#include "frame/frame.h"
#include "teethlips/hub/activity_bases.h"
#include "teethlips/hub/activity_steps.h"
#include "teethlips/hub/arming.h"
#include "teethlips/hub/events_manager.h"
#include "teethlips/hub/game_manager.h"
#include "teethlips/hub/position_data.h"
