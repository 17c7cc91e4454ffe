#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace platform {

using DateTime = std::chrono::sys_seconds;

/// The calendar clock. Frame time is the engine's business.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

/// Local time in the device's regional general format: the short date, then the long time.
std::string FormatDateTime(DateTime time);

/// The reverse. Empty for any other text, such as one written under another region's format.
std::optional<DateTime> ParseDateTime(const std::string& text);

}  // namespace platform
