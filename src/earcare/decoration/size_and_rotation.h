#pragma once

#include "engine/engine.h"

namespace TrelvicNew {

/// Makes the stencil larger or smaller, in steps. A press at a limit switches that button off.
class SizeSelection : public Component {
public:
    Handle<Button> plusButton, minusButton;

    void OnStart() override { plusButton->interactable = false; }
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
    void StartClockWiseRotation(bool held) { _isClockWiseRotationStarted = held; }
    void StartAntiClockWiseRotation(bool held) { _isAntiClockWiseRotationStarted = held; }
    void OnCrossPressed();

    void OnUpdate() override;
    void OnDisable() override { _isClockWiseRotationStarted = _isAntiClockWiseRotationStarted = false; }

private:
    bool _isClockWiseRotationStarted = false, _isAntiClockWiseRotationStarted = false;
};

}  // namespace TrelvicNew
