#pragma once

#include <vector>

#include "earcare/tools/tool.h"

namespace TrelvicNew {

// Pimples that a needle pierces, and that the next touch anywhere squeezes.

class PimplePopData : public OnePerLevel<PimplePopData> {
public:
    struct PimplePopsData {
        /// The pimple, the mark of the needle, and the pus; the last two begin at scale 0.
        Handle<GameObject> pimpleLayer, pimpleDotLayer, dirtyLayer;
        /// The hints for the needle and for the squeeze.
        Handle<GameObject> otherIndication, pinchIndication;
    };
    std::vector<PimplePopsData> pimplePopData;
};

class PimplePopPositionData : public ToolPositionData {
public:
    struct PimplePopPosition {
        /// The needle beside the pimple, and in it.
        Pose firstPosition, secondPosition;
        Vec3 cameraPosition;
        float cameraSize = 5;
    };

    std::vector<PimplePopPosition> pimplePopPosition;
    Vec3 defaultCameraPosition;
    float defaultCameraSize = 5;
};

class PimplePopController : public ToolController {
public:
    PimplePopController() : ToolController("Pimple Pop") {}
    int counterForPimplePopActivity = 0;

private:
    void OpenTargets() override;
    void OnGone() override { counterForPimplePopActivity = 0; }
};

class PimplePopTrigger : public TargetTrigger {
public:
    /// The number of pimples less one.
    int totalNumberOfPimplePop = 0;
    /// A pierced pimple waits for its squeeze.
    bool touchDetection = false;

    void OnUpdate() override;

private:
    void Work(GameObject& other) override { TweezerCheck(other); }
    Routine TweezerCheck(GameObject& other);
    void EndPimplePopTriggerActivity(GameObject& tool);
    Routine PusDetection();
    /// Hides the hint of the pimple that was pierced last, and gives its layers.
    PimplePopData::PimplePopsData CounterCheck() const;
    void CheckActivityIsCompletedOrNot();

    int _counter = 0;
};

// Pimples that are squeezed by a touch alone, one after the other.

class PimplePinchData : public OnePerLevel<PimplePinchData> {
public:
    struct PimplesPinchData {
        EarsAnimations pimplesAnimationId;
        Handle<Animator> pimpleAnimator;
        Handle<SpriteRenderer> pimpleUpperLayer, pimpleBackLayer;
        /// The pus, which begins at scale 0.
        Handle<GameObject> pimpleDirtLayer;
        Handle<GameObject> pinchIndication;
    };

    static constexpr std::string_view Pimple = "Pimple";
    std::vector<PimplesPinchData> pimplesPinchData;

    /// Other tools call it with their own targets' indices; one without a pimple is skipped.
    void PlayPimpleAnimationForLongEarRing(int index, EarsAnimations earAnimationIndex);
};

class PimplePinchPosition : public Component {
public:
    struct PimplePinchCameraPoints {
        Vec3 cameraPosition;
        float cameraSize = 5;
    };

    Vec3 defaultCameraPosition;
    float defaultCameraSize = 5;
    std::vector<PimplePinchCameraPoints> pimplePinchCameraPoints;
};

class PimplePinchController : public Component, public IBaseController {
public:
    Handle<PimplePinchPosition> pimplePinchPosition;
    int totalPimpleCount = 0;
    /// The pimple that the next touch squeezes.
    int counterForPimpleActivity = 0;
    bool touchDetection = false;

    void OnStart() override { StartActivity(); }
    void OnUpdate() override;
    void StartActivity() override;
    void EndActivity() override { touchDetection = false; }

private:
    Routine Squeeze();
    void Animate(EarsAnimations value) const;
    void PlaySound() const { ToolSounds().pimpleSqueezeForSpa->Play(); }

    int _counter = 0;
};

}  // namespace TrelvicNew
