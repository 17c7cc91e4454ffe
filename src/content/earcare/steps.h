#pragma once

#include "content/earcare/step.h"

// The salon's tools. A count is the number of targets, at most three.
namespace content::earcare {

// Taking out.
Step Tweezer(int things);
Step EarDirt(int plugs);
Step LongEarring();
Step ChainEarring(int rings);
Step CoalClots(int clots);

// Squeezing.
Step Blackheads(int count);
Step PimplePop(int count);
Step PimplePinch(int count);
Step CottonStick(int pores);

// Hair.
Step Trimmer();
/// One area or two. The first strip is peeled by its corner; the second comes off while the screen is held.
Step OuterWaxing(int areas);
Step InsideWaxing();

// Washing.
Step Scrubber(int splats);
Step CottonBud(int smears);
Step Tissue();
/// A shower must follow it.
Step Soap();
Step Shower();

// Healing.
Step Antiseptic(int grazes);
Step GlueTube(int cracks);

}  // namespace content::earcare
