#pragma once

#include <array>
#include <vector>

#include "engine/tween/tween.h"

struct TweenState {
    /// A number, a vector or a colour.
    using Numbers = std::array<float, 4>;
    enum class Property { Own, Position, Rotation, Scale, Color, Amount };
    enum class Phase { Waiting, Moving, Completed, Killed };

    Handle<Object> target;
    Property property = Property::Own;
    /// One bit for each of the numbers that it writes.
    unsigned axes = 1;
    std::function<Numbers()> get;
    std::function<void(const Numbers&)> set;

    Numbers start{}, end{};
    float duration = 0, delay = 0;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    int passes = 1;
    LoopType loopType = LoopType::Restart;
    bool hasStart = false, relative = false, paused = false;
    /// Set for a punch: its share of `end` over time. What it has added so far is kept in `start`.
    std::function<float(float)> swing;
    Phase phase = Phase::Waiting;
    Event<> done;

    bool IsActive() const { return phase < Phase::Completed && target; }
    void Write(const Numbers& numbers) const;
};

class TweenRunner {
public:
    void Add(std::shared_ptr<TweenState> tween) { tweens_.push_back(std::move(tween)); }
    void Run(float seconds);
    void Stop(TweenState& tween, bool complete);
    void StopWhere(const std::function<bool(const TweenState&)>& chosen, bool complete);
    bool IsTweening(ObjectId target) const;
    void DropEnded();

private:
    void Advance(TweenState& tween, float seconds);
    void StartMoving(TweenState& tween);
    void Pose(TweenState& tween, float progress);
    void Complete(TweenState& tween);

    std::vector<std::shared_ptr<TweenState>> tweens_;
};
