#pragma once

#include "treatment/nose/nose_category_game_manager.h"

// For each activity of the nose treatment: where its scripted moves go, in local positions to which the face is laid
// out; how its tool and targets are fitted; and its sequences, which the controller owns.
namespace treatment {

/// A box, unless it has one, and the component that waits for a tool.
void ArmTarget(Thing targetObject);
// Takes the box away as well as the component, so the object feels no tool until it is armed
// again.
void DisarmTarget(Thing targetObject);
// The activity name is more than a label: the fading detection compares it with "Face Glow" and
// "Tissue" to tell what a contact means.
drag& HandOver(Thing tool, std::string_view activityName);

struct BlackHeadPimple {
    static constexpr Vec3 BlackHeadPusPositionInTray{1.581, 0.262};

    // An alias, not a wrapper: it is a pointer to the shared function, and a change meant for this
    // activity alone needs a function of its own.
    static constexpr auto AddTriggerScriptToBlackHeadObject = ArmTarget;
    static constexpr auto DestroyTriggerScriptToBlackHeadObject = DisarmTarget;
};

struct BlackHeadPimpleTool {
    static constexpr Vec3 FirstPimpleToolPosition{1.329, 0.696}, SecondPimpleToolPosition{1.617, 0.722};
    static constexpr Vec3 FirstPimpleToolTaskCompletePosition = kRestPoint;
    // Keeps the height of the rest point and changes only x, so the tool leaves the screen level.
    static constexpr Vec3 SecondPimpleToolTaskCompletePosition{kOffScreen, kRestPoint.y};

    static void AddSpaPimpleToolScriptOrGameObject(Thing tool) { HandOver(tool, "Spa Pimple Tool"); }
    static constexpr auto DestroySpaPimpleToolScriptOrGameObject = Strip;
};

struct TrayForBlackHead {
    // Both have the same height, so the tray slides level over 13.95 units, in from the left and
    // out again.
    static constexpr Vec3 TrayStartPosition{-15, -4.63}, TrayMovePosition{-1.05, -4.63};

    static constexpr auto AddTriggerScriptToTray = ArmTarget;
    static constexpr auto DestroyTriggerScriptToTray = DisarmTarget;
    /// The tray leaves, is emptied and comes back.
    static void AnimationOfTrayToDestroyChild(Thing targetObject, Action<> onComplete);
};

struct FacePowderActivity {
    // Where the powder tool returns when a pass is over, before its picture is changed.
    static constexpr Vec3 FacePowderStartPosition{0.2, -4.11};

    // Under any other name than this, the dust layers would not be recognised as dust, and wiping
    // them would not be counted.
    static void AddFaceGlowTool(Thing tool) { HandOver(tool, "Face Glow"); }
    // Fits a layer to fade under lasting contact, where ArmTarget fits an object to wait for a
    // tool.
    static void AddFading(Thing layer);

    static void StartFacePowderActivity(NoseCategoryGameManager& game);
    /// A pass is over.
    static void DestroyFaceGlowTool(Thing targetObject, NoseCategoryGameManager& game);
    // Follows DestroyFaceGlowTool: the tool gets home and takes its unselected picture before the
    // next pass is loaded.
    static Routine PlayAnimationOnComplete(Thing targetObject, NoseCategoryGameManager& game);
    // Goes by countForFading, which has to be raised before the pass is closed.
    static void LoadNextActivityOfFaceGlow(NoseCategoryGameManager& game);
};

struct NoseMaskActivity {
    static constexpr Vec3 NoseMaskPosition{0.203, 0.582};

    static constexpr auto AddTriggerDetectionOnNoseMask = ArmTarget;
    static constexpr auto DestroyNoseMaskDragData = Strip;
    /// The mask stops waiting for a tool, and waits to be held.
    static void DestroyTriggerDetectionOnNoseMask(Thing mask);
    // Adds to what the mask has and may find a box already there, as it does when the mask has
    // just stopped being a target.
    static void AddNoseMaskDownData(Thing mask);
    // The box goes too, so there is nothing left to press while the mask slides away.
    static void DestroyNoseMaskDownData(Thing mask) { Remove<BoxCollider, ToolHold>(mask); }
};

struct NosePinActivity {
    static constexpr Vec3 TweezerPositionForNoseRing{1.736, -1.56}, TweezerPositionForNoseRingAnimation{1.924, -1.654};
    // The box comes in level from the right, at x 15, where the tray comes from the left.
    static constexpr Vec3 EarRingBoxStartPosition{15, -3.906}, EarRingBoxMovePosition{-0.075, -3.906};
    static constexpr Vec3 FirstTweezerPositionForEarRingBox{1.053, -5.805},
        SecondTweezerPositionForEarRingBox{1.568, -5.863}, ThirdTweezerPositionForEarRingBox{1.87, -2.95};

    static constexpr auto AddTriggerDetectionOnNoseRing = ArmTarget;
    static constexpr auto DestroyTriggerDetectionOnNoseRing = DisarmTarget;
    // Pairs with DestroyTweezerDragData: a scripted move strips the tweezer before its first slide
    // and hands it over again after its last.
    static void AddTweezerDragData(Thing tweezer) { HandOver(tweezer, "Tweezer"); }
    static constexpr auto DestroyTweezerDragData = Strip;

