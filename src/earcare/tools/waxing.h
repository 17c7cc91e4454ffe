#pragma once

#include <vector>

#include "earcare/tools/cover.h"

namespace TrelvicNew {

class WaxingPositionData : public ToolPositionData {
public:
    /// The brush over the pot, and in it.
    Pose toolFirstAnimationPoint, toolSecondAnimationPoint;
    Pose waxBoxStartPosition, waxBoxDefaultPosition;
};

/// A brush that is dipped into the pot before it paints wax.
class WaxBrushController : public StrokeController {
public:
    /// The pot.
    Handle<GameObject> waxBox;
    /// The present area has been painted.
    bool isWaxCreamDone = false;

    void StartActivity() override { StartWaxingBoxAnimation(); }

protected:
    using StrokeController::StrokeController;
    virtual GameObject& WaxOnBrush() const = 0;
    /// Takes the brush from the player and off the screen; after that the area counts as painted.
    void PutAway(Action<> then);

private:
    Routine StartWaxingBoxAnimation();
    void SetHeld(bool held) override { SetPlaying("Wax Applying", held); }
};

// On the skin: one area after the other is painted, and its strip pulled off.

class WaxingData : public OnePerLevel<WaxingData> {
public:
    struct WaxData {
        Handle<SpriteRenderer> waxLayer;
        Handle<GameObject> waxHairLayer, indication;
        /// The strip, and the object that carries it off.
        Handle<GameObject> waxHairMergeLayer, waxMaskLayer;
    };
    std::vector<WaxData> waxData;
};

class WaxingTrigger : public MarkerTrigger {
public:
    WaxingTrigger() : MarkerTrigger(5) {}
    /// One parent of markers for each area.
    std::vector<Handle<GameObject>> colliderParents;

    GameObject& Markers() const override;

private:
    void OnCovered() override { _counter = 0; }
};

class WaxingController : public WaxBrushController {
public:
    WaxingController() : WaxBrushController("Waxing") {}

    Handle<WaxingTrigger> waxingTrigger;
    /// The wax on the brush.
    Handle<GameObject> waxLayer;
    /// The present area's strip may be pulled.
    bool waxAnimation = false;
    /// The present area, and how many there are.
    int currentCounter = 0, totalCounter = 0;

    void OnUpdate() override;
    /// Called when an area is painted, and again when its strip is off.
    void EndActivity() override;

private:
    GameObject& WaxOnBrush() const override { return *waxLayer; }
    void OpenTargets() override;
    void OpenArea();
    void LayStrip();
    void SetPulling(bool pulling) const;
    Routine WaitAndEndWaxingActivity();
    const WaxingData::WaxData& Area() const { return WaxingData::Instance->waxData.at(currentCounter); }
};

class WaxingAnimationEvent : public Component {
public:
    /// The strip has come off.
    void OnWaxAnimationCompleted();
};

// Inside the ear: the canal is painted, and a stick pulls out the wax and the hair.

class WaxingInsideEarData : public OnePerLevel<WaxingInsideEarData> {
public:
    struct WaxEarData {
        Handle<SpriteRenderer> waxLayer;
        Handle<GameObject> waxHairLayer, indication;
        /// Hides the stick's tip inside the ear.
        Handle<GameObject> waxStickMaskLayer;
    };
    WaxEarData waxData;
};

class WaxingInsideEarPositionData : public WaxingPositionData {
public:
    struct WaxStickAnimation {
        /// At the ear's opening, and inside.
        Pose firstPosition, secondPosition;
    };

    Pose waxStickStartPosition, waxStickDefaultPosition;
    WaxStickAnimation waxStickAnimation;
};

class WaxingInsideEarTrigger : public OneAreaTrigger {
public:
    WaxingInsideEarTrigger() : OneAreaTrigger(3) {}
};

class WaxingInsideEarController : public WaxBrushController {
public:
    WaxingInsideEarController() : WaxBrushController("Waxing Inside Ear") {}

    Handle<WaxingInsideEarTrigger> waxingInsideEarTrigger;
    /// Hidden until the brush has left; it is the stick that hands the module back.
    Handle<GameObject> waxStick;
    /// The wax on the brush.
    Handle<GameObject> stickLayer;

    void EndActivity() override;

private:
    GameObject& WaxOnBrush() const override { return *stickLayer; }
    void OpenTargets() override;
};

class WaxingStickController : public ToolController {
public:
    WaxingStickController() : ToolController("Waxing Stick") { _swishes = false; }

    Handle<SpriteRenderer> waxStick;
    /// Its look with the wax on it.
    Sprite waxStickSprite;

    Berth ToolBerth() const override;

private:
    void OpenTargets() override { WaxingInsideEarData::Instance->waxData.waxStickMaskLayer->SetActive(true); }
    void OnGone() override { WaxingInsideEarData::Instance->waxData.waxStickMaskLayer->SetActive(false); }
};

class WaxingStickTrigger : public TargetTrigger {
    void Work(GameObject& other) override { StartActivity(other); }
    Routine StartActivity(GameObject& other);
    void EndTweezerTriggerActivity(GameObject& other, GameObject& tool);
};

}  // namespace TrelvicNew
