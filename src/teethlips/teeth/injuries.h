#pragma once

#include <array>

#include "frame/scene/base_fading.h"
#include "teethlips/hub/arming.h"
#include "teethlips/teeth/teeth_managers.h"

// The injury phase. Each entry of the scene's list has a manager that brings its tool in, and a detector on that tool's
// tip that plays the rest. A target's name is its index, in the scene's data and in the detector's positions.

namespace teethlips {

class TeethWormsManager : public TeethActivityManager {
public:
    explicit TeethWormsManager(teethlips::TeethAndLipsGameManager& game)
        : TeethActivityManager(game, "Teeth Worms Manager is Destroyed...") {}
    void StartActivity() override;
};

class TeethBlackHeadManager : public TeethActivityManager {
public:
    explicit TeethBlackHeadManager(teethlips::TeethAndLipsGameManager& game)
        : TeethActivityManager(game, "Teeth Black Head Manager is Destroyed..") {}
    void StartActivity() override;
};

class TeethPusManager : public TeethActivityManager {
public:
    explicit TeethPusManager(teethlips::TeethAndLipsGameManager& game)
        : TeethActivityManager(game, "Teeth Pus Manager is Destroyed...") {}
    void StartActivity() override;
};

class TeethPimplesManager : public TeethActivityManager {
public:
    using TeethActivityManager::TeethActivityManager;
    void StartActivity() override;
};

/// The repair glue.
class TeethInjuryManager : public TeethActivityManager {
public:
    using TeethActivityManager::TeethActivityManager;
    void StartActivity() override;
};

class Teeth_Tweezer_Drag : public BaseDrag {
public:
    Teeth_Tweezer_Drag() : BaseDrag({.pressSound = kPickUpSound, .hint = "Teeth Injury Tweezer", .hintWait = 0.7f}) {}
};

class Teeth_Blach_Head_Drag : public BaseDrag {
public:
    Teeth_Blach_Head_Drag() : BaseDrag({.pressSound = kPickUpSound, .hint = "Teeth Injury Black Head"}) {}
};

class Teeth_Pus_Drag : public BaseDrag {
public:
    Teeth_Pus_Drag() : BaseDrag({.pressSound = kPickUpSound, .hint = "Teeth Injury Pimple Pop"}) {}
};

class Teeth_Tweezer_Pimple_Drag : public BaseDrag {
public:
    Teeth_Tweezer_Pimple_Drag() : BaseDrag({.pressSound = kPickUpSound, .hint = "Teeth Injury Tweezer"}) {}
};

class Teeth_Repair_Glue_Drag : public BaseDrag {
public:
    Teeth_Repair_Glue_Drag() : BaseDrag({.pressSound = kPickUpSound, .hint = "Teeth Injury Repair Glue"}) {}
};

class Teeth_Tissue_Pus_Drag : public WipingDrag {
public:
    Teeth_Tissue_Pus_Drag() : WipingDrag({.heldSound = "Cleaning Movement", .hint = "Teeth Injury Tissue"}) {}
};

class Teeth_Repair_Glue_Tissue_Drag : public WipingDrag {
public:
    Teeth_Repair_Glue_Tissue_Drag()
        : WipingDrag({.pressSound = kPickUpSound, .heldSound = "Cleaning Movement", .hint = "Teeth Injury Tissue"}) {}
};

/// On a tip: when it meets a target with its tag, it takes the tool from the player and treats that target.
class InjuryTrigger : public BaseTrigger {
public:
    explicit InjuryTrigger(std::string_view targetTag) : targetTag_(targetTag) {}

    void OnStart() override {}
    void OnTriggerEnter(Collider& other) override;

protected:
    GameObject& Tool() const { return *gameObject().Parent(); }
    virtual void RemovingTweezerScriptOrOtherData(GameObject& target) = 0;
    virtual Routine Treat(GameObject& target, int index) = 0;

private:
    std::string_view targetTag_;
};

/// An `InjuryTrigger` for the tool that has this drag.
template <class Drag, Box toolBox = Box::Disable>
class InjuryTriggerOf : public InjuryTrigger {
public:
    using InjuryTrigger::InjuryTrigger;
    using ToolDrag = Drag;

protected:
    void RemovingTweezerScriptOrOtherData(GameObject& target) override {
        DisarmAtContact<Drag>(Tool(), gameObject(), target, toolBox);
    }
    void HandBack() {
        Arm<Drag>(Tool());
        Arm<BoxCollider>(gameObject());
    }
};

/// Worm 0 is a clump, whose children are pulled out together.
class TeethWoomsTriggerDetection : public InjuryTriggerOf<Teeth_Tweezer_Drag> {
public:
    static constexpr const char* kTag = "Brown-Worms";
    static constexpr std::array<Vec3, 9> tweezerPositionForWorms{{{0.98, 0.295},
                                                                  {0.422, 0.365},
                                                                  {1.369, 0.225},
                                                                  {1.111, 0.35},
                                                                  {0.44, 0.207},
                                                                  {1.215, -0.457},
                                                                  {0.741, -0.401},
                                                                  {0.504, -0.446},
                                                                  {0.908, -0.367}}};
    /// In the tip's own space.
    static constexpr Vec3 wormPositionInsideTheTweezer{-1.116, 1.895};
    static constexpr Vec3 tweezerPositionForWormDrop{0.32, -1.277};
    static constexpr Vec3 tweezerDefaultPosition{0.165, -1.801};
    static constexpr Vec3 tweezerRotationForWormsPickUp{0, 0, 90};

