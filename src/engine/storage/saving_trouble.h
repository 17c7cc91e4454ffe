#pragma once

#include <filesystem>
#include <string_view>

/// Whatever keeps the player's things in a folder (the store, the events, the remote values) tells here that it
/// cannot, so that a disk that fills up or turns read-only is said once in all, and not by each writer at each write.
namespace SavingTrouble {

/// Says, unless it has been said for `folder` already, that what changes there is not kept, and why.
void Tell(const std::filesystem::path& folder, std::string_view why);
/// The game is saved to `folder` again: a later trouble there is told again.
void Mended(const std::filesystem::path& folder);

}  // namespace SavingTrouble
