/*
 * Takes a picture without the button bars, shows it on a sliding panel and brings the current
 * set-up's bar back on closing.
 */
#include "gameplay/photo_button.h"

#include "gameplay/set_up.h"

namespace gameplay {

void MinimumDemo::CaptureScreenShot() {
    AudioManager::Click();
    co_ScreenShot();
}

Routine MinimumDemo::co_ScreenShot() {
    co_await Seconds(0.5f);
    HideAll(ToHideObjs);
    TakeScreenshot();
}

void MinimumDemo::TakeScreenshot() {
    const TexturePtr photo = m_Camera->Capture(Screen::kWidth, Screen::kHeight);
    AudioManager::Play("Camera");
    container->sprite = Sprite(photo);
    if (!photo) return;

    const int count = Store::GetInt(kCountKey) + 1;
    // With 4 stored, the next photo is "Photo5" and 5 is stored.
    Path = fmt::format("Photo{}", count);
    Store::SetInt(kCountKey, count);
    Log::Debug("Result - Texture resolution: {} x {}; saved at: {}", photo->Width(), photo->Height(), Path);
    // A slide-out still running would hide the panel at its end, just after it was shown.
    Tween::Kill(parentGameObject);
    _closing = false;
    Show(parentGameObject);
    Tween::LocalMoveX(parentGameObject, 0, 1).SetEase(Ease::Linear);
}

void MinimumDemo::CloseButtonOfImage() {
    AudioManager::Click();
    if (CurrentSetUp() == kFace) Show(ToHideObjs.at(0));
    if (CurrentSetUp() == kEar) Show(ToHideObjs.at(1));
    if (CurrentSetUp() == kLeg) Show(ToHideObjs.at(2));
    Tween::Kill(parentGameObject);
    // The panel stays active until the slide ends, so IsOpen needs this flag to answer no at once.
    _closing = true;
    Tween::LocalMoveX(parentGameObject, 5.7f * kPixelsPerUnit, 0.25f).OnComplete([this] { Hide(parentGameObject); });
}

void MinimumDemo::Sharing() { AudioManager::Click(); }

}  // namespace gameplay
