#pragma once

#include <vector>

#include "content/earcare/step.h"

namespace content::earcare {

/// Shares the client's ear, cheek and neck out among the steps' targets, so that they do not cover each other.
/// Gives one list of world points for each step. Another `variety` gives another arrangement.
std::vector<std::vector<Vec2>> LayOut(const Client& client, const std::vector<Step>& steps, int variety);

/// Whether a target there lies on the ear itself, and so moves with it.
bool IsOnEar(Vec2 spot);

}  // namespace content::earcare
