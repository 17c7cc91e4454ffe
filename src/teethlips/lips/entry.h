#pragma once

#include "engine/core/component.h"

// How both lips levels open: two taps on the lips, however far apart, bring the camera close.

namespace teethlips {

class TeethAndLipsGameManager;

inline constexpr std::string_view kCryingSound = "Girl crying or whinning";

class BottomLipsManager {
public:
    explicit BottomLipsManager(TeethAndLipsGameManager& game) : _teethAndLipsGameManager(game) {}
    ~BottomLipsManager();

    void StartBottomLipsActivity();
    void BottomLipsDoubleTapCallBack();

private:
    TeethAndLipsGameManager& _teethAndLipsGameManager;
};

class UpperLipsManager {
public:
    explicit UpperLipsManager(TeethAndLipsGameManager& game) : _teethAndLipsGameManager(game) {}
    ~UpperLipsManager();

    void StartUpperLipsActivity();
    void UpperLipsDoubleTapCallBack();

private:
    TeethAndLipsGameManager& _teethAndLipsGameManager;
};

class BottomLipsDoubleTap : public Component {
public:
    void OnPress() override;

protected:
    virtual void ZoomIn();
    /// Runs when the zoom has ended.
    virtual void CameraTransitionFunction();

private:
    int _counter = 0;
};

class UpperLipsDoubleTap : public BottomLipsDoubleTap {
    void ZoomIn() override;
    void CameraTransitionFunction() override;
};

}  // namespace teethlips
