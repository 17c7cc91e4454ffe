/*
 * Scales and turns the worked area's stencil through its parent object, and times the hint gloves
 * of both panels. Size changes by a step at a press, while rotation goes on each frame for as long
 * as a button is held. The cross buttons lead from size to rotation, and from there to the
 * colours.
 */
#include "earcare/decoration/size_and_rotation.h"

#include "earcare/decoration/tattoo_item_controller.h"
#include "earcare/tools/tool.h"
#include "frame/audio/audio_manager.h"

namespace TrelvicNew {
namespace {

constexpr Vec3 kSizeStep = Vec3::All(0.1f);
constexpr float kDegreesPerFrame = 2;

/// Steps of 0.1 end a hair to either side of a limit, which must still count as being on it.
bool AtLeast(Vec3 scale, Vec3 limit) {
    constexpr float kRounding = 0.001f;
    return scale.x >= limit.x - kRounding && scale.y >= limit.y - kRounding;
}

constexpr std::string_view kGlove = "glove";

}  // namespace

void AdjustGloves::Start(Component& panel) {
    control->SetActive(false);
    leave->SetActive(false);
    // Both gloves wait under this one key, so a glove still due from an earlier showing cannot
    // turn up in this one.
    panel.CancelCalls(kGlove);
    panel.CallAfter(
        kHintAgainAfter, [this, &panel] { control->SetActive(panel.IsLive()); }, kGlove);
}

void AdjustGloves::Use(Component& panel, bool done) {
    control->SetActive(false);
    leave->SetActive(false);
    panel.CancelCalls(kGlove);
    // While the button is held, the wait for the next glove has not begun; letting go comes back
    // here with `done` set.
    if (!done) return;
    panel.CallAfter(
        kHintAgainAfter, [this, &panel] { leave->SetActive(panel.IsLive()); }, kGlove);
}

void SizeSelection::OnEnable() {
    // At the first showing the plus button is not yet switched off, and it starts at its largest.
    const bool smaller = minusButton->interactable || !plusButton->interactable;
    (smaller ? largerGlove : smallerGlove)->SetActive(false);
    // `Start` hides this glove until its time, so only the other one had to be hidden above.
    gloves.control = smaller ? smallerGlove : largerGlove;
    gloves.Start(*this);
}

void SizeSelection::Resize(void (SizeSelection::*step)(GameObject&, Vec3, Vec3)) {
    gloves.Use(*this);
    AudioManager::Click();
    GameObject& tattoo = *TattooItemController::Instance->WorkedArea().parent;
    // Read anew at each press, so no size is carried over from one area to the other.
    _currentScale = tattoo.LocalScale();
    const bool ear = TattooController::Instance->tattooType == TattooType::Ear;
    (this->*step)(tattoo, ear ? _earSizeMin : _neckSizeMin, ear ? _earSizeMax : _neckSizeMax);
}

// The press that reaches the limit leaves the button on; the next one sets the exact limit and
// switches it off. On the ear, three presses take 0.7 to about 1, and the fourth makes it exactly
// 1. A scale below the minimum is left alone.
void SizeSelection::IncreaseSize(GameObject& tattoo, Vec3 minScale, Vec3 maxScale) {
    if (!AtLeast(_currentScale, minScale)) return;
    const bool atLimit = AtLeast(_currentScale, maxScale);
    tattoo.SetLocalScale(atLimit ? maxScale : _currentScale + kSizeStep);
    minusButton->interactable = true;
    if (atLimit) plusButton->interactable = false;
}

// `IncreaseSize` with the comparisons turned round: on the neck, four presses take 1.4 to about 1,
// and the fifth settles it there and switches the button off.
void SizeSelection::DecreaseSize(GameObject& tattoo, Vec3 minScale, Vec3 maxScale) {
    if (!AtLeast(maxScale, _currentScale)) return;
    const bool atLimit = AtLeast(minScale, _currentScale);
    tattoo.SetLocalScale(atLimit ? minScale : _currentScale - kSizeStep);
    plusButton->interactable = true;
    if (atLimit) minusButton->interactable = false;
}

void SizeSelection::OnPressingCrossButton() { TattooController::Instance->StartRotationPanel(); }

void RotationSelection::StartClockWiseRotation(bool held) {
    _isClockWiseRotationStarted = held;
    gloves.Use(*this, !held);
}

void RotationSelection::StartAntiClockWiseRotation(bool held) {
    _isAntiClockWiseRotationStarted = held;
    gloves.Use(*this, !held);
}

void RotationSelection::OnCrossPressed() { TattooController::Instance->StartColorPanel(); }

void RotationSelection::OnUpdate() {
    // Gives 1, 0 or -1, so two buttons held together cancel out. At 2 degrees a frame, half a turn
    // takes 90 frames.
    const int direction = _isAntiClockWiseRotationStarted - _isClockWiseRotationStarted;
    if (direction == 0) return;
    GameObject& tattoo = *TattooItemController::Instance->WorkedArea().parent;
    tattoo.SetLocalAngle(tattoo.LocalEuler().z + direction * kDegreesPerFrame);
}

}  // namespace TrelvicNew
