#pragma once

#include "engine/engine.h"

/// Renders a camera into a picture with a transparent background.
struct CaptureScreenshotVelbrisk {
    static TexturePtr SimpleCaptureTransparentScreenshot(const Camera& camera, int width, int height);
    /// Works the transparency out from one render over black and one over white.
    static TexturePtr CaptureTransparentScreenshot(const Camera& camera, int width, int height);
};

/// The before and after photos of a level.
class ScreenShotManagerNew : public Component {
public:
    static inline Handle<ScreenShotManagerNew> instance;

    /// Set, it selects the two-pass capture.
    bool UseSimple = false;
    Handle<Camera> cam;
    TexturePtr screenShotTextureBefore, screenShotTextureAfter;
    Handle<Image> finishPanelImageBefore, finishPanelImageAfter;
    int width = Screen::kWidth, height = Screen::kHeight;

    void OnCreate() override { instance = this; }
    void OnEnable() override;

    void TakeScreeShotBefore() { screenShotTextureBefore = Capture(); }
    void TakeScreenShotAfter() { screenShotTextureAfter = Capture(); }
    void UpdateFinishPanel();
    TexturePtr GetScreenShot() const;
    void SetBeforeTexture(TexturePtr texture) { screenShotTextureBefore = std::move(texture); }

private:
    TexturePtr Capture() const;
};
