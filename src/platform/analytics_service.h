/*
 * Describes an analytics back end to the game: its dependencies are checked first, with the answer
 * arriving through a callback, then collection is enabled and named events follow.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/service.h"

namespace platform {

enum class DependencyStatus { Available, UnavailableOther };

// Any status other than Available reads as UnavailableOther, so a new one needs its own branch.
constexpr std::string_view NameOf(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

using EventParameters = std::map<std::string, std::string>;

class AnalyticsService : public Service {
public:
    static constexpr std::string_view kLoginEvent = "login";

    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    /// Events are dropped until this has been called.
    virtual void EnableCollection() = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

}  // namespace platform
