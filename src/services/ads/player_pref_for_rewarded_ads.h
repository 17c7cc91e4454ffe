/*
 * Holds key names as separate strings and has no logic; no member is given its key here, so
 * whoever fills the struct supplies them.
 */
#pragma once

#include <string>

// One key name for each decoration item that a rewarded ad unlocks. The first items of every kind are free.
struct PlayerPrefForRewardedAds {
    // In each numbered group the suffix starts at 3, and here it ends at 12, which makes ten keys.
    // These are separate members, so an item number cannot index them and a new item needs a
    // member of its own.
    std::string payal3, payal4, payal5, payal6, payal7, payal8, payal9, payal10, payal11, payal12;
    std::string bindi3, bindi4, bindi5, bindi6, bindi7, bindi8, bindi9;
    std::string noseRing3, noseRing4, noseRing5, noseRing6, noseRing7, noseRing8, noseRing9, noseRing10, noseRing11;
    std::string earRing3, earRing4, earRing5, earRing6, earRing7, earRing8, earRing9, earRing10, earRing11, earRing12,
        earRing13, earRing14, earRing15, earRing16;
    std::string earTatto3, earTatto4, earTatto5, earTatto6, earTatto7, earTatto8, earTatto9, earTatto10, earTatto11,
        earTatto12, earTatto13, earTatto14, earTatto15, earTatto16, earTatto17, earTatto18, earTatto19, earTatto20;
    // Runs from 3 to 29, which makes 27 keys, as does legTatto.
    std::string neckTatto3, neckTatto4, neckTatto5, neckTatto6, neckTatto7, neckTatto8, neckTatto9, neckTatto10,
        neckTatto11, neckTatto12, neckTatto13, neckTatto14, neckTatto15, neckTatto16, neckTatto17, neckTatto18,
        neckTatto19, neckTatto20, neckTatto21, neckTatto22, neckTatto23, neckTatto24, neckTatto25, neckTatto26,
        neckTatto27, neckTatto28, neckTatto29;
    std::string legTatto3, legTatto4, legTatto5, legTatto6, legTatto7, legTatto8, legTatto9, legTatto10, legTatto11,
        legTatto12, legTatto13, legTatto14, legTatto15, legTatto16, legTatto17, legTatto18, legTatto19, legTatto20,
        legTatto21, legTatto22, legTatto23, legTatto24, legTatto25, legTatto26, legTatto27, legTatto28, legTatto29;
    // A single key, so it has no number.
    std::string sprayMachine;
};
