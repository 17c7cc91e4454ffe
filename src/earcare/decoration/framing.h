#pragma once

#include "engine/engine.h"

namespace TrelvicNew {

/// Glides the main camera to a local position and an orthographic size.
inline void FrameCamera(Vec3 position, float moveSeconds, float size, float zoomSeconds) {
    const Handle<Camera> camera = Camera::Main();
    Tween::LocalMove(camera->gameObject(), position, moveSeconds);
    Tween::CameraSize(camera, size, zoomSeconds);
}

}  // namespace TrelvicNew
