/*
 * Takes a level's before and after photos through a camera and puts them on the finish panel,
 * which needs both textures set before UpdateFinishPanel runs.
 */
#include "frame/levels/photos.h"

TexturePtr CaptureScreenshotVelbrisk::SimpleCaptureTransparentScreenshot(const Camera& camera, int width, int height) {
    return camera.Capture(width, height);
}

TexturePtr CaptureScreenshotVelbrisk::CaptureTransparentScreenshot(const Camera& camera, int width, int height) {
    const TexturePtr overBlack = camera.Capture(width, height, Color::Black());
    const TexturePtr overWhite = camera.Capture(width, height, Color::White());
    TexturePtr result = Texture::Create(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color black = overBlack->GetPixel(x, y);
            // Over black a pixel shows c*a, over white c*a + 1 - a, so the difference plus 1 is a.
            // With red at 0.4 and 0.9, a is 0.5 and the true red 0.4 / 0.5 = 0.8. Fully
            // transparent pixels are skipped, which also avoids dividing by zero.
            const float a = black.r - overWhite->GetPixel(x, y).r + 1;
            if (a > 0) result->SetPixel(x, y, {black.r / a, black.g / a, black.b / a, a});
        }
    }
    result->Apply();
    return result;
}

void ScreenShotManagerNew::OnEnable() {
    width = Screen::kWidth;
    height = Screen::kHeight;
}

void ScreenShotManagerNew::UpdateFinishPanel() {
    finishPanelImageBefore->sprite = Sprite(screenShotTextureBefore);
    finishPanelImageAfter->sprite = Sprite(screenShotTextureAfter);
}

bool ScreenShotManagerNew::TakeCarriedBefore() {
    if (!carriedBefore) return false;
    // Emptying the static keeps this photo from being taken again by a later level.
    screenShotTextureBefore = std::exchange(carriedBefore, nullptr);
    return true;
}

TexturePtr ScreenShotManagerNew::GetScreenShot() const {
    return CaptureScreenshotVelbrisk::SimpleCaptureTransparentScreenshot(*cam, width, height);
}

TexturePtr ScreenShotManagerNew::Capture() const {
    return UseSimple ? CaptureScreenshotVelbrisk::CaptureTransparentScreenshot(*cam, width, height) : GetScreenShot();
}
