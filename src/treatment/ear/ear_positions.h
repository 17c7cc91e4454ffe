/*
 * Supplies the fixed numbers that the ear's steps feed to their slides, turns and sorting, grouped
 * by tool or stage. The structs hold nothing but static constexpr members, so there is no state to
 * set up. Many points belong to a pair that one step plays in sequence, so a change to one usually
 * calls for a look at its partner. A Vec3 written with two numbers leaves z at its default.
 */
#pragma once

#include "engine/core/math.h"

// Where the ear treatment's scripted moves go. Each position is local to the object that is moved there, and the ear
// is laid out to match.
namespace treatment {

struct AnimationPoints {
    static constexpr Vec3 FirstEarCapAnimationPosition{-0.67, -1.097}, SecondEarCapAnimationPosition{-0.088, -0.4182};
    static constexpr Vec3 FirstEarCapAnimationPositionForTray{1.076, 0.254},
        SecondEarCapAnimationPositionForTray{0.571, 0.301};
    static constexpr Vec3 FirstEarRingAnimationPositionForTray{1.825, 0.578},
        SecondEarRingAnimationPositionForTray{0.185, 0.601}, ThirdEarRingAnimationPositionForTray{1.415, 0.311},
        FourthEarRingAnimationPositionForTray{2.71, 0.52};
    static constexpr int TweezerSortingLayerForFirstEarRing = 9, TweezerSortingLayerForSecondEarRing = 8;
    static constexpr Vec3 TweezerPositionForEarRing1{0.172, -2.129}, TweezerPositionForEarRing2{0.866, -1.82},
        TweezerPositionForEarRing3{1.371, -1.92}, TweezerPositionForEarRing4{1.993, 0.017};
    static constexpr Vec3 FirstEarRingAnimationPosition{-0.26, -1.33}, SecondEarRingAnimationPosition{0.619, -1.491},
        ThirdEarRingAnimationPosition{1.566, -2.121}, FourthEarRingAnimationPosition{1.713, 0.408};

    // The poses of the tweezer's back arm when it grips.
    static constexpr Vec3 FirstEarRingCapPickUpTweezerPosition{-0.114, -0.15},
        FirstEarRingCapPickUpTweezerScale{1, 1, 1};
    // Takes the first cap's position unchanged; the scale alone differs, a little narrower (0.964)
    // and taller (1.0425).
    static constexpr Vec3 SecondEarRingCapPickUpTweezerPosition{-0.114, -0.15},
        SecondEarRingCapPickUpTweezerScale{0.964, 1.0425, 1};
    static constexpr Vec3 ThirdEarRingCapPickUpTweezerPosition{-0.0667, 0.009},
        ThirdEarRingCapPickUpTweezerScale{0.9057, 1, 1};
    // Equal to the third pose but held separately, so tuning one does not carry over to the other.
    static constexpr Vec3 FourthEarRingCapPickUpTweezerPosition{-0.0667, 0.009},
        FourthEarRingCapPickUpTweezerScale{0.9057, 1, 1};
    static constexpr Vec3 FirstPusPickUpTweezerPosition{-0.08, 0.02}, FirstPusPickUpTweezerScale{0.9337, 1, 1};

    static constexpr Vec3 TweezerPositionForFirstPusForFirstPimple{0.039, -2.106};
    static constexpr int TweezerSortingLayerForFirstPusForFirstPimple = 11;
};

// Position1 is where the pimple tool stops before it presses, Position2 where the one-second press
// ends. For the first blackhead that is a push of 0.172 to the right and 0.005 up.
struct BlackHeadAnimationData {
    static constexpr Vec3 FirstBlackheadPimpleToolPosition1{1.183, 0.167},
        FirstBlackheadPimpleToolPosition2{1.355, 0.172};
    static constexpr Vec3 SecondBlackheadPimpleToolPosition1{0.591, 0.935},
        SecondBlackheadPimpleToolPosition2{0.771, 0.954};
    static constexpr Vec3 ThirdBlackheadPimpleToolPosition1{0.787, 1.42},
        ThirdBlackheadPimpleToolPosition2{1.058, 1.457};
    static constexpr Vec3 FourthBlackheadPimpleToolPosition1{1.407, 0.454},
        FourthBlackheadPimpleToolPosition2{1.712, 0.494};
    static constexpr Vec3 FifthBlackheadPimpleToolPosition1{2.208, 2.387},
        FifthBlackheadPimpleToolPosition2{2.544, 2.409};
    static constexpr int SortingLayerForBlackHeadPus = 19;
    // Local to the tray, because BlackHeadTray makes the pus a child of the tray before sliding it
    // here.
    static constexpr Vec3 FirstBlackHeadPusPositionOnTray{2.6, 0.55}, SecondBlackHeadPusPositionOnTray{2.29, 0.17},
        ThirdBlackHeadPusPositionOnTray{0.55, 0.75}, FourthBlackHeadPusPositionOnTray{0.33, 0.26},
        FifthBlackHeadPusPositionOnTray{0.083, 0.301};
};

struct ExtraPimpleAnimationData {
    // The needle returns to the first point, then leaves sideways: y stays at -4.319 while x runs
    // out to 15.
    static constexpr Vec3 PimpleRemovalStartPosition{0.34, -4.319}, PimpleRemovalMovePosition{15, -4.319};
    // The needle travels from the first point to the second and back. Here the stroke is 0.29
    // across and 0.072 up.
    static constexpr Vec3 FirstPimpleRemovalFirstPosition{-1.46, 2.13}, FirstPimpleRemovalSecondPosition{-1.17, 2.202};
    static constexpr Vec3 SecondPimpleRemovalFirstPosition{-2.041, 2.458},
        SecondPimpleRemovalSecondPosition{-1.83, 2.504};
};

// The dropper's points over the four injuries, and where its drop falls from and to.
struct DropperAnimationData {
    static constexpr Vec3 DropperFirstInJuryPosition{-2.56, -1.168}, DropperSecondInJuryPosition{-1.23, 4.32},
        DropperThirdInJuryPosition{-1.11, 1.6819999}, DropperFourthInJuryPosition{-2.29, 2.4199998};
    static constexpr Vec3 DropStartPosition{1.038, -0.78}, DropMoveInJuryPosition{1.023, -0.963};
};

struct SprayDropperAnimationData {
    // Both share x, so the tray drops straight down by 0.73 to make way for the spray.
    // EmptyEarTray uses just the x of PreviousTrayPosition.
    static constexpr Vec3 TrayPositionForSpray{-1.14, -5.43}, PreviousTrayPosition{-1.14, -4.7};
    static constexpr Vec3 FirstSprayTrayPosition{0.24, 0.17}, SecondSprayTrayPosition{0.61, 1.12},
        ThirdSprayTrayPosition{1.52, 1.86};
    // Each point goes with the dish position of the same number above: while the spray is at the
    // first, the dish stands at FirstSprayTrayPosition.
    static constexpr Vec3 FirstSprayPosition{0.51, 0.79}, SecondSprayPosition{1.04, 1.51},
        ThirdSprayPosition{1.84, 2.58};
    static constexpr Vec3 SprayAngle{0, 0, 5.541};
    // Serves both as the spray's rest point after a drag and as the end of its scripted return, so
    // the two agree.
    static constexpr Vec3 kSprayRest{-0.18, -4.2};
};

}  // namespace treatment