    TeethWoomsTriggerDetection() : InjuryTriggerOf(kTag) {}

private:
    Routine Treat(GameObject& worm, int index) override;
    void CallBackAfterSetTweezerPosition();
    void CallBackForWormTweezer();
    Routine ResetTweezerAndLoadNextWorms(GameObject& tweezer);
};

/// A black head's first child is the dirt that comes out of it.
class TeethBlackHeadTriggerDetection : public InjuryTriggerOf<Teeth_Blach_Head_Drag> {
public:
    static constexpr const char* kTag = "Black Head Pus";
    static constexpr std::array<Vec3, 4> toolPositionForBlackHead{
        {{0.509, -0.512}, {0.959, -0.496}, {1.256, 0.157}, {0.343, 0.173}}};
    static constexpr Vec3 toolRotation{0, 0, 120};
    static constexpr Vec3 toolDefaultPosition{0.165, -1.81};
    static constexpr Vec3 toolPositionToDropBlackHead{0.423, -1.234};

    TeethBlackHeadTriggerDetection() : InjuryTriggerOf(kTag) {}

private:
    Routine Treat(GameObject& blackHead, int index) override;
    Routine ResetBlackHeadTool(GameObject& tool, GameObject& dirtyObject);
};

/// Pierces the two pus pimples; then a touch anywhere squeezes each, and a tissue comes in.
class TeethPusTriggerDetection : public InjuryTriggerOf<Teeth_Pus_Drag> {
public:
    static constexpr const char* kTag = "Pus";
    /// In the pimple, and just clear of it.
    static constexpr std::array<Vec3, 2> pimpleToolPositionForPusFirst{{{-0.598, 0.488}, {0.421, -0.105}}};
    static constexpr std::array<Vec3, 2> pimpleToolPositionForPusSecond{{{-0.553, 0.434}, {0.464, -0.188}}};
    static constexpr Vec3 pimpleToolDefaultPosition{0.152, -1.842};
    static constexpr Vec3 pimpleHoleScale = Vec3::All(0.01271817f);
    static constexpr float kPusScale = 0.07273117f;

    TeethPusTriggerDetection() : InjuryTriggerOf(kTag) {}
    void OnUpdate() override;

private:
    Routine Treat(GameObject& pimple, int index) override;
    void AskForSqueeze();
    Routine PusDetection();
    Tween PusComingOutActivity(const TeethPusData& pimple);
    void LoadNextTissueActivity();

    bool _touchDetection = false;
    /// The pimple that the next squeeze takes.
    int counter = 0;
};

class Teeth_TIssue_Pus_fading : public BaseFading {
public:
    /// The name of the first pimple's pus.
    static constexpr const char* kFirstLayer = "injur_16";

    void FadingComplete(SpriteRenderer& thisSpriteRenderer, GameObject& otherObject) override;
};

class TeethPimpleTriggerDetection : public InjuryTriggerOf<Teeth_Tweezer_Pimple_Drag, Box::Remove> {
public:
    static constexpr const char* kTag = "Pimple";
    static constexpr std::array<Vec3, 2> tweezerFirstPosition{{{0.471, -0.811}, {-0.1, -1.432}}};
    static constexpr std::array<Vec3, 2> tweezerSecondPosition{{{0.374, -0.781}, {-0.188, -1.394}}};
    static constexpr Vec3 tweezerDefaultPosition{0.205, -1.556};

    TeethPimpleTriggerDetection() : InjuryTriggerOf(kTag) {}

private:
    Routine Treat(GameObject& pimple, int index) override;
};

/// The tube's first child is its cap and its second the tip. A spot's first child is the sore under the glue.
class TeethRepairGlueTriggerDetection : public InjuryTriggerOf<Teeth_Repair_Glue_Drag> {
public:
    static constexpr const char* kTag = "RepairGlue";
    static constexpr std::array<const char*, 3> repairGLueAnimationName{
        "Repair_Glue_Animation_1", "Repair_Glue_Animation_2", "Repair_Glue_Animation_3"};
    static constexpr Vec3 repairGlueDefaultPosition{0.147, -1.607};
    static constexpr Vec3 repairGlueCapDefaultPosition{-0.02933345, 0.7558979};

    TeethRepairGlueTriggerDetection() : InjuryTriggerOf(kTag) {}

private:
    Routine Treat(GameObject& spot, int index) override;
    void LoadNextTissueActivity();
};

/// A glued spot. It fades right away to nothing, and takes the marks of the other injuries with it.
class Teetth_Repair_Glue_Fading : public BaseFading {
public:
    Teetth_Repair_Glue_Fading() { fadingFloor = 0; }

    void Fading(SpriteRenderer& thisSpriteRenderer) override;
    void FadingComplete(SpriteRenderer& thisSpriteRenderer, GameObject& otherObject) override;
};

}  // namespace teethlips
