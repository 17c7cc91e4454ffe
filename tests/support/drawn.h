#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"

/// What is drawn of an object and all it holds: each shown part, where it is on the screen, its scale, picture, tint
/// and text, depth first.
std::vector<std::string> Drawn(const GameObject& root);

/// Where a sprite is not clear, in world units from its pivot.
Rect OpaqueBox(const Sprite& sprite);
/// The box in the world into which a shown sprite renderer draws, as its object is now placed and scaled.
Rect DrawnBox(const GameObject& object);
