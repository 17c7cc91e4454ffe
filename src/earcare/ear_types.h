#pragma once

namespace TrelvicNew {

enum class EarTypes { BoyEar, ClownEar, CoalMiningEar, ElifEar, GirlEar, JokerEar, MermaidEar, VampireEar };

/// How the ear reacts to a tool. The animators of the ear and of the layers on it key their states to these numbers.
enum class EarsAnimations {
    None,
    GirlEarLongEarRingBottom,
    GirlEarLongEarRingTop,
    GirlEarPimplePinch1,
    GirlEarPimplePinch2,
    GirlEarTissue,
    Level2EarRing1,
    Level2EarRing2,
    Level2Pimple1,
    Level2Pimple2,
    Level3Pimple1,
    Level3Pimple2,
    Level3PimplePinch1,
    Level3PimplePinch2,
    Level3BlackHead1,
    Level3BlackHead2,
    Level4EarDirt,
    Level4EarRing,
    Level4ChainEarRing1,
    Level4ChainEarRing2,
    Level4Scrubber,
    Level4CottonBud,
};

inline constexpr int kEarsAnimationCount = static_cast<int>(EarsAnimations::Level4CottonBud) + 1;

}  // namespace TrelvicNew
