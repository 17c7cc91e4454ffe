/*
 * Queues answers and runs them at the next Pump, before the service advances.
 */
#include "platform/service.h"

#include <utility>

namespace platform {

void Service::Pump(float seconds) {
    // The list is emptied first, so an answer queued by a running answer waits for the following
    // frame.
    for (const auto& answer : std::exchange(_answers, {})) answer();
    Advance(seconds);
}

void Service::NextFrame(std::function<void()> answer) { _answers.push_back(std::move(answer)); }

}  // namespace platform
