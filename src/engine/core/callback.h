#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace detail {
ObjectId RunningOwner();
void RunGuarded(ObjectId owner, void (*call)(void*), void* data);
void ReportError(ObjectId owner, const char* what);

/// Holds the running scene behind `cover` until `Hold({})`; see `Scenes::HoldBehind`.
void Hold(ObjectId cover);
/// Whether work in `owner`'s name, or with an empty id in the name of the work that runs it, is held back now.
bool IsHeld(ObjectId owner);

/// While it stands, whatever runs is let through a hold: for the creation, enabling, disabling and destruction of
/// objects, which keep the engine's own lists.
class Unheld {
public:
    Unheld();
    ~Unheld();
    Unheld(const Unheld&) = delete;
    Unheld& operator=(const Unheld&) = delete;
};

/// While it stands, new callbacks belong to `owner`, or with an empty id to whatever holds them.
class OwnerScope {
public:
    explicit OwnerScope(ObjectId owner);
    ~OwnerScope();

private:
    ObjectId outer_;
};
}  // namespace detail

/// Runs `work` in `owner`'s name: an error abandons it and is logged.
template <class Work>
void Guarded(ObjectId owner, Work work) {
    detail::RunGuarded(
        owner, [](void* data) { (*static_cast<Work*>(data))(); }, &work);
}

/// A stored callback; use it wherever a callback may be kept by a static or by a persistent object.
///
/// It belongs to the component whose handler made it. It still runs after that component is destroyed, but is empty
/// once that component's scene is gone. One made while a scene or template is built lasts as long as its holder.
/// Calling an empty one does nothing, and an error in it does not reach the caller.
template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}
    template <class Work>
    requires(!std::is_same_v<Work, Action> && std::is_invocable_v<Work&, Args...>) Action(Work work)
        : work_(std::move(work)), owner_(detail::RunningOwner()) {}
    /// Names the owner outright: for persistent objects whose methods a scene calls.
    Action(const Object& owner, std::function<void(Args...)> work) : work_(std::move(work)), owner_(owner.Id()) {}

    explicit operator bool() const { return work_ && (owner_ == ObjectId() || owner_.Remains()); }

    void operator()(Args... args) const {
        if (!*this) return;
        // A copy, because the work may replace this very action.
        Guarded(owner_, [&, work = work_] { work(args...); });
    }
    /// Empties the slot, then runs what was in it.
    void RunOnce(Args... args) { std::exchange(*this, nullptr)(args...); }

private:
    std::function<void(Args...)> work_;
    ObjectId owner_;
};

/// A list of listeners, called in the order in which they were added.
template <class... Args>
class Event {
public:
    void Add(Action<Args...> listener) { Append({std::move(listener), {}}); }
    /// Listens until `Remove(owner)`, or until `owner` is destroyed.
    void Add(const Object& owner, std::function<void(Args...)> listener) {
        Append({{owner, std::move(listener)}, owner.Id()});
    }
    void Remove(const Object& owner) {
        std::erase_if(listeners_, [&](const Listener& listener) { return listener.key == owner.Id(); });
    }
    void Clear() { listeners_.clear(); }

    void operator()(Args... args) const {
        for (const Listener& listener : std::vector(listeners_)) {
            if (listener.IsLive()) listener.action(args...);
        }
    }

private:
    struct Listener {
        Action<Args...> action;
        ObjectId key;
        bool IsLive() const { return action && (key == ObjectId() || key.IsAlive()); }
    };

    void Append(Listener listener) {
        std::erase_if(listeners_, [](const Listener& old) { return !old.IsLive(); });
        listeners_.push_back(std::move(listener));
    }

    std::vector<Listener> listeners_;
};
