#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/routine.h"

/// A wait that has begun.
class Timer {
public:
    explicit Timer(Wait wait);
    bool IsOver() const;
    bool IsAbandoned() const { return wait_.abandoned && wait_.abandoned(); }

private:
    Wait wait_;
    double end_;
    std::uint64_t frame_;
};

struct RoutineState {
    enum class Phase { Running, Finished, Stopped };

    Handle<const Component> owner;
    unsigned epoch = 0;
    Phase phase = Phase::Running;
    Timer timer{NextFrame()};
    /// Set while it waits.
    std::coroutine_handle<> frame;
    /// Stands while it runs, so that the callbacks it makes belong to its owner.
    std::optional<detail::OwnerScope> scope;
};

/// Runs routines and delayed calls when their time has come.
class Scheduler {
public:
    ~Scheduler();

    std::shared_ptr<RoutineState> Begin(const Component& owner);
    static bool IsRunning(const RoutineState& routine);
    void Call(const Component& owner, Wait wait, std::function<void()> work, std::string_view name);
    void Cancel(const Component& owner, std::string_view name);
    void Run();
    void DropEnded();

private:
    struct DelayedCall {
        ObjectId owner;
        Timer timer;
        std::function<void()> work;
        std::string name;
    };

    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<DelayedCall> calls_;
};
