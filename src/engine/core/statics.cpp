#include "engine/core/statics.h"

#include <vector>

namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void detail::RegisterReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetStatics() {
    for (const auto& reset : Resets()) reset();
}
