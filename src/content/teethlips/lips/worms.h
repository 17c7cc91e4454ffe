#pragma once

#include <array>
#include <span>

#include "content/teethlips/lips/layout.h"

namespace content::lips {

/// Where a lip's eight worms are. The rules fix where the tweezer stands at each, close together in its parent's
/// space; stretching that space spreads them over the lip.
struct WormBed {
    std::span<const Vec3> white, brown, other;
    /// The middle of the places at which they are gripped.
    Vec2 centre;
    Vec2 stretch;
    /// From the tweezer's handle to its points, at rest, and how far the rules turn it to grip.
    Vec2 reach;
    float gripAngle;
    /// How each worm leans out of its hole to meet the tweezer, in the order of pulling.
    std::array<float, 8> leans;
    std::string hint, dragHint;
};

/// The worms go under `lip` and their tweezer, whose clip ends in an event of `Receiver`, under `tools`.
template <class Receiver>
teethlips::WormData AddWorms(const MouthScene& scene, GameObject& lip, GameObject& tools, GameObject& bin,
                             const WormBed& bed);

}  // namespace content::lips
