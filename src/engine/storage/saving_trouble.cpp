#include "engine/storage/saving_trouble.h"

#include <mutex>
#include <set>

#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace SavingTrouble {
namespace {

std::mutex mutex;
// Each new game tells its own troubles.
std::set<std::filesystem::path> told = Resettable(&told);

std::filesystem::path Named(const std::filesystem::path& folder) {
    // With one separator at its end, however it was given.
    return ((folder.empty() ? std::filesystem::path(".") : folder) / "").lexically_normal();
}

}  // namespace

void Tell(const std::filesystem::path& folder, std::string_view why) {
    const std::lock_guard lock(mutex);
    if (!told.insert(Named(folder)).second) return;
    Log::Warning("cannot save to {} ({}); the saved game is played, and what changes is kept until the game closes",
                 folder.string(), why);
}

void Mended(const std::filesystem::path& folder) {
    const std::lock_guard lock(mutex);
    told.erase(Named(folder));
}

}  // namespace SavingTrouble
