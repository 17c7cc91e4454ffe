#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace teethlips {

/// An ordered list of handlers, each an object and one of its methods. A raise runs on the list as it was when the
/// raise began.
template <class... Args>
class HubEvent {
public:
    template <auto Method, class Target>
    void Add(Target& target) {
        handlers_.push_back(Bind<Method>(target));
    }
    /// Takes out the last handler with this target and method, if there is one.
    template <auto Method, class Target>
    void Remove(Target& target) {
        const auto found = std::find(handlers_.rbegin(), handlers_.rend(), Bind<Method>(target));
        if (found != handlers_.rend()) handlers_.erase(std::next(found).base());
    }

    void operator()(Args... args) const {
        for (const Handler& handler : std::vector(handlers_)) handler.call(handler.target, args...);
    }

private:
    struct Handler {
        void* target;
        void (*call)(void*, Args...);
        friend bool operator==(const Handler&, const Handler&) = default;
    };

    template <auto Method, class Target>
    static Handler Bind(Target& target) {
        return {&target, [](void* self, Args... args) { (static_cast<Target*>(self)->*Method)(args...); }};
    }

    std::vector<Handler> handlers_;
};

/// Remembers what its owner has put on the hub, so that the list need not be repeated to take it off again.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { RemoveAll(); }

    template <auto Method, class Target, class... Args>
    void Add(HubEvent<Args...>& event, Target& target) {
        event.template Add<Method>(target);
        removals_.push_back([&event, &target] { event.template Remove<Method>(target); });
    }
    void RemoveAll() {
        for (const auto& remove : std::exchange(removals_, {})) remove();
    }

private:
    std::vector<std::function<void()>> removals_;
};

}  // namespace teethlips
