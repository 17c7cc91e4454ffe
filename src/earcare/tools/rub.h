#pragma once

#include <vector>

#include "earcare/tools/tool.h"
#include "frame/scene/base_fading.h"

// Tools that are rubbed over dirt or hair, which fades a little on each physics step of contact.

namespace TrelvicNew {

// The cotton bud and the scrubber clean several spots. A spot's parent is named with the index of its hint.

struct SpotData {
    std::vector<Handle<GameObject>> dirt, indication;
    /// Plays for as long as the tool is held.
    EarsAnimations earsAnimations = EarsAnimations::None;
};

class SpotFading : public BaseFading {
public:
    SpotFading() { fadingFloor = 0.1f; }
    Action<> FadeComplete;

    void FadingComplete(SpriteRenderer&, GameObject&) override { FadeComplete.RunOnce(); }
};

class SpotController : public ToolController {
public:
    virtual SpotData& Spots() const = 0;

protected:
    using ToolController::ToolController;
    virtual void AnimateSpots(EarsAnimations value) const = 0;
    void PlayAnimation() const;
    void EndAnimation() const;

private:
    void OpenTargets() override;
    void OnGone() override;
};

class SpotTrigger : public Component, public ToolContact {
public:
    /// The number of spots less one, and how many are clean.
    int totalCount = 0, currentCount = 0;

    void OnTriggerStay(Collider& other) override;

protected:
    virtual void SetRubbing(bool /*rubbing*/) {}

private:
    void FinishSpot(Collider& spot);
};

class CottonBudData : public OnePerLevel<CottonBudData>, public SpotData {
public:
    static constexpr std::string_view CottonBud = "CottonBud";
    Handle<Animator> cottonBudAnimator;

    void PlayAnimation(EarsAnimations value) { SendAnimation(cottonBudAnimator, CottonBud, value); }
};

class CottonBudPositionData : public ToolPositionData {};
class CottonBudTrigger : public SpotTrigger {};

class CottonBudFading : public SpotFading {
public:
    void FadingComplete(SpriteRenderer& spot, GameObject& tool) override;
};

class CottonBudController : public SpotController {
public:
    CottonBudController() : SpotController("Cotton Bud") {}
    Handle<Animator> toolAnimation;

    SpotData& Spots() const override { return *CottonBudData::Instance; }

private:
    void AnimateSpots(EarsAnimations value) const override { CottonBudData::Instance->PlayAnimation(value); }
    void SetHeld(bool held) override;
};

class ScrubberData : public OnePerLevel<ScrubberData>, public SpotData {
public:
    static constexpr std::string_view Scrubber = "Scrubber";
    Handle<Animator> scrubberAnimator;

    void PlayAnimation(EarsAnimations value) { SendAnimation(scrubberAnimator, Scrubber, value); }
};

class ScrubberPositionData : public ToolPositionData {};
class ScrubberFading : public SpotFading {};

class ScrubberTrigger : public SpotTrigger {
public:
    /// Flies off the spot that is being scrubbed.
    Handle<ParticleSystem> particleSystem;

private:
    void SetRubbing(bool rubbing) override { rubbing ? particleSystem->Play() : particleSystem->Stop(); }
};

class ScrubberController : public SpotController {
public:
    ScrubberController() : SpotController("Scrubber") {}
    /// Plays for as long as it is held.
    Handle<ParticleSystem> _particleSystem;

    SpotData& Spots() const override { return *ScrubberData::Instance; }

private:
    void AnimateSpots(EarsAnimations value) const override { ScrubberData::Instance->PlayAnimation(value); }
    void SetHeld(bool held) override;
};

// The tissue and the trimmer have one target, and keep its opacity themselves.

class WipeTrigger : public BaseFading, public ToolContact {
public:
    void OnTriggerStay(Collider& other) override;
    void FadingComplete(SpriteRenderer& target, GameObject& tool) override;

protected:
    explicit WipeTrigger(float floor) { fadingFloor = floor; }
};

class TissueData : public OnePerLevel<TissueData> {
public:
    static constexpr std::string_view EarAnimation = "PlayEarAnimation";
    Handle<GameObject> dirt;

    void PlayAnimation(EarsAnimations value) { SendAnimation(dirt->Get<Animator>(), EarAnimation, value); }
};

/// Plays the animation on the tissue's dirt, in the levels that have it.
void AnimateTissueDirt(EarsAnimations value);

class TissuePositionData : public ToolPositionData {
public:
    /// Plays on the ear for as long as the tissue is held.
    EarsAnimations earAnimations = EarsAnimations::None;
};

class TissueTrigger : public WipeTrigger {
public:
    TissueTrigger() : WipeTrigger(0.1f) {}
};

class TissueController : public ToolController {
public:
    TissueController() : ToolController("Tissue") {}

private:
    void OpenTargets() override {}
    void SetHeld(bool held) override;
};

class TrimmerData : public OnePerLevel<TrimmerData> {
public:
    Handle<GameObject> dirt;
};

class TrimmerPositionData : public ToolPositionData {};

class TrimmerTrigger : public WipeTrigger {
public:
    TrimmerTrigger() : WipeTrigger(0.2f) {}
    void FadingComplete(SpriteRenderer& target, GameObject& tool) override;
};

class TrimmerController : public ToolController {
public:
    TrimmerController() : ToolController("Trimmer") {}

private:
    void OpenTargets() override { SetTouchable(*TrimmerData::Instance->dirt, true); }
    void SetHeld(bool held) override { SetPlaying(EarCategoryAudioManager::Instance->trimmer, held); }
    void OnGone() override { TrimmerData::Instance->dirt->SetActive(false); }
};

}  // namespace TrelvicNew
