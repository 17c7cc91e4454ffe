#pragma once

#include <array>

#include "frame/frame.h"
#include "treatment/ear/ear_positions.h"
#include "treatment/framework/touch_handlers.h"
#include "treatment/framework/treatment_manager.h"

// The ear treatment is one fixed script, in which each step ends by arming the next:
//
//   ear bud          ear_bud.cpp
//   caps, earrings   tweezer_steps.cpp, then checkpoint 1 and the first pimple's pus
//   four pimples     multi_touch_detection.cpp and ear_wipes.cpp, then checkpoint 2
//   five blackheads  item_trigger_checks.cpp
//   cotton sticks    item_trigger_checks.cpp and cotton_stick_animation_controller.cpp, then checkpoint 3
//   two more pimples needle, squeeze and tissue
//   spray            item_trigger_checks.cpp, then checkpoint 4
//   repair glue      and a last wipe, which leads on to the ear's decoration
namespace treatment {

/// The hints that point at what is to be treated.
struct IndicationItemsData {
    Thing blackHead1HandIndication, blackHead2HandIndication, blackHead3HandIndication, blackHead4HandIndication,
        blackHead5HandIndication;
    Thing earRing1HandIndication, earRing2HandIndication, earRing3HandIndication, earRing4HandIndication;
    Thing earRingCap1HandIndication, earRingCap2HandIndication;
    Thing extraPimple1HandIndication, extraPimple2HandIndication;
    Thing extraDust1HandIndication, extraDust2HandIndication, extraDust3HandIndication;
    Thing injury1HandIndication, injury2HandIndication, injury3HandIndication, injury4HandIndication;
    Thing pimple1HandIndication, pimple2HandIndication, pimple3HandIndication, pimple4HandIndication,
        pimple5HandIndication;
    Thing repairGlue1HandIndication, repairGlue2HandIndication, repairGlue3HandIndication, repairGlue4HandIndication;
    Thing cottonStick1HandIndication, cottonStick2HandIndication, cottonStick3HandIndication;
    Thing trayHandIndication;

    // These count from 1, as the names do.
    Thing BlackHead(int number) const {
        return std::array{blackHead1HandIndication, blackHead2HandIndication, blackHead3HandIndication,
                          blackHead4HandIndication, blackHead5HandIndication}
            .at(number - 1);
    }
    Thing EarRing(int number) const {
        return std::array{earRing1HandIndication, earRing2HandIndication, earRing3HandIndication,
                          earRing4HandIndication}
            .at(number - 1);
    }
    Thing Cap(int number) const { return number == 1 ? earRingCap1HandIndication : earRingCap2HandIndication; }
    Thing CottonStick(int number) const {
        return std::array{cottonStick1HandIndication, cottonStick2HandIndication, cottonStick3HandIndication}.at(
            number - 1);
    }
    void HideGlueHints() const {
        Hide(repairGlue1HandIndication, repairGlue2HandIndication, repairGlue3HandIndication,
             repairGlue4HandIndication);
    }
};

/// The hints that point at a tool.
struct IndicationToolsData {
    Thing cottonStickHandIndication, liquidBottleHandIndication, liquidBottleHandIndication2, dropperHandIndication,
        earBudHandIndication, pimpleToolHandIndication, tweezerHandIndication, tissueHandIndication,
        pimpleRemovalHandIndication, sprayHandIndication, repairGlueHandIndication;
};

class EarCategoryIndicationManager : public Component {
public:
    static inline Handle<EarCategoryIndicationManager> Instance;
    IndicationItemsData indicationItemsData;
    IndicationToolsData indicationToolsData;

    void OnCreate() override { ClaimInstance(Instance, *this, this); }
};

class AnimationManager : public Singleton<AnimationManager, ToolSlides> {
protected:
    void FitTap(std::string_view activityName, Thing object) override;
    void FitDrag(std::string_view activityName, Thing object) override;
    void FitWipe(std::string_view activityName, Thing object) override;
    /// Always adds one, also to an object that has a box already.
    void FitBox(std::string_view activityName, Thing object) override;
};

class EarCategoryGameManager : public Singleton<EarCategoryGameManager, TreatmentManager> {
public:
    static constexpr float kCloseUp = 3, kWide = 7;

    std::vector<BoundedDragToolsData> boundedDragToolsData;
    /// What the ear bud rubs against.
    std::vector<Thing> earBudIKColliders;
    Sprite selectedPimpleTool;
    Handle<EarCategoryIndicationManager> earCategoryIndicationManager;

    /// The wipe of a pimple is over when a target completes with this at 2.
    int firstPimpleFadingCounter = 0;
    int counterForCottonStick = 0, counterForSpray = 0, counterForGlue = 0, glueFadingCounter = 0;
    int repairGlueIndicationCounter = 0;

    void OnStart() override;

    const BoundedDragToolsData* GetRequiredBoundedDragToolsData(std::string_view toolName) const override {
        return FindEntry(boundedDragToolsData, toolName);
    }
    ToolSlides& Slides() const override { return *AnimationManager::Instance; }
    void PlayJingle() override { EarCategoryAudioManager::Instance->LoadAchievement(); }

    GameObject& Tray() const { return (*this)["Tray Parent"].Child(0); }
    /// The object whose id is `pattern` with `number` in place of its "{}".
    GameObject& Numbered(std::string_view pattern, int number) const;

protected:
    GameObject& NextPanel() const override { return nextButton->gameObject(); }
    Thing ToolHint(std::string_view id) const override;
    void PlayArrivalSound() override;
};

/// Short names for what every step of the ear treatment reaches for.
namespace ear {

inline EarCategoryGameManager& Game() { return *EarCategoryGameManager::Instance; }
inline const IndicationItemsData& ItemHints() { return Game().earCategoryIndicationManager->indicationItemsData; }
inline const IndicationToolsData& ToolHints() { return Game().earCategoryIndicationManager->indicationToolsData; }
inline const EarCategoryAudioData& Sounds() { return EarCategoryAudioManager::Instance->noseCategoryAudioData; }

inline Tween ZoomIn() { return CameraTransition::PreformCameraTransition(EarCategoryGameManager::kCloseUp); }
inline Tween ZoomIn(Vec3 framing) {
    CameraTransition::SetCameraPosition(framing);
    return ZoomIn();
}
inline Tween ZoomOut() {
    CameraTransition::SetCameraDefaultPosition();
    return CameraTransition::PreformCameraTransition(EarCategoryGameManager::kWide);
}

}  // namespace ear
}  // namespace treatment
