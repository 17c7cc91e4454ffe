#pragma once

/// The game's random numbers. The same seed gives the same run.
namespace Random {

/// From `min` up to but not including `end`; `min` when the range is empty.
int Int(int min, int end);
/// From `min` to `max`, both included.
float Float(float min, float max);

}  // namespace Random
