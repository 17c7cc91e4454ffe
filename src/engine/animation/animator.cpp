/*
 * Steps one state's clip at a time: an Advance rewinds if the object has been deactivated, follows
 * at most one transition, then poses the tracks and fires the events up to the time reached.
 * Setting a parameter only marks it as fresh, and the transition waits for the next Advance. Every
 * change of state goes through Enter, which resets the clock and counts the entry.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"
#include "engine/runtime.h"

namespace {
// Slack in seconds, so that a time summed from many float steps that falls a hair short still
// reaches an event or the end.
constexpr float kRounding = 1e-5f;
}

Animator& Animator::AddState(std::string name, Clip clip, std::string next) {
    states_.push_back({std::move(name), std::move(clip), std::move(next)});
    return *this;
}

Animator& Animator::WhenTrigger(std::string trigger, std::string to, std::string from) {
    // This mark makes FollowTransitions set the value back to 0 once used; the try_emplace in
    // WhenInteger leaves it alone.
    parameters_[trigger].isTrigger = true;
    return WhenInteger(std::move(trigger), 1, std::move(to), std::move(from));
}

Animator& Animator::WhenBool(std::string parameter, bool value, std::string to, std::string from) {
    return WhenInteger(std::move(parameter), value, std::move(to), std::move(from));
}

Animator& Animator::WhenInteger(std::string parameter, int value, std::string to, std::string from) {
    parameters_.try_emplace(parameter);
    transitions_.push_back({std::move(parameter), value, std::move(to), std::move(from)});
    return *this;
}

Animator::Parameter& Animator::Find(std::string_view parameter) {
    RewindIfDeactivated();
    const auto found = parameters_.find(parameter);
    if (found == parameters_.end())
        throw ContentError(fmt::format("{} has no parameter \"{}\"", Describe(), parameter));
    return found->second;
}

void Animator::SetTrigger(std::string_view trigger) { Find(trigger) = {1, true, true}; }

void Animator::ResetTrigger(std::string_view trigger) { Find(trigger) = {0, true, false}; }

void Animator::SetInteger(std::string_view parameter, int value) {
    Parameter& found = Find(parameter);
    // Setting the value it already has marks nothing, so SetBool with true in each frame leads
    // somewhere once.
    if (std::exchange(found.value, value) != value) found.fresh = true;
}

int Animator::GetInteger(std::string_view parameter) const {
    // Reading goes through Find as well, so after a deactivation it rewinds first and gives 0.
    return const_cast<Animator&>(*this).Find(parameter).value;
}

bool Animator::HasState(std::string_view name) const { return std::ranges::count(states_, name, &State::name) > 0; }

void Animator::Play(std::string_view state) {
    // Uses up a pending deactivation now; otherwise the next Advance would rewind and throw the
    // new state away.
    RewindIfDeactivated();
    const auto found = std::ranges::find(states_, state, &State::name);
    if (found == states_.end()) throw ContentError(fmt::format("{} has no state \"{}\"", Describe(), state));
    Enter(found - states_.begin());
}

void Animator::RewindIfDeactivated() {
    if (std::exchange(deactivations_, gameObject().Deactivations()) == gameObject().Deactivations()) return;
    for (auto& [name, parameter] : parameters_) parameter = {0, parameter.isTrigger, false};
    if (!states_.empty()) Enter(0);
}

void Animator::Enter(std::size_t state) {
    const Clip& left = states_[std::exchange(current_, state)].clip;
    // A clip of length 0 finishes with its time still at 0, so finished_ is asked too.
    const bool hasPosed = time_ > 0 || finished_;
    time_ = 0;
    nextEvent_ = 0;
    finished_ = false;
    ++entries_;
    if (!restoresPose || !hasPosed) return;
    for (const Clip::Track& track : left.tracks_) {
        if (track.target.IsAlive()) track.restore();
    }
}

void Animator::FollowTransitions() {
    // The first match in the order of adding wins. A fresh parameter that matches nothing stays
    // fresh, and may still lead on from a later state.
    for (const Transition& transition : transitions_) {
        Parameter& parameter = Find(transition.parameter);
        if (!parameter.fresh || parameter.value != transition.value) continue;
        if (!transition.from.empty() && transition.from != CurrentState()) continue;
        parameter.fresh = false;
        if (parameter.isTrigger) parameter.value = 0;
        return Play(transition.to);
    }
}

void Animator::Pose(float time) {
    for (const Clip::Track& track : states_[current_].clip.tracks_) {
        if (track.target.IsAlive()) track.pose(time);
    }
}

std::vector<ObjectId> Animator::Posing() const {
    std::vector<ObjectId> posed;
    if (states_.empty() || finished_ || !IsLive()) return posed;
    for (const Clip::Track& track : states_[current_].clip.tracks_) posed.push_back(track.target);
    return posed;
}

std::vector<std::pair<ObjectId, Affine>> Animator::StartPoses() const {
    std::vector<std::pair<ObjectId, Affine>> poses;
    if (states_.empty() || finished_ || !IsLive()) return poses;
    for (const Clip::Track& track : states_[current_].clip.tracks_) {
        if (track.start && track.target.IsAlive()) poses.emplace_back(track.target, track.start());
    }
    return poses;
}

std::vector<ObjectId> Animator::HiddenAtStart() const {
    std::vector<ObjectId> hidden;
    if (states_.empty() || finished_ || !IsLive()) return hidden;
    for (const Clip::Track& track : states_[current_].clip.tracks_) {
        if (track.hiddenAtStart) hidden.push_back(track.target);
    }
    return hidden;
}

void Animator::Advance(float seconds) {
    if (states_.empty()) return;
    RewindIfDeactivated();
    FollowTransitions();
    if (finished_) return;

    const State& state = states_[current_];
    const Clip& clip = state.clip;
    // Compared by entry and not by state, because an event may restart the very same state.
    const unsigned entry = entries_;
    // A 0.6 s loop at 0.5 given 0.25 s reaches 0.75, fires the events up to 0.6, and goes round to
    // 0.15. The max catches a pass that ended within the rounding, just short of its length.
    for (float reached = time_ + seconds * speed;; reached = std::max(reached - clip.length_, 0.0f)) {
        while (nextEvent_ < clip.events_.size() && clip.events_[nextEvent_].time <= reached + kRounding) {
            // The index moves on before the event runs, so a clip that the event pauses does not
            // fire it again on resuming.
            const auto& event = clip.events_[nextEvent_++];
            Pose(time_ = event.time);
            Guarded(Id(), event.value);
            // The event may have paused the clip, or begun another.
            if (!IsLive() || entries_ != entry) return;
        }
        if (reached + kRounding < clip.length_) return Pose(time_ = reached);
        // A loop of length 0 would go round here for ever, so it finishes instead.
        if (!clip.loops_ || clip.length_ <= 0) break;
        nextEvent_ = 0;
    }
    finished_ = true;
    Pose(time_ = clip.length_);
    // Time left over is dropped: a 0.5 s clip given 0.8 s ends at 0.5, and the next state starts
    // from 0 at the next Advance.
    if (!state.next.empty()) Play(state.next);
}

void Animator::OnEnable() {
    RewindIfDeactivated();
    Engine::Current().animators.Add(*this);
}

void Animator::OnDisable() { Engine::Current().animators.Remove(*this); }
