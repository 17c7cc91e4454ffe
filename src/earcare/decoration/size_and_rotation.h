#pragma once

#include "engine/engine.h"

namespace TrelvicNew {

/// The gloves of a panel that has none in the rules: a while after it shows, one at its control; once the control has
/// been used, and the same while after, one at the button that leaves. Each goes as soon as what it shows is done.
struct AdjustGloves {
    Handle<GameObject> control, leave;

    /// On showing the panel.
    void Start(Component& panel);
    /// While the control is held, or at a tap on it: `done` once it has been let go.
    void Use(Component& panel, bool done = true);
};

/// Makes the stencil larger or smaller, in steps. A press at a limit switches that button off.
class SizeSelection : public Component {
public:
    Handle<Button> plusButton, minusButton;
    /// The control's glove is the one on whichever of the two buttons is open.
    AdjustGloves gloves;
    Handle<GameObject> smallerGlove, largerGlove;

    void OnStart() override { plusButton->interactable = false; }
    void OnEnable() override;
    void OnPressingPlusButton() { Resize(&SizeSelection::IncreaseSize); }
    void OnPressingMinusButton() { Resize(&SizeSelection::DecreaseSize); }
    void OnPressingCrossButton();

private:
    static constexpr Vec3 _earSizeMin = Vec3::All(0.7f), _earSizeMax = Vec3::All(1);
    static constexpr Vec3 _neckSizeMin = Vec3::All(1), _neckSizeMax = Vec3::All(1.4f);

    void Resize(void (SizeSelection::*step)(GameObject&, Vec3, Vec3));
    void IncreaseSize(GameObject& tattoo, Vec3 minScale, Vec3 maxScale);
    void DecreaseSize(GameObject& tattoo, Vec3 minScale, Vec3 maxScale);

    Vec3 _currentScale;
};

/// Turns the stencil for as long as one of its two buttons is held.
class RotationSelection : public Component {
public:
    AdjustGloves gloves;

    void StartClockWiseRotation(bool held);
    void StartAntiClockWiseRotation(bool held);
    void OnCrossPressed();

    void OnEnable() override { gloves.Start(*this); }
    void OnUpdate() override;
    void OnDisable() override { _isClockWiseRotationStarted = _isAntiClockWiseRotationStarted = false; }

private:
    bool _isClockWiseRotationStarted = false, _isAntiClockWiseRotationStarted = false;
};

}  // namespace TrelvicNew
