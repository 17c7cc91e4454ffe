#pragma once

#include <array>

#include "frame/scene/base_fading.h"
#include "teethlips/hub/activity_bases.h"
#include "teethlips/teeth/teeth_treatment_data.h"

// The dirt phase: spiders, dust, tooth paste, brushing, rinsing and drying.

namespace teethlips {

/// How long a dirt step waits to show its hint: the brush's shows at once.
inline constexpr float kDirtHintWait = 0.7f;

class TeethTweezerDrag : public BaseDrag {
public:
    TeethTweezerDrag()
        : BaseDrag({.pressSound = kPickUpSound, .hint = "Teeth Dirty Tweezer", .hintWait = kDirtHintWait}) {}
};

/// On a spider, named by its index: has the tweezer shake it loose and drop it.
class TeethSpiderTriggerDetection : public BaseTrigger {
public:
    static constexpr Vec3 tweezerRotation{0, 0, 75};
    static constexpr Vec3 tweezerDefaultPosition{0.116, -1.736};
    static constexpr std::array<Vec3, 5> tweezerPosition{
        {{0.862, 0.121}, {0.314, -0.236}, {1.24, -0.274}, {1.474, -0.591}, {1.408, -0.252}}};

    void OnStart() override {}
    void OnTriggerEnter(Collider& other) override;

private:
    Routine WaitForTweezerShakingAnimation(GameObject& tweezer);
    void CallBackForSpider(GameObject& spider, GameObject& tweezer);
};

class TeethTissueDrag : public WipingDrag {
public:
    TeethTissueDrag()
        : WipingDrag({.pressSound = kPickUpSound,
                      .heldSound = "Cleaning Movement",
                      .hint = "Teeth Dirty Tissue",
                      .hintWait = kDirtHintWait}) {}
};

/// A tap squeezes the tube.
class TeethToothPasteDrag : public Component {
public:
    void OnPress() override;
};

/// While it is held, the brush stays on the teeth wherever the pointer goes.
class TeethBrushBoundedDrag : public WipingDrag {
public:
    static constexpr float kRestingScale = 0.107981f, kHeldScale = 0.5f;

    TeethBrushBoundedDrag()
        : WipingDrag(
              {.pressSound = kPickUpSound, .heldSound = "Tooth Brush", .hint = "Teeth Dirty Brush", .hintWait = 0}) {}

    float xMin = -0.16f, xMax = 0.49f, yMin = -0.98f, yMax = -0.39f;

    void OnPress() override;
    void OnDrag() override;
    void OnRelease() override;

private:
    void Become(float scale, const Sprite& look);
};

/// Its second child sprays while it is held.
class TeethShowerDrag : public WipingDrag {
public:
    TeethShowerDrag()
        : WipingDrag({.pressSound = kPickUpSound,
                      .heldSound = "Cleaning With Water Machine",
                      .hint = "Teeth Dirty Shower",
                      .hintWait = kDirtHintWait}) {}

    void OnPress() override;
    void OnRelease() override;
};

/// A dust spot.
class TeethTissueFadingForDirt : public BaseFading {
public:
    void FadingComplete(SpriteRenderer& thisSpriteRenderer, GameObject& otherObject) override;
};

/// A brush spot. Each one that goes moves a little of the paste from the brush onto the teeth.
class TeethBrushFadingDetection : public BaseFading {
public:
    TeethBrushFadingDetection() { fadingStep = 0.4f; }
    void FadingComplete(SpriteRenderer& thisSpriteRenderer, GameObject& otherObject) override;
};

/// A layer of paste.
class TeethShowerFadingDetection : public BaseFading {
public:
    void FadingComplete(SpriteRenderer& thisSpriteRenderer, GameObject& otherObject) override;
};

/// The water left by the rinse.
class TeethShowerTissueFadingDetection : public BaseFading {
public:
    void FadingComplete(SpriteRenderer& thisSpriteRenderer, GameObject& otherObject) override;
};

/// Starts that step of the dirt phase.
void StartDirtStep(TeethDirtActivity step);

}  // namespace teethlips
