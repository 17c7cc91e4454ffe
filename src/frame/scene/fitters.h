#pragma once

#include "engine/engine.h"

/// Eases a camera away from its place by as much as the screen's shape differs from the one it was laid out for.
class CameraAspectRatioScaler : public Component {
public:
    Vec2 ReferenceResolution;
    Vec3 ZoomFactor{1, 1, 1};
    Vec3 OriginPosition;

    void OnStart() override { OriginPosition = gameObject().Position(); }
    void OnUpdate() override;
};

/// Stretches its object's sprite to the width of the main camera's view.
class FillScreen : public Component {
public:
    void OnCreate() override;

protected:
    bool _fillsHeight = false;
};

/// To its height as well.
class FillScreen1 : public FillScreen {
public:
    FillScreen1() { _fillsHeight = true; }
};
