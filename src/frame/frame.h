#pragma once

// Everything that the level scenes use of the frame.

#include "frame/audio/audio_manager.h"
#include "frame/audio/ear_category_audio_manager.h"
#include "frame/economy/coins.h"
#include "frame/economy/inventory.h"
#include "frame/economy/item_lock.h"
#include "frame/levels/level_data.h"
#include "frame/levels/level_screen.h"
#include "frame/levels/photos.h"
#include "frame/menus/category_menu.h"
#include "frame/menus/level_map.h"
#include "frame/menus/loading.h"
#include "frame/popups/setting_panel.h"
#include "frame/popups/warning_panel.h"
#include "frame/scene/base_fading.h"
#include "frame/scene/loading_check.h"
#include "frame/scene/particles_manager.h"
#include "frame/scene/singleton.h"
#include "frame/scene/touch_utility.h"
#include "frame/scene/trigger_interfaces.h"
