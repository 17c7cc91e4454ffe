#pragma once

#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// Each key of a saved game's SQLite file with its value as SQL writes it: 24 for a whole number, '1' for text. Read
/// from the file itself, as another build of the game would read it.
std::map<std::string, std::string> StoredInFile(const std::filesystem::path& file);

/// A local date and time in the short date and long time of the region that the environment names, as a saved game
/// keeps the daily reward's claim.
std::string RegionalDateTime(std::time_t time);

/// Whether `stored`, as SQL writes text, is the regional date and time of a moment from `since` to now: however
/// slowly the play that made it ran.
bool IsAClaimMadeSince(std::time_t since, const std::string& stored);

/// The names of the events in an analytics file, in the order written.
std::vector<std::string> EventsInFile(const std::filesystem::path& file);