    static Routine NoseRingBoxAnimation(NoseCategoryGameManager& game);
};

struct NoseHairActivity {
    // PullHair passes this and the number below it, 5 and 4, to SortTweezer.
    static constexpr int SortingLayerOfTweezer = 5;
    // First is where the tweezer grips, second is where it has pulled to: here 0.042 to the right
    // and 0.175 down.
    static constexpr Vec3 FirstTweezerPositionForLeftNose{1.111, -1.622},
        SecondTweezerPositionForLeftNose{1.153, -1.797};
    static constexpr Vec3 FirstTweezerPositionForRightNose{1.63, -1.638},
        SecondTweezerPositionForRightNose{1.696, -1.785};
    static constexpr Vec3 TweezerPositionForLeftNoseOnTray{0.897, -5.949},
        TweezerPositionForRightNoseOnTray{1.49, -6.03};
    static constexpr Vec3 TweezerPositionForPusOnTray{2.028, -6.03}, PusPositionOnTray{2.028, 0.47};
    static constexpr Vec3 TweezerMouseUpPosition = kRestPoint;

    /// Switches on the box that the hair has; it never adds one.
    static void AddTriggerDetection(Thing hair);

    // Returns at once while the pull plays on, so a caller cannot wait for its end. The two tray
    // functions return their routine instead.
    static void OnTriggerEnterLeftNoseHairCollider(Thing hair, Thing tweezer, NoseCategoryGameManager& game);
    static void OnTriggerEnterRightNoseHairCollider(Thing hair, Thing tweezer, NoseCategoryGameManager& game);
    static Routine OnTriggerEnterTrayForLeftNoseHairCollider(Thing tray, Thing tweezer, NoseCategoryGameManager& game);
    static Routine OnTriggerEnterTrayForRightNoseHairCollider(Thing tray, Thing tweezer, NoseCategoryGameManager& game);
    static void LoadNextPusActivity(NoseCategoryGameManager& game, Thing tweezerTool);
};

struct SpaPimpleActivity {
    // The needle halts at the first position both before and after the prick. The prick itself is
    // the short way to the second, here 0.18 to the right and 0.037 up.
    static constexpr Vec3 FirstPositionOfPimpleRemovalTool1{-1.031, 0.013},
        SecondPositionOfPimpleRemovalTool1{-0.851, 0.05};
    static constexpr Vec3 FirstPositionOfPimpleRemovalTool2{-1.005, 0.689},
        SecondPositionOfPimpleRemovalTool2{-0.76, 0.729};
    static constexpr Vec3 FirstPositionOfPimpleRemovalTool3{-1.415, 0.87},
        SecondPositionOfPimpleRemovalTool3{-1.079, 0.949};
    // The needle passes through here on its way out, after the prick.
    static constexpr Vec3 PimpleRemovalStartPosition{0.306, -4.235};

    static constexpr auto AddTriggerDetectionOnSpaPimple = ArmTarget;
    static constexpr auto DestroyTriggerDetectionOnSpaPimple = DisarmTarget;
    static constexpr auto DestroyPimpleRemovalDragData = Strip;

    /// `onComplete` runs when the needle has left the screen.
    static Routine PimpleRemovalAnimation(Thing pimpleRemoval, Action<> onComplete, NoseCategoryGameManager& game);
};

struct InJuryDropperActivity {
    // The drop is a child of the dropper, so its positions are measured from the dropper and not
    // from the face.
    static constexpr Vec3 DropperPositionForInJury1{-0.75, 1.9}, DropsPositionForInJury1{1.079, -1.26};
    static constexpr Vec3 DropperPositionForInJury2{-0.951, 1.893}, DropsPositionForInJury2{1.079, -1.32};
    // The drop's start shares its x of 1.079 with both landings, so it falls straight down: by
    // 0.772 for the first injury and 0.832 for the second.
    static constexpr Vec3 DropsStartPosition{1.079, -0.488}, DropperStartPosition{0.3234458, -3.84};

    static constexpr auto AddTriggerDetectionOnSpaPimple = ArmTarget;
    static constexpr auto DestroyTriggerDetectionOnSpaPimple = DisarmTarget;
    static void AddTweezerDragData(Thing dropper) { HandOver(dropper, "Dropper"); }

    static Routine PlayDropperAnimation(Thing injury, Thing dropper, NoseCategoryGameManager& game);
    // To be called after the drop has been counted: a counter of 1 brings the tissue for
    // "Injury-1", any other value for "Injury-2".
    static Routine AddTissueActivity(NoseCategoryGameManager& game);
};

struct CottonStickActivity {
    static drag& AddCottonStickDragData(Thing cottonStick) { return HandOver(cottonStick, "Cotton Stick"); }
    // The held stick goes by "Cotton Stick-1", which keeps it apart from the dragged one, "Cotton
    // Stick".
    static void AddCottonStickMouseDownOrUpScript(Thing cottonStick);
};

/// Slides the tissue in and hands it over, to wipe the layer of that id.
Routine BringTissueFor(std::string layerId, NoseCategoryGameManager& game);

}  // namespace treatment
