#pragma once

#include <string>

#include "gameplay/scene_access.h"

namespace gameplay {

/// The photo button: a keepsake picture on a panel that slides in. Only the number of photos is stored.
class MinimumDemo : public Component {
public:
    static constexpr const char* kCountKey = "_screenShotPref";

    /// The panel.
    Obj parentGameObject;
    Handle<Camera> m_Camera;
    Handle<Image> container;
    /// The button bars of the face, the ear and the leg.
    std::vector<Obj> ToHideObjs;
    /// The name of the last photo.
    std::string Path;

    void CaptureScreenShot();
    void CloseButtonOfImage();
    void Sharing();
    /// Whether the panel is shown and not on its way out.
    bool IsOpen() const { return parentGameObject->IsActiveSelf() && !_closing; }

private:
    Routine co_ScreenShot();
    void TakeScreenshot();

    bool _closing = false;
};

}  // namespace gameplay
