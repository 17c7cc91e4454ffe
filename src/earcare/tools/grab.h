#pragma once

#include <vector>

#include "earcare/tools/tool.h"

// Tools that grip one target after the other and carry it off. A target's index is the name of an object above it.

namespace TrelvicNew {

class GrabPositionData : public ToolPositionData {
public:
    struct PositionData {
        /// Where the tool grips the target, and where it pulls it to.
        Pose firstPos, secondPos;
        Vec3 cameraPos;
        float cameraSize = 5;
    };

    std::vector<PositionData> positionData;
    Vec3 cameraDefaultPosition;
    float cameraDefaultSize = 5;
};

class GrabController : public ToolController {
public:
    /// Targets finished so far.
    int counterForTweezerActivity = 0;

protected:
    using ToolController::ToolController;
    void OnGone() override { counterForTweezerActivity = 0; }
};

class GrabTrigger : public TargetTrigger {
public:
    /// The number of targets less one.
    int totalNumberOfEarRings = 0;

protected:
    void Work(GameObject& other) override { TweezerCheck(other); }
    virtual Routine TweezerCheck(GameObject& other) = 0;
    /// Lets go of the item, counts it, and gives the tool back to the player.
    virtual void EndTweezerTriggerActivity(GameObject& other, GameObject& tool);
    virtual void CheckActivityIsCompletedOrNot();

    void ZoomIn(int index, Ease ease = Ease::OutBack) const;
    void ZoomOut(Ease ease = Ease::OutBack) const;
    void Grip(int index, GameObject& hint) const;
    Tween Pull(int index, float seconds) const;
    void Count(GameObject& tool);
    bool AllTaken() const { return totalNumberOfEarRings < Tool<GrabController>().counterForTweezerActivity; }
};

// Earrings and other small things stuck on the ear.

class TweezerData : public OnePerLevel<TweezerData> {
public:
    struct EarRingData {
        EarsAnimations earsAnimations = EarsAnimations::None;
        /// The animation goes to `dirtAnimator` in place of the pimples and the glue spots.
        bool isUsingEarDirtOrNot = false;
        Handle<Animator> dirtAnimator = {};
        Handle<GameObject> earRingLayer = {};
        /// Optional; hidden once the item is out.
        Handle<GameObject> earRingMaskLayer = {};
        Handle<GameObject> indicationLayer = {};
    };

    static constexpr std::string_view EarDirt = "EarDirt";
    std::vector<EarRingData> earRingData;

    void PlayEarDirtAnimation(Handle<Animator> animator, EarsAnimations value) {
        SendAnimation(animator, EarDirt, value);
    }
};

class TweezerPositionData : public GrabPositionData {};

class TweezerController : public GrabController {
public:
    TweezerController() : GrabController("Tweezer") {}

private:
    void OpenTargets() override;
};

class TweezerTrigger : public GrabTrigger {
    Routine TweezerCheck(GameObject& other) override;
    void PlayAnimation(int index) { Animate(index, TweezerData::Instance->earRingData.at(index).earsAnimations); }
    void EndAnimation(int index) { Animate(index, EarsAnimations::None); }
    void Animate(int index, EarsAnimations value);
};

// What is stuck in the ear canal.

class TweezerDirtData : public OnePerLevel<TweezerDirtData> {
public:
    struct EarRingData {
        EarsAnimations earsAnimations;
        Handle<GameObject> earDirtLayer, earDirtMaskLayer, indicationLayer;
    };
    std::vector<EarRingData> earRingData;
};

class TweezerDirtPositionData : public GrabPositionData {};

class TweezerControllerForDirt : public GrabController {
public:
    TweezerControllerForDirt() : GrabController("Tweezer") {}

private:
    void OpenTargets() override;
    void OnGone() override;
};

class TweezerDirtTrigger : public GrabTrigger {
    Routine TweezerCheck(GameObject& other) override;
};

// A long earring, whose parts come off in order.

class TweezerForLongEarRingData : public OnePerLevel<TweezerForLongEarRingData> {
public:
    struct EarRingData {
        EarsAnimations earsAnimations;
        Handle<GameObject> earRingLayer, indicationLayer;
    };
    std::vector<EarRingData> earRingData;

    void OnDisable() override { Destroy(*this); }
};

class TweezerForLongEarRingPositionData : public GrabPositionData {};

class TweezerForLongEarRingController : public GrabController {
public:
    TweezerForLongEarRingController() : GrabController("Tweezer") {}

private:
    void OpenTargets() override;
};

class TweezerForLongEarRingTrigger : public GrabTrigger {
public:
    void OnTriggerEnter(Collider& other) override;

private:
    Routine TweezerCheck(GameObject& other) override;
};

// Blackheads: what is squeezed out is carried off, and the blackhead fades where it is.

class BlackHeadData : public OnePerLevel<BlackHeadData> {
public:
    struct BlackheadsData {
        EarsAnimations earAnimation;
        Handle<GameObject> blackHeadFrontLayer, dirtLayer, indication;
    };

    static constexpr std::string_view BlackHead = "BlackHead";
    std::vector<BlackheadsData> blackHeadData;
    Handle<Animator> animator;

    void PlayAnimation(EarsAnimations value) { SendAnimation(animator, BlackHead, value); }
};

class BlackHeadPositionData : public GrabPositionData {};

class BlackHeadController : public GrabController {
public:
    BlackHeadController() : GrabController("Black Head") {}

private:
    void OpenTargets() override;
};

class BlackHeadTrigger : public GrabTrigger {
    Routine TweezerCheck(GameObject& other) override;
    void PlayAnimation(int index) { Animate(BlackHeadData::Instance->blackHeadData.at(index).earAnimation); }
    void EndAnimation() { Animate(EarsAnimations::None); }
    void Animate(EarsAnimations value);
};

// The rings of a chain earring, which are shaken loose and fall.

class ChainEarRingData : public OnePerLevel<ChainEarRingData> {
public:
    struct EarRingData {
        EarsAnimations earsAnimations;
        Handle<GameObject> earRingLayer, indicationLayer;
    };
    std::vector<EarRingData> earRingData;
};

class ChainEarRingPositionData : public GrabPositionData {};

class ChainEarRingController : public GrabController {
public:
    ChainEarRingController() : GrabController("Chain Ear Ring") {}

private:
    void OpenTargets() override;
};

class ChainEarRingTrigger : public GrabTrigger {
    Routine TweezerCheck(GameObject& other) override;
    void EndTweezerTriggerActivity(GameObject& other, GameObject& tool) override;
    void CheckActivityIsCompletedOrNot() override;
    void PlayAnimation(int index) { Animate(index, ChainEarRingData::Instance->earRingData.at(index).earsAnimations); }
    void EndAnimation(int index) { Animate(index, EarsAnimations::None); }
    void Animate(int index, EarsAnimations value);

    Handle<GameObject> _otherParent;
};

// Hard clots, which the pliers work loose where they sit.

class CoalClotData : public OnePerLevel<CoalClotData> {
public:
    struct CoalData {
        Handle<GameObject> coalLayer, indicationLayer;
    };
    std::vector<CoalData> coalData;
};

class CoalClotPositionData : public GrabPositionData {};

class CoalClotController : public GrabController {
public:
    CoalClotController() : GrabController("Coal Clot Piler") {}

private:
    void OpenTargets() override;
};

class CoalClotTrigger : public GrabTrigger {
    Routine TweezerCheck(GameObject& other) override;
};

}  // namespace TrelvicNew
