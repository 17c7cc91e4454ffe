#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "engine/core/component.h"

/// What a routine can `co_await`. Every wait lasts at least until the next frame.
struct Wait {
    float seconds = 0;
    bool realTime = false;
    /// If set, the wait also lasts until this is true.
    std::function<bool()> until = {};
    /// If set and true, the routine ends instead of going on.
    std::function<bool()> abandoned = {};
};

inline Wait Seconds(float seconds) { return {.seconds = seconds}; }
inline Wait RealSeconds(float seconds) { return {.seconds = seconds, .realTime = true}; }
inline Wait NextFrame() { return {}; }
inline Wait Until(std::function<bool()> condition) { return {.until = std::move(condition)}; }

struct RoutineState;

/// A timed sequence, written as a coroutine that returns `Routine`:
///
///     Routine Tweezer::Pull(Handle<GameObject> item) { ...; co_await Seconds(0.5f); ... }
///
/// Calling it runs it at once up to its first wait; the result may be dropped. Its owner is the component whose method
/// it is, or else its first `Component&` parameter. It ends when the owner is destroyed or the owner's object is
/// deactivated. It can also await another routine or a tween. Never write one as a lambda that captures, and take
/// parameters by value unless they are scene objects or components.
class Routine {
public:
    class Promise;

    Routine() = default;
    bool IsRunning() const;
    void Stop() const;
    /// Until it has run to its end; if it is stopped, so is the one that waits.
    operator Wait() const;

private:
    explicit Routine(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
    std::shared_ptr<RoutineState> state_;
};

class Routine::Promise {
public:
    template <class... Args>
    explicit Promise(Args&... args) {
        static_assert((std::is_base_of_v<Component, std::remove_cvref_t<Args>> || ...),
                      "a routine needs a component to own it");
        const Component* owner = nullptr;
        ((owner = owner ? owner : AsComponent(args)), ...);
        Begin(*owner);
    }

    Routine get_return_object() { return Routine(state_); }
    std::suspend_never initial_suspend() { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void();
    void unhandled_exception();

    struct Awaiter : std::suspend_always {
        RoutineState* state;
        void await_suspend(std::coroutine_handle<> frame) const;
    };
    Awaiter await_transform(const Wait& wait);

private:
    template <class T>
    static const Component* AsComponent(const T& arg) {
        // g++ 12 deduces a reference type for the object of a method.
        if constexpr (std::is_base_of_v<Component, std::remove_cvref_t<T>>) return &arg;
        return nullptr;
    }
    void Begin(const Component& owner);

    std::shared_ptr<RoutineState> state_;
};

template <class... Args>
struct std::coroutine_traits<Routine, Args...> {
    using promise_type = Routine::Promise;
};
