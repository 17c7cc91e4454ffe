#pragma once

#include <vector>

#include "earcare/tools/tool.h"

namespace TrelvicNew {

// The tube of glue, which mends cracked skin. Its spots are numbered from 1.

class TubeData : public OnePerLevel<TubeData> {
public:
    static constexpr std::string_view Pimple = "Pimple";

    /// Each spot's glue, at scale 0 under the object that the tube touches, and the damage under it.
    std::vector<Handle<SpriteRenderer>> tubeLayer, backLayer;
    std::vector<Handle<GameObject>> indications;
    /// Optional; other tools drive it.
    Handle<Animator> animator;

    void PlayPimpleAnimation(int /*index*/, EarsAnimations value) { SendAnimation(animator, Pimple, value); }
    void ShowPimpleBackLayer(int index) { backLayer.at(index)->gameObject().SetActive(true); }
};

class TubePositionData : public ToolPositionData {
public:
    struct TubeAnimationPosition {
        Pose toolAnimationPosition;
        Vec3 cameraPosition;
        float cameraSize = 5;
    };

    std::vector<TubeAnimationPosition> toolAnimationPositionData;
    Vec3 defaultCameraPosition;
    float defaultCameraSize = 5;
};

class TubeController : public ToolController {
public:
    TubeController() : ToolController("Tube") {}
    /// Spots glued so far.
    int counterForWormsActivity = 0;

private:
    void OpenTargets() override;
    void OnGone() override { counterForWormsActivity = 0; }
};

class TubeTrigger : public TargetTrigger {
public:
    /// The number of spots less one.
    int totalTubeCount = 0;

private:
    void Work(GameObject& other) override { FaceWormsCheck(other); }
    Routine FaceWormsCheck(GameObject& other);
    void EndFacePimpleActivity();
    void CheckActivityIsCompletedOrNot();
};

// Antiseptic: a drop from the bottle wets the cotton, which then dabs each graze.

class PyodineData : public OnePerLevel<PyodineData> {
public:
    struct PayodineData {
        Handle<GameObject> dirtLayer, indicationLayer;
    };
    std::vector<PayodineData> pyodineData;
};

class PyodinePositionData : public ToolPositions {
public:
    Pose cottonToolDefaultPosition, cottonToolStartPosition;
    std::vector<Pose> cottonToolAnimationPosition;
    Pose pyodineBottleDefaultPosition, pyodineBottleStartPosition, pyodineBottleAnimationPosition;
    Pose dropFirstPosition, dropSecondPosition;

    Berth ToolBerth() const override { return {cottonToolDefaultPosition, cottonToolStartPosition}; }
};

class PyodineController : public ToolController {
public:
    PyodineController() : ToolController("Pyodine") {}
    Handle<GameObject> pyodineBottle, drop;

    void StartActivity() override { PlayStartActivity(); }

private:
    Routine PlayStartActivity();
    void OpenTargets() override;
};

class PyodineTrigger : public TargetTrigger {
public:
    /// The number of spots less one, and how many have been dabbed.
    int totalCounter = 0, currentCounter = 0;

private:
    void Work(GameObject& other) override { PyodineCheck(other); }
    Routine PyodineCheck(GameObject& other);
    void EndPyodineTriggerActivity();
};

}  // namespace TrelvicNew
