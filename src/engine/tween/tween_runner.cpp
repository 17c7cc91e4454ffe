/*
 * Steps the running tweens once a frame and writes their values to their targets. Run hands each
 * one that may move to Advance, which turns elapsed time into a progress from 0 to 1 for Pose, or
 * passes the tween on to Complete. Ended tweens stay in the list until DropEnded, so the loops can
 * go by index while callbacks add new ones.
 */
#include "engine/tween/tween_runner.h"

using Phase = TweenState::Phase;
using Property = TweenState::Property;

namespace {

constexpr double kRounding = 1e-5;

bool AreRivals(const TweenState& a, const TweenState& b) {
    return a.property == b.property && a.property != Property::Own && a.target.Id() == b.target.Id() && &a != &b;
}

}  // namespace

// Reads the present value first, so that numbers without a bit in `axes` keep what others gave
// them. A tween that has lost all its axes touches nothing.
void TweenState::Write(const Numbers& numbers) const {
    if (axes == 0) return;
    Numbers merged = get();
    for (int i = 0; i < 4; ++i) {
        if (axes >> i & 1) merged[i] = numbers[i];
    }
    set(merged);
}

void TweenRunner::Run(float seconds) {
    // Those made by callbacks wait for the next frame.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        TweenState& tween = *tweens_[i];
        // A tween of a held scene stands still, so that nothing it sets or calls runs behind the cover.
        if (tween.IsActive() && !tween.paused && !detail::IsHeld(tween.target.Id())) Advance(tween, seconds);
    }
    DropEnded();
}

void TweenRunner::Advance(TweenState& tween, float seconds) {
    tween.elapsed += seconds;
    const double time = tween.elapsed - tween.delay;
    if (time + kRounding < 0) return;
    // The delay does not count towards the passes: 3 passes of 0.5 seconds end 1.5 seconds after
    // it. Without a duration this is true as soon as the delay is over.
    if (tween.passes != Tween::kForever && time + kRounding >= tween.duration * tween.passes) return Complete(tween);

    if (tween.phase == Phase::Waiting) StartMoving(tween);
    const double passes = tween.duration > 0 ? std::max(time, 0.0) / tween.duration : 0;
    const auto within = static_cast<float>(passes - std::floor(passes));
    // With a duration of 2, a time of 2.5 makes 1.25 passes. Pass 1 is odd, so a yoyo is on its
    // way back and stands at 0.75.
    const bool returning = tween.loopType == LoopType::Yoyo && static_cast<long>(passes) % 2 == 1;
    Pose(tween, returning ? 1 - within : within);
}

void TweenRunner::StartMoving(TweenState& tween) {
    tween.phase = Phase::Moving;
    if (tween.swing) return;
    if (!tween.hasStart) tween.start = tween.get();
    for (int i = 0; tween.relative && i < 4; ++i) tween.end[i] += tween.start[i];
    for (int i = 0; !tween.relative && tween.property == Property::Rotation && i < 3; ++i) {
        tween.start[i] = tween.end[i] - DeltaAngle(tween.start[i], tween.end[i]);
    }
    // Only shared axes are taken: an older move of x and y goes on with y when x is claimed. One
    // that is still waiting keeps its axes, and claims them back when it starts.
    for (const auto& other : tweens_) {
        if (AreRivals(tween, *other) && other->phase == Phase::Moving && !other->swing) other->axes &= ~tween.axes;
    }
}

void TweenRunner::Pose(TweenState& tween, float progress) {
    TweenState::Numbers numbers{};
    if (tween.swing) {
        numbers = tween.get();
        for (int i = 0; i < 4; ++i) {
            const float added = tween.end[i] * tween.swing(progress);
            // Adds just the change since the last pose: with 3 added before and 5 due now, it adds
            // 2. Other changes to the value survive.
            numbers[i] += added - std::exchange(tween.start[i], added);
        }
        return tween.Write(numbers);
    }

    const float eased = Eased(tween.ease, progress);
    for (int i = 0; i < 4; ++i) numbers[i] = Lerp(tween.start[i], tween.end[i], eased);
    tween.Write(numbers);
    // That write has wiped out what any punch had added.
    for (const auto& other : tweens_) {
        for (int i = 0; i < 4 && other->swing && AreRivals(tween, *other); ++i) {
            // From 0 the punch adds its whole share to the new value, not the difference from a
            // share that is gone.
            if (tween.axes >> i & 1) other->start[i] = 0;
        }
    }
}

void TweenRunner::Complete(TweenState& tween) {
    if (tween.phase == Phase::Waiting) StartMoving(tween);
    // Set before the callback runs, so that stopping this tween from within it does nothing.
    tween.phase = Phase::Completed;
    Pose(tween, tween.loopType == LoopType::Yoyo && tween.passes % 2 == 0 ? 0 : 1);
    tween.done();
}

void TweenRunner::Stop(TweenState& tween, bool complete) {
    if (!tween.IsActive()) return;
    if (complete && tween.passes != Tween::kForever) return Complete(tween);
    if (tween.swing) Pose(tween, 1);
    tween.phase = Phase::Killed;
}

void TweenRunner::StopWhere(const std::function<bool(const TweenState&)>& chosen, bool complete) {
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        if (tweens_[i]->IsActive() && chosen(*tweens_[i])) Stop(*tweens_[i], complete);
    }
}

bool TweenRunner::IsTweening(ObjectId target) const {
    return std::ranges::any_of(tweens_,
                               [&](const auto& tween) { return tween->target.Id() == target && tween->IsActive(); });
}

void TweenRunner::DropEnded() {
    std::erase_if(tweens_, [](const auto& tween) {
        if (tween->IsActive()) return false;
        // A callback that holds its own tween would otherwise keep both for ever.
        tween->done.Clear();
        return true;
    });
}
