#pragma once

#include <string>
#include <vector>

#include "playtest/player.h"

// The situations that no straight play of the map meets: the services' odd moments, the settings a child changes, and
// Home at a fixed moment. Each is played from the seed given, by pointer alone, and writes one record or a few.
namespace playtest {

/// The names that `PlaySituation` takes.
std::vector<std::string> SituationNames();
/// The records that the situation writes, in the order played.
std::vector<std::string> SituationRecords(const std::string& name);
/// Plays it from a fresh data folder, and prints one JSON line for each record. True if each was played to its end.
bool PlaySituation(const Options& options, const std::string& name);

}  // namespace playtest
