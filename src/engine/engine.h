#pragma once

// Everything that rules and content use of the engine.

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/callback.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/scenes.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/storage/store.h"
#include "engine/tween/tween.h"
#include "engine/ui/back_key.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
