/*
 * Drives coroutines and delayed calls from one pass, `Run`. A routine runs at once up to its first
 * co_await, which starts a Timer and stores the suspended frame in the RoutineState; `Run` resumes
 * that frame once the timer is over. Stopping or cancelling only marks an entry, and DropEnded
 * later removes it and destroys a frame still waiting. The state is shared by the scheduler, the
 * promise and the Routine results, so it can outlast its entry here.
 */
#include "engine/core/scheduler.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/runtime.h"

using Phase = RoutineState::Phase;

namespace {
// Thirty sixtieths of a second may add up to just short of a half.
constexpr double kRounding = 1e-5;

double Clock(const Wait& wait) { return wait.realTime ? Time::RealNow() : Time::Now(); }
}  // namespace

// `wait` has been moved from by the time end_ is set, so end_ reads wait_, which is declared
// first.
Timer::Timer(Wait wait) : wait_(std::move(wait)), end_(Clock(wait_) + wait_.seconds), frame_(Time::Frame()) {}

bool Timer::IsOver() const {
    // The frame test makes even a zero wait last until a later frame; `until` is asked only once
    // the time is up.
    return Time::Frame() > frame_ && Clock(wait_) + kRounding >= end_ && (!wait_.until || wait_.until());
}

Scheduler::~Scheduler() {
    for (const auto& routine : routines_) routine->phase = Phase::Stopped;
    DropEnded();
}

std::shared_ptr<RoutineState> Scheduler::Begin(const Component& owner) {
    auto routine = routines_.emplace_back(std::make_shared<RoutineState>());
    routine->owner = owner;
    routine->epoch = owner.routineEpoch_;
    // The body still runs up to its first wait, as the promise does not suspend at the start.
    if (!routine->owner || !owner.gameObject().IsActive()) {
        Log::Warning("{} is not active, so its routine ends at the first wait", owner.Describe());
        routine->phase = Phase::Stopped;
    }
    routine->scope.emplace(owner.Id());
    return routine;
}

bool Scheduler::IsRunning(const RoutineState& routine) {
    // The owner is tested before it is used, since going through an empty handle throws. A changed
    // routineEpoch_ ends the routines begun under the old one.
    return routine.phase == Phase::Running && routine.owner && routine.owner->routineEpoch_ == routine.epoch;
}

void Scheduler::Call(const Component& owner, Wait wait, std::function<void()> work, std::string_view name) {
    calls_.push_back({owner.Id(), Timer(std::move(wait)), std::move(work), std::string(name)});
}

void Scheduler::Cancel(const Component& owner, std::string_view name) {
    for (DelayedCall& call : calls_) {
        // Clears the owner instead of erasing, so that a call cancelled from within `Run` does not
        // shift the indices there. An empty name matches all of the owner's calls.
        if (call.owner == owner.Id() && (name.empty() || call.name == name)) call.owner = {};
    }
}

void Scheduler::Run() {
    // By index, because a resumed routine may begin others and make the vector grow.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineState& routine = *routines_[i];
        if (!IsRunning(routine)) continue;
        // Without an answer from IsAbandoned, goesOn stays false and the routine stops; if only
        // IsOver fails, it keeps waiting.
        bool over = false, goesOn = false;
        Guarded(routine.owner.Id(), [&] {
            goesOn = !routine.timer.IsAbandoned();
            over = goesOn && routine.timer.IsOver();
        });
        if (!goesOn) routine.phase = Phase::Stopped;
        if (!over) continue;
        routine.scope.emplace(routine.owner.Id());
        // Cleared before resuming: a routine that runs to its end frees its own frame, and
        // DropEnded would destroy a handle left here a second time.
        std::exchange(routine.frame, nullptr).resume();
    }
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        if (calls_[i].owner.IsAlive() && calls_[i].timer.IsOver()) {
            // With its owner cleared, the call counts as ended and cannot run again.
            Guarded(std::exchange(calls_[i].owner, {}), std::move(calls_[i].work));
        }
    }
    DropEnded();
}

void Scheduler::DropEnded() {
    std::erase_if(calls_, [](const DelayedCall& call) { return !call.owner.IsAlive(); });
    std::erase_if(routines_, [](const auto& routine) {
        if (IsRunning(*routine)) return false;
        if (routine->frame) std::exchange(routine->frame, nullptr).destroy();
        return true;
    });
}

bool Routine::IsRunning() const { return state_ && Scheduler::IsRunning(*state_); }

void Routine::Stop() const {
    // Only a mark: a routine that stops itself runs on to its next wait. One that has finished
    // stays Finished.
    if (IsRunning()) state_->phase = Phase::Stopped;
}

Routine::operator Wait() const {
    // An empty Routine counts as finished, so awaiting it lasts just until the next frame.
    const auto finished = [state = state_] { return !state || state->phase == Phase::Finished; };
    return {.until = finished,
            .abandoned = [finished, routine = *this] { return !finished() && !routine.IsRunning(); }};
}

void Routine::Promise::Begin(const Component& owner) { state_ = Engine::Current().scheduler->Begin(owner); }

void Routine::Promise::return_void() {
    state_->phase = Phase::Finished;
    state_->scope.reset();
}

void Routine::Promise::unhandled_exception() {
    // Stopped, not Finished, so a routine awaiting this one is abandoned too.
    state_->phase = Phase::Stopped;
    state_->scope.reset();
    try {
        throw;
    } catch (const std::exception& error) {
        detail::ReportError(state_->owner.Id(), error.what());
    }
}

Routine::Promise::Awaiter Routine::Promise::await_transform(const Wait& wait) {
    state_->timer = Timer(wait);
    return {{}, state_.get()};
}

void Routine::Promise::Awaiter::await_suspend(std::coroutine_handle<> frame) const {
    // Set only on suspension, so a non-null frame is one that may be resumed or destroyed. The
    // scope ends here lest later callbacks be counted as this owner's.
    state->frame = frame;
    state->scope.reset();
}
