#pragma once

#include "treatment/framework/tool_data.h"

namespace treatment {

/// The zooms and moves of the main camera. A zoom and a move run side by side.
struct CameraTransition {
    static constexpr Vec3 CameraPositionForEarCategoryFirst{0, 1, -10};
    static constexpr Vec3 CameraPositionForEarCategorySecond{-2.07, 0, -10};
    static constexpr Vec3 CameraPositionForEarCategoryThird{-1, 1, -10};
    static constexpr Vec3 kDefaultPosition{0, -0.67, -10};

    static Tween PreformCameraTransition(float size, Action<> onComplete = {}) {
        return Tween::CameraSize(Camera::Main(), size, kMoveSeconds).OnComplete(std::move(onComplete));
    }

    static void SetCameraPosition(Vec3 cameraPosition) {
        if (const Handle<Camera> camera = Camera::Main()) {
            Tween::LocalMove(camera->gameObject(), cameraPosition, kMoveSeconds);
        }
    }

    static void SetCameraDefaultPosition() { SetCameraPosition(kDefaultPosition); }
};

}  // namespace treatment
