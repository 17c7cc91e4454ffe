#pragma once

#include <functional>
#include <vector>

namespace platform {

/// The base of everything that answers later. Answers reach the game only from Pump, so always on the main thread, at
/// one point of the frame, and never from inside the call that asked.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    /// `seconds` is the real time since the last frame.
    void Pump(float seconds);

protected:
    void NextFrame(std::function<void()> answer);
    virtual void Advance(float /*seconds*/) {}

private:
    std::vector<std::function<void()>> _answers;
};

/// Runs a handler that may be empty. It runs from a copy, so it may replace itself.
template <class... Parameters, class... Arguments>
void Notify(std::function<void(Parameters...)> handler, Arguments&&... arguments) {
    if (handler) handler(std::forward<Arguments>(arguments)...);
}

}  // namespace platform
