/*
 * Gives each lips tool a drag type of its own, so that a tool can be armed and disarmed by type
 * and its hints and sounds found through the type's kCues. LipsDrag adds the one change in
 * behaviour, dropping drag events while no drag is under way, and the classes below it supply only
 * cues. Where an upper lip drag derives from a bottom one, the base takes the cues as a
 * constructor argument, so the derived class can pass its own.
 */
#pragma once

#include "teethlips/hub/activity_bases.h"

namespace teethlips {

/// The lips' tools follow only a press that they have accepted.
template <class Base = BaseDrag>
class LipsDrag : public Base {
public:
    explicit LipsDrag(DragCues cues) : Base(cues) {}
    void OnDrag() override {
        // The base depends on the template argument, so without this-> the compiler would not look
        // there for IsDragging.
        if (this->IsDragging()) Base::OnDrag();
    }
};

class BottomLipsTweezerDrag : public LipsDrag<> {
public:
    static constexpr DragCues kCues{.pressSound = kPickUpSound,
                                    .hint = "Bottom Lips Lips Tweezer Indication",
                                    .dragHint = "Bottom Lips Lips Tweezer Drag"};
    explicit BottomLipsTweezerDrag(DragCues cues = kCues) : LipsDrag(cues) {}
};

class BottomLipsPimpleRemovalDrag : public LipsDrag<> {
public:
    static constexpr DragCues kCues{.pressSound = kPickUpSound, .hint = "Bottom Lips Pimple Pop Indication"};
    BottomLipsPimpleRemovalDrag() : LipsDrag(kCues) {}
};

class BottomLipsTissueDrag : public LipsDrag<WipingDrag> {
public:
    // The tissue has a sound for being held in place of one for the press. LipsWipeTarget::PutAway
    // stops it by this same name, and each wiping contact hides the dragHint.
    static constexpr DragCues kCues{.heldSound = "Cleaning Pimple Dirt With TIssue",
                                    .hint = "Bottom Lips Tissue Indication",
                                    .dragHint = "Bottom Lips Tissue Drag Indication"};
    explicit BottomLipsTissueDrag(DragCues cues = kCues) : LipsDrag(cues) {}
};

class BottomWormsTweezerDrag : public LipsDrag<> {
public:
    static constexpr DragCues kCues{.pressSound = kPickUpSound,
                                    .hint = "Bottom Lips Worms Tweezer Indication",
                                    .dragHint = "Bottom Lips Worms Tweezer Drag Indication"};
    BottomWormsTweezerDrag() : LipsDrag(kCues) {}
};

class BottomLipsRepairGlueDrag : public LipsDrag<> {
public:
    static constexpr DragCues kCues{.pressSound = kPickUpSound, .hint = "Bottom Lips Repair Glue Indication"};
    explicit BottomLipsRepairGlueDrag(DragCues cues = kCues) : LipsDrag(cues) {}
};

class BottomRedLipsDrag : public LipsDrag<> {
public:
    static constexpr DragCues kCues{.pressSound = kPickUpSound, .hint = "Bottom Lips Red Lips Indication"};
    BottomRedLipsDrag() : LipsDrag(kCues) {}
};

// Serves the upper lip's worms as well: UpperLipsWormManager arms this drag and shows its hint,
// whereas the bottom lip has BottomWormsTweezerDrag for that.
class UpperLipsTweezerDrag : public BottomLipsTweezerDrag {
public:
    static constexpr DragCues kCues{.pressSound = kPickUpSound,
                                    .hint = "Upper Lips Tweezer Indication",
                                    .dragHint = "Upper Lips Tweezer Drag Indication"};
    // This kCues is the class's own, which hides the one inherited from BottomLipsTweezerDrag.
    // Leaving the argument out would bring back the bottom lip's hints.
    UpperLipsTweezerDrag() : BottomLipsTweezerDrag(kCues) {}
};

class UpperLipsRepairGlueDrag : public BottomLipsRepairGlueDrag {
public:
    static constexpr DragCues kCues{.pressSound = kPickUpSound,
                                    .hint = "Upper Lips Repair Glue Indication",
                                    .dragHint = "Upper Lips Repair Glue Drag Indication"};
    UpperLipsRepairGlueDrag() : BottomLipsRepairGlueDrag(kCues) {}
};

class UpperLipsTissueDrag : public BottomLipsTissueDrag {
public:
    static constexpr DragCues kCues{.heldSound = "Cleaning with Tissue",
                                    .hint = "Upper Lips Tissue Box Indication",
                                    .dragHint = "Upper Lips Tissue Box Drag Indication"};
    UpperLipsTissueDrag() : BottomLipsTissueDrag(kCues) {}
};

}  // namespace teethlips
