#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"

/// What is drawn of an object and all it holds: each shown part, where it is on the screen, its scale, picture, tint
/// and text, depth first.
std::vector<std::string> Drawn(const GameObject& root);
