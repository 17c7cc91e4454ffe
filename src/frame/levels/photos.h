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

    /// A before-photo that a scene has handed on with its level, for the finish panel of the scene that ends it.
    static inline TexturePtr carriedBefore;
    static inline const Resets resets{carriedBefore};

    void TakeScreeShotBefore() { screenShotTextureBefore = Capture(); }
    /// Hands the before-photo on to the scene that is loaded next.
    void CarryBeforeOn() const { carriedBefore = screenShotTextureBefore; }
    /// Takes the photo that was handed on as the before-photo, if there is one, and says whether there was. None is
    /// handed on afterwards.
    bool TakeCarriedBefore();
    void TakeScreenShotAfter() { screenShotTextureAfter = Capture(); }
    void UpdateFinishPanel();
    TexturePtr GetScreenShot() const;
    void SetBeforeTexture(TexturePtr texture) { screenShotTextureBefore = std::move(texture); }

private:
    TexturePtr Capture() const;
};
