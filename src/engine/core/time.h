#pragma once

#include <cstdint>

namespace Time {

inline constexpr float kPhysicsStep = 0.02f;

/// Game seconds that this frame stands for; at most 0.25, however long it really took.
float Delta();
/// Game seconds since the engine began.
double Now();
/// Seconds since the engine began, neither scaled nor capped.
double RealNow();
std::uint64_t Frame();
/// How fast game time runs; 1 at first.
float Scale();
void SetScale(float scale);

}  // namespace Time
