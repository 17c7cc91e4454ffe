/*
 * Collects reset callbacks and runs them in the order of their registration.
 */
#include "engine/core/statics.h"

#include <vector>

namespace {
std::vector<std::function<void()>>& AllResets() {
    // Built on first use, so static initialisers elsewhere can register whatever order they run
    // in.
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void detail::RegisterReset(std::function<void()> reset) { AllResets().push_back(std::move(reset)); }

void ResetStatics() {
    for (const auto& reset : AllResets()) reset();
}
