#pragma once

#include "frame/frame.h"
#include "treatment/framework/touch_handlers.h"
#include "treatment/framework/treatment_manager.h"

// The nose treatment is one fixed script, in which each step ends by arming the next:
//
//   blackhead, face glow, nose mask                     then checkpoint 1
//   nose ring, two hairs, a pimple's pus, its squeeze   then checkpoint 2
//   three spa pimples: needle, squeeze and tissue       then checkpoint 3
//   drops on two scratches, cotton stick, repair glue   and two wipes, which lead on to the face's decoration
//
// A step begins with a contact (nose_category_trigger_detection.cpp), may run one of the sequences of
// nose_activities.cpp, and ends there, with a clip (nose_category_animation_controller.cpp) or with a wipe
// (nose_category_fading_detection.cpp).
namespace treatment {

class NoseCategoryMultiTouchDetection;

/// The hints that point at what is to be treated.
struct ItemsHandIndication {
    Thing blackHeadHandIndication, dustHandIndication, noseMaskHandIndication, noseMaskTappingHandIndication,
        injury1HandIndication, injury2HandIndication, noseLeftHairHandIndication, noseRightHairHandIndication,
        nosePinHandIndication, nosePinBoxHandIndication, cottonStickHandIndication, cottonStickTappingHandIndication,
        noseSimplePimpleHandIndication, noseSpaPimple1HandIndication, noseSpaPimple2HandIndication,
        noseSpaPimple3HandIndication, repairGlueHandIndication, trayHandIndication;
};

/// The hints that point at a tool.
struct ToolHandIndication {
    Thing pimpleToolHandIndication, faceGlowHandIndication, noseMaskHandIndication, tweezerHandIndication,
        tissueHandIndication, pimpleRemovalHandIndication, dropperHandIndication, cottonStickHandIndication,
        liquidBottleHandIndication, liquidBottleHandIndication2, repairGlueHandIndication;
};

class NoseCategoryIndicationManager : public Component {
public:
    static inline Handle<NoseCategoryIndicationManager> Instance;
    ItemsHandIndication itemsHandIndication;
    ToolHandIndication toolHandIndication;

    void OnCreate() override { ClaimInstance(Instance, *this, this); }
};

struct NoseCategoryAudioData {
    Handle<AudioSource> selectItems, thingsGetInScene, thingsGetOutScene, bottleCapOpen, pimpleSqueezeForSpa,
        pimpleSqueezeForBlackHead, pimpleSqueezeForTweezer, tissueCleaning, syringeSound, stickPassFromNose, repairGlue,
        pullOutTissueFromTissueBox, pickEarRingWithTweezer, earRingRemove, earRingsDropsOnTray, removeDirtFromNose,
        noseMaskRemove, makeUpFaceGlow, dropperDrops;
    std::vector<Handle<AudioSource>> achievements;
};

class NoseCategoryAudioManager : public Component {
public:
    static inline Handle<NoseCategoryAudioManager> Instance;
    NoseCategoryAudioData noseCategoryAudioData;

    void OnCreate() override { ClaimInstance(Instance, *this, this); }
    void LoadAchievement() { PlayAnyOf(noseCategoryAudioData.achievements); }
};

class NoseCategoryAnimationManager : public Singleton<NoseCategoryAnimationManager, ToolSlides> {
public:
    /// Does nothing without an object.
    Tween SetStartPosition(std::string_view id, Thing targetObject, Action<> onComplete = {}) override;

protected:
    void FitTap(std::string_view activityName, Thing object) override;
    void FitDrag(std::string_view activityName, Thing object) override;
    void FitWipe(std::string_view activityName, Thing object) override;
    void FitBox(std::string_view, Thing object) override { EnsureBox(object); }
};

class NoseCategoryGameManager : public Singleton<NoseCategoryGameManager, TreatmentManager> {
public:
    static constexpr float kCloseUp = 2.5f, kWide = 6.2f;

    Sprite selectedFaceGlow, unSelectedFaceGlow, selectedDropper;
    Handle<NoseCategoryMultiTouchDetection> noseCategoryMultiTouchDetection;
    Handle<NoseCategoryIndicationManager> noseCategoryIndicationManager;

    /// Passes of the face glow that are over, and layers wiped in the present one.
    int countForFading = 0, countForFadingActivity = 0;
    /// Each of these is odd while the tweezer carries something.
    int countForNosePin = 0, countForNoseHair = 0, countForNosePus = 0;
    /// Spa pimples pricked; 4 once the last has been wiped.
    int counterForSpaPimple = 0;
    int counterForDropperIndication = 0;

    void OnStart() override;
    void OnNextButtonPressed() override;

    ToolSlides& Slides() const override { return *NoseCategoryAnimationManager::Instance; }
    void PlayJingle() override { NoseCategoryAudioManager::Instance->LoadAchievement(); }

protected:
    GameObject& NextPanel() const override { return *nextButton->gameObject().Parent(); }
    Thing ToolHint(std::string_view id) const override;
    void PlayArrivalSound() override;
};

/// Short names for what every step of the nose treatment reaches for.
namespace nose {

inline NoseCategoryGameManager& Game() { return *NoseCategoryGameManager::Instance; }
inline const ItemsHandIndication& ItemHints() { return Game().noseCategoryIndicationManager->itemsHandIndication; }
inline const ToolHandIndication& ToolHints() { return Game().noseCategoryIndicationManager->toolHandIndication; }
inline const NoseCategoryAudioData& Sounds() { return NoseCategoryAudioManager::Instance->noseCategoryAudioData; }

inline Tween ZoomIn() { return CameraTransition::PreformCameraTransition(NoseCategoryGameManager::kCloseUp); }
inline Tween ZoomOut() { return CameraTransition::PreformCameraTransition(NoseCategoryGameManager::kWide); }

}  // namespace nose
}  // namespace treatment
