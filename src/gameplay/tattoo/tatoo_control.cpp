/*
 * Sizes and turns the tattoo being worked, by panel buttons or by pinching, and leads it into and
 * out of painting. The size and turn handlers look the tattoo up afresh each time and do nothing
 * in the face set-up, where there is none. The panel's cross is pressed twice per tattoo: the
 * first press opens the colour panel, the second marks the task done. The panel and the pinch keep
 * separate scales and separate limits.
 */
#include "gameplay/tattoo/tatoo_control.h"

#include "gameplay/ui_manager.h"

namespace gameplay {
namespace {

constexpr Vec3 kSizeStep = Vec3::All(0.1f);
/// Tenths do not add up exactly, and must still meet the limits.
constexpr float kRounding = 0.001f;

}  // namespace

Obj TatooControl::Target() const { return WorkedTattoo(LegTatto, EarTatoo, NeckTatoo); }

void TatooControl::OnEnable() {
    const Obj tattoo = Target();
    // Only the record is clamped, and the tattoo keeps its own size: a scale of 0.3 is recorded as
    // 0.4.
    if (tattoo) currentScale = Vec3::All(std::clamp(tattoo->LocalScale().x, MinScale.x, MaxScale.x));
}

void TatooControl::OnUpdate() {
    // With both held, the turns of -2 and +2 degrees cancel out within the frame.
    if (clockWiseRotation) OnPressingClockWiseRotation();
    if (antiClockwiseRotation) OnPressingAntiClockWiseButton();
}

void TatooControl::OnPressingClockWiseRotation() {
    if (const Obj tattoo = Target()) ClockRotation(*tattoo);
}

void TatooControl::OnPressingAntiClockWiseButton() {
    if (const Obj tattoo = Target()) AntiClockRotation(*tattoo);
}

void TatooControl::OnPressingIncreaseSizeButton() {
    AudioManager::Click();
    if (const Obj tattoo = Target()) IncreaseSize(*tattoo);
}

void TatooControl::OnPressingDecreaseSizeButton() {
    AudioManager::Click();
    if (const Obj tattoo = Target()) DecreaseSize(*tattoo);
}

// From 0.4, six presses reach about 1. Should rounding leave 0.9999999, that is not below 0.999,
// so a seventh press does nothing; without the margin it would go on to 1.1.
void TatooControl::IncreaseSize(GameObject& tattoo) {
    if (currentScale.x < MinScale.x - kRounding) {
        currentScale = MinScale;
    } else if (currentScale.x < MaxScale.x - kRounding) {
        currentScale = tattoo.SetLocalScale(tattoo.LocalScale() + kSizeStep).LocalScale();
    }
}

void TatooControl::DecreaseSize(GameObject& tattoo) {
    if (currentScale.x > MaxScale.x + kRounding) {
        currentScale = MaxScale;
    } else if (currentScale.x > MinScale.x + kRounding) {
        currentScale = tattoo.SetLocalScale(tattoo.LocalScale() - kSizeStep).LocalScale();
    }
}

void TatooControl::ShowButtons(bool sizing) {
    for (int button = 0; button < 4; ++button) gameObject().Child(0).Child(button).SetActive((button < 2) == sizing);
}

void TatooControl::OnPressingCrossButton() {
    AudioManager::Click();
    Hide(gameObject());
    for (const Handle<PinchToZoomAndShrink>& tattoo : FindComponents<PinchToZoomAndShrink>()) tattoo->StopHinting();
    // Goes from 0 to 1 on the first press and back to 0 on the second, ready for the next tattoo.
    tempForTatooControls = 1 - tempForTatooControls;
    if (tempForTatooControls == 1) {
        BeginPainting();
    } else {
        FinishTattoo();
    }
}

void TatooControl::BeginPainting() {
    Show(colorPanel);
    GameObject& legOutline = LegTatto->Child(0);
    Show(legOutline.Child(0));
    RendererOf(legOutline).SetEnabled(true);
    SetInteractable(colorPanel->Child(2), false);
    SetInteractable(colorPanel->Child(3), false);
}

void TatooControl::FinishTattoo() {
    UiManager& ui = *UiManager::instance;
    AudioManager::Play("Item Reached");
    ui.PlayLevelCompleteParticleSystem();
    if (CurrentSetUp() == kLeg) {
        Show(ui.LegUiButtons);
        ui.OffAllButtonsLegCategory(true);
        ui.LegTask[1] = true;
        Tween::Kill(ui.LegCategoryButtons.at(0));
    } else if (CurrentSetUp() == kEar) {
        const bool onEar = UiManager::tatooSelection == UiManager::kEarTattoo;
        if (onEar) {
            Tween::Move(Camera::Main()->gameObject(), {0, 0, -10}, 0.5f);
            Tween::CameraSize(Camera::Main(), 5, 1);
        }
        ui.EarTask[onEar ? 1 : 2] = true;
        Show(ui.UiButtons);
        ui.OffALlButtonsEarCategory(true);
        // The call above lights the earring button too, so it can be held back only afterwards.
        ui.HoldBackEarrings();
    }
}

void PinchToZoomAndShrink::OnEnable() {
    const bool onEar = gameObject().name == "Tatoo";
    if (!onEar && gameObject().name != "Neck Tatoo") return;
    Show(Hint());
    Animate(Hint(), onEar ? "TatoScaleAnimation" : "NeckTatoScaleAnimation");
}

void PinchToZoomAndShrink::StopHinting() {
    if (gameObject().name == "Tatoo" || gameObject().name == "Neck Tatoo") Hide(Hint());
}

void PinchToZoomAndShrink::OnPress() {
    // Only a lone finger starts a drag, so a second one landing on the tattoo does not reread the
    // scale in mid-pinch.
    if (Input::TouchCount() != 1) return;
    _isDragging = true;
    // The panel's buttons may have sized it since the last pinch.
    _currentScale = gameObject().LocalScale().x;
    Hide(Hint());
}

void PinchToZoomAndShrink::OnUpdate() {
    if (!_isDragging || Input::TouchCount() != 2) return;
    gameObject().SetLocalScale({_currentScale, _currentScale, 0});
    const float apart = Distance(Input::Touches()[0].position, Input::Touches()[1].position);
    // The pace follows time, not finger travel: at 60 frames a second a step is 2/60, about 0.033.
    // The tattoo takes on the new scale in the next frame with two touches.
    const float step = Time::Delta() * _scalingRate;
    if (apart < _temp) _currentScale = _currentScale < minScale ? minScale : _currentScale - step;
    if (apart > _temp) _currentScale = _currentScale > maxScale ? maxScale : _currentScale + step;
    _temp = apart;
}

}  // namespace gameplay
