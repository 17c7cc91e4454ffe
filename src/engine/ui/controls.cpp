/*
 * Turns touches and the wheel into button clicks, slider values and scroll offsets. While a
 * scroller is held, the touch moves its content and leaves a smoothed speed in `velocity_`. After
 * that, OnUpdate takes over: a ScrollView glides on with that speed, and a PagedView picks a page
 * by it and closes in. All scrolling ends in SetOffset, which keeps it within the range.
 */
#include "engine/ui/controls.h"

#include "engine/core/time.h"
#include "engine/tween/ease.h"

namespace {
constexpr float kSquashed = 0.9f, kSquashSeconds = 0.06f, kSpringSeconds = 0.25f;
/// In a scroller's own units a second.
constexpr float kRestingSpeed = 20, kFlingSpeed = 300;
// Friction and snap rate are shares lost per second, so one notch of the wheel, at 900, glides
// about (900 - 20) / 4 = 220 units before it rests.
constexpr float kGlideFriction = 4, kSnapRate = 12, kWheelSpeed = 900;
}  // namespace

bool Control::IsUsable() const {
    for (const GameObject* at = &gameObject(); at; at = at->Parent().get()) {
        const auto group = at->Get<CanvasGroup>();
        if (group && group->IsLive() && !group->interactable) return false;
    }
    return interactable && IsLive();
}

float Button::Squash() const {
    if (!squashes) return 1;
    const auto since = static_cast<float>(Time::RealNow() - changedAt_);
    return held_ ? Lerp(1, kSquashed, Eased(Ease::OutQuad, since / kSquashSeconds))
                 : Lerp(kSquashed, 1, Eased(Ease::OutBack, since / kSpringSeconds));
}

void Button::OnTouchBegan(Vec2) {
    held_ = true;
    changedAt_ = Time::RealNow();
    onPress();
}

void Button::OnTouchEnded(bool inside) {
    held_ = false;
    changedAt_ = Time::RealNow();
    // Decided before the release listeners run, since they may disable the button.
    const bool clicked = inside && IsUsable();
    if (IsLive()) onRelease();
    if (clicked) onClick();
}

void Slider::SetValue(float value) {
    // With a maximum below the minimum, the value becomes the minimum; std::clamp needs its bounds
    // in order.
    value = std::clamp(value, minValue, std::max(minValue, maxValue));
    const bool changed = std::exchange(value_, value) != value;
    Show();
    if (changed) onValueChanged(value);
}

void Slider::Show() {
    const float share = maxValue > minValue ? Clamp01((value_ - minValue) / (maxValue - minValue)) : 0;
    const Rect track = gameObject().LocalRect();
    if (fill) fill->fillAmount = share;
    if (knob) knob->SetLocalPosition({Lerp(track.min.x, track.max.x, share), knob->LocalPosition().y});
}

void Slider::OnTouchMoved(Vec2 point) {
    const Rect track = gameObject().LocalRect();
    if (track.Size().x <= 0) return;
    SetValue(Lerp(minValue, maxValue, (LocalPointOf(gameObject(), point).x - track.min.x) / track.Size().x));
}

float Scroller::OffsetAtOrigin() const {
    const Rect view = gameObject().LocalRect(), inner = content->LocalRect();
    // The offset when the content's local position is zero: a top edge at 300 in a view that ends
    // at 100 has scrolled by 200. Content is taken to have the view's scale.
    return axis == Axis::Vertical ? inner.max.y - view.max.y : view.min.x - inner.min.x;
}

float Scroller::Offset() const { return OffsetAtOrigin() + Along(content->LocalPosition().xy()); }

float Scroller::Range() const {
    const Vec2 spare = content->RectSize() - gameObject().RectSize();
    return std::max(axis == Axis::Vertical ? spare.y : spare.x, 0.0f);
}

void Scroller::SetOffset(float offset) {
    const float along = std::clamp(offset, 0.0f, Range()) - OffsetAtOrigin();
    const Vec3 now = content->LocalPosition();
    // Horizontal offsets grow as the content moves left, hence the minus.
    content->SetLocalPosition(axis == Axis::Vertical ? Vec3(now.x, along, now.z) : Vec3(-along, now.y, now.z));
}

void Scroller::OnTouchBegan(Vec2 point) {
    held_ = true;
    velocity_ = 0;
    lastTouch_ = Along(LocalPointOf(gameObject(), point));
}

void Scroller::OnTouchMoved(Vec2 point) {
    const float touch = Along(LocalPointOf(gameObject(), point));
    // Measured in the scroller's own space and not the content's, which moves along with the
    // touch.
    const float moved = touch - std::exchange(lastTouch_, touch);
    SetOffset(Offset() + moved);
    if (Time::Delta() > 0) velocity_ = Lerp(velocity_, moved / Time::Delta(), Clamp01(Time::Delta() * 20));
}

void ScrollView::ScrollTo(const GameObject& item) {
    const Vec2 place = gameObject().InverseTransformPoint(item.TransformPoint(item.LocalRect().Centre())).xy();
    velocity_ = 0;
    // An item 150 below the middle gives -150 here, so the offset grows by 150 and lifts it to the
    // centre.
    SetOffset(Offset() - Along(place - gameObject().LocalRect().Centre()));
}

void ScrollView::OnWheel(float notches) { velocity_ -= notches * kWheelSpeed; }

void ScrollView::OnUpdate() {
    if (held_ || velocity_ == 0) return;
    // Kept unclamped, to tell below that the glide has run into an end and must stop.
    const float wanted = Offset() + velocity_ * Time::Delta();
    SetOffset(wanted);
    velocity_ *= std::exp(-kGlideFriction * Time::Delta());
    if (std::abs(velocity_) < kRestingSpeed || wanted <= 0 || wanted >= Range()) velocity_ = 0;
}

void PagedView::GoTo(int page, bool atOnce) {
    page = std::clamp(page, 0, std::max(pageCount - 1, 0));
    if (atOnce) SetOffset(page * PageLength());
    // Without `atOnce` only the page changes here, and OnUpdate brings the content there.
    if (std::exchange(page_, page) != page) onPageChanged(page);
}

void PagedView::OnTouchEnded(bool inside) {
    Scroller::OnTouchEnded(inside);
    if (PageLength() <= 0) return;
    const float place = Offset() / PageLength();
    const bool flung = std::abs(velocity_) > kFlingSpeed;
    // At place 1.3, a slow release goes back to page 1, a fling forward to 2 and a fling backward
    // to 1.
    GoTo(static_cast<int>(!flung ? std::round(place) : velocity_ > 0 ? std::ceil(place) : std::floor(place)));
}

void PagedView::OnUpdate() {
    if (held_) return;
    const float gap = page_ * PageLength() - Offset();
    // Stored so that IsMoving holds during the approach. Below 20 / 12, about 1.7 units, the rest
    // of the gap is closed in one step, as the exponential alone would only creep nearer.
    velocity_ = std::abs(gap * kSnapRate) < kRestingSpeed ? 0 : gap * kSnapRate;
    if (gap != 0) SetOffset(Offset() + gap * (velocity_ == 0 ? 1 : 1 - std::exp(-kSnapRate * Time::Delta())));
}
