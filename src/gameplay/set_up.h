#pragma once

#include "frame/frame.h"

namespace gameplay {

/// The values of `NewLevelSelection::SelectedLevel`.
enum SetUp : int { kEar, kFace, kLeg };

inline int CurrentSetUp() { return NewLevelSelection::SelectedLevel; }

}  // namespace gameplay
