/*
 * Keeps the pointer behind Current() and passes each frame on to the services that are present.
 */
#include "platform/platform.h"

#include <stdexcept>

namespace platform {
namespace {

Platform* current = nullptr;

}  // namespace

Platform::Platform() { current = this; }

Platform::~Platform() {
    // An older platform that dies after a newer one was made must not clear the newer one's place.
    if (current == this) current = nullptr;
}

void Platform::Pump(float seconds) {
    // These copies keep each service alive until the loop ends, even if an answer replaces a
    // member.
    const std::shared_ptr<Service> services[] = {http,    analytics, remoteConfig, standInAd,
                                                 consent, directAds, mediationAds};
    for (const auto& service : services) {
        if (service) service->Pump(seconds);
    }
}

Platform& Current() {
    if (!current) throw std::logic_error("no platform has been made");
    return *current;
}

}  // namespace platform
