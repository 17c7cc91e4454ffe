#pragma once

#include "gameplay/scene_access.h"

namespace gameplay {

/// The panel that sizes a tattoo before it is painted and turns it afterwards. Its first child holds the two size
/// buttons, then the two turn buttons.
class TatooControl : public Component {
public:
    static inline Handle<TatooControl> instance;

    Obj LegTatto, EarTatoo, NeckTatoo;
    /// Its children 2 and 3 are the tool buttons.
    Obj colorPanel;
    /// The tattoo's scale as the limits see it.
    Vec3 currentScale;
    Vec3 MaxScale = Vec3::All(1), MinScale = Vec3::All(0.4f);
    bool clockWiseRotation = false, antiClockwiseRotation = false;
    /// 1 from a tattoo's first cross to its second.
    int tempForTatooControls = 0;

    void OnCreate() override { ClaimInstance(instance, *this, *this); }
    void OnEnable() override;
    void OnDisable() override { clockWiseRotation = antiClockwiseRotation = false; }
    void OnUpdate() override;

    void ChangeClockWiseRotation(bool held) { clockWiseRotation = held; }
    void ChangeAntiClockWiseRotation(bool held) { antiClockwiseRotation = held; }
    void OnPressingClockWiseRotation();
    void OnPressingAntiClockWiseButton();
    void OnPressingIncreaseSizeButton();
    void OnPressingDecreaseSizeButton();
    void OnPressingCrossButton();
    void SwitchingScaleToRotation() { ShowButtons(false); }
    void SwitchingRotationToScale() { ShowButtons(true); }

    void ClockRotation(GameObject& tattoo) { tattoo.SetLocalAngle(tattoo.LocalEuler().z - 2); }
    void AntiClockRotation(GameObject& tattoo) { tattoo.SetLocalAngle(tattoo.LocalEuler().z + 2); }
    void IncreaseSize(GameObject& tattoo);
    void DecreaseSize(GameObject& tattoo);

private:
    Obj Target() const;
    void ShowButtons(bool sizing);
    void BeginPainting();
    void FinishTattoo();
};

/// Sizes a tattoo with two fingers, the first of which is on it.
class PinchToZoomAndShrink : public Component {
public:
    float minScale = 0.5f, maxScale = 0.7f;

    void OnEnable() override;
    void OnPress() override;
    void OnRelease() override { _isDragging = false; }
    void OnUpdate() override;
    /// The sizing is over: the pinch's fingers give way to whatever glove comes next.
    void StopHinting();

private:
    GameObject& Hint() const { return gameObject().Child(gameObject().name == "Tatoo" ? 1 : 2); }

    bool _isDragging = false;
    float _currentScale = 1;
    /// How far apart the fingers were a frame ago.
    float _temp = 0;
    float _scalingRate = 2;
};

}  // namespace gameplay
