/*
 * Collects, as compile-time constants, the places, angles and camera sizes that the treatments
 * use. A list entry belongs to the target of the same index, so the order here has to follow the
 * order of the targets.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/core/math.h"

namespace teethlips {

/// Where the camera and the tools go. Positions and angles are local; a list has one entry for each target.
struct BottomLipsPositionOrScaleData {
    static constexpr Vec3 CameraPositionForLipsTreatment{0.24, -1.23, -10};
    static constexpr float LipsTreatmentCameraSize = 2;
    static constexpr Vec3 TweezerPositionForGlassPiece{0.299, -1.528};

    // This list and the next are indexed by the same pimple: index 0 pairs (0.088, 0.657) with
    // (0.143, 0.543). A pimple added to one needs an entry in the other.
    static constexpr std::array<Vec3, 3> FirstPimpleRemovalPosition{
        {{0.088, 0.657}, {-0.597, 0.467}, {-0.128, -0.432}}};
    static constexpr std::array<Vec3, 3> SecondPimpleRemovalPosition{
        {{0.143, 0.543}, {-0.539, 0.37}, {-0.101, -0.493}}};
    static constexpr Vec3 PimpleRemovalToolRotation{0, 0, 180};
    static constexpr Vec3 PimpleRemovalToolPosition{0.15, -2.619};
    // Differs from the position above in x alone, 0.15 against -15, so a move between the two
    // slides the tool sideways.
    static constexpr Vec3 PimpleRemovalToolPositionOut{-15, -2.619};

    static constexpr std::array<Vec3, 3> TweezerPositionForWhiteWorms{
        {{0.259, -0.315}, {-0.012, -0.62}, {-0.3, -0.699}}};
    static constexpr std::array<Vec3, 3> TweezerPositionForBrownWorms{
        {{0.027, -0.287}, {-0.21, -0.479}, {-0.486, -0.541}}};
    // Has two entries where the white and brown lists have three, so index 2 is out of range here.
    static constexpr std::array<Vec3, 2> TweezerPositionForOtherWorms{{{0.005, -0.225}, {-0.367, -0.462}}};
    /// On the tweezer's tip.
    static constexpr std::array<Vec3, 2> WhiteWormsPositionForTweezer{{{1.029, 1.898}, {1.125, 1.84}}};
    static constexpr Vec3 TweezerPositionAfterWormPickUp{-0.62, -1.47};
    static constexpr Vec3 WormTweezerRestPosition{-0.5, -2.05};
    /// Of the glue tool's first child.
    static constexpr Vec3 GlueTubeRestPosition{-0.033, 0.779};
    static constexpr Vec3 RedLayerPositionOnLips{0.28, -0.65};

    static constexpr Vec3 CameraPositionForUpperLipsTreatment{0.14, -0.85, -10};
    // Only z is set, which tilts the picture without turning the camera away from it.
    static constexpr Vec3 CameraRotationForUpperLipsTreatment{0, 0, -13.662};
    static constexpr float UpperLipsTreatmentCameraSize = 2.5f;
    static constexpr std::array<Vec3, 3> TweezerPositionForUpperLipsWhiteWorms{
        {{0.19, 1.04}, {-0.41, 0.938}, {-0.119, 1.112}}};
    static constexpr std::array<Vec3, 3> TweezerPositionForUpperLipsBrownWorms{
        {{0.15, 0.836}, {-0.141, 0.981}, {-0.238, 0.787}}};
    static constexpr std::array<Vec3, 2> TweezerPositionForUpperLipsOtherWorms{{{0.018, 0.884}, {-0.259, 0.794}}};

    static constexpr Vec3 CameraPositionForTeethCleaningTreatment{0.24, -1.23, -10};
    static constexpr float TeethCleaningTreatmentCameraSize = 2;
    // Close to the cleaning view, (0.23, -1.22) against (0.24, -1.23), but a separate constant, so
    // changing one leaves the other alone.
    static constexpr Vec3 CameraPositionForTeethInjuryTreatment{0.23, -1.22, -10};
    static constexpr float TeethInjuryTreatmentCameraSize = 2;
    static constexpr Vec3 InjectionPosition{0.37, -0.73};
    // Views a string literal, which lasts for the whole run, so it can be kept without a copy.
    static constexpr std::string_view InjectionComeIn = "Injection Come In";
    static constexpr std::string_view InjectionComeOut = "Injection Come Out";
};

using Positions = BottomLipsPositionOrScaleData;

}  // namespace teethlips
