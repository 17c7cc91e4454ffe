#pragma once

#include <string>
#include <vector>

#include "content/earcare/step.h"
#include "earcare/level_manager.h"

namespace content::earcare {

struct EarLevel {
    std::string title;
    TrelvicNew::EarTypes client;
    std::vector<Step> steps;
};

/// The two tables, in the order in which their levels stand on the map.
std::vector<EarLevel> SimpleLevels();
std::vector<EarLevel> RemoteLevels();

/// The driver's data for one level. `variety` picks the arrangement of its targets.
TrelvicNew::LevelsData Describe(const EarLevel& level, int variety = 0);

}  // namespace content::earcare
