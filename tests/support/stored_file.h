#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// Each key of a saved game's SQLite file with its value as SQL writes it: 24 for a whole number, '1' for text. Read
/// from the file itself, as another build of the game would read it.
std::map<std::string, std::string> StoredInFile(const std::filesystem::path& file);

/// The names of the events in an analytics file, in the order written.
std::vector<std::string> EventsInFile(const std::filesystem::path& file);
