/*
 * Turns times into regional text and back, using one format for both directions so that text
 * written under a region can be read under it again.
 */
#include "platform/clock.h"

#include <array>
#include <clocale>
#include <ctime>

namespace platform {
namespace {

constexpr const char* kGeneralFormat = "%x %X";

// Kept apart from the process's locale, which must stay "C" for numbers to be read and written alike everywhere.
class Region {
public:
    Region() : _locale(newlocale(LC_TIME_MASK, "", nullptr)) {
        // Falls back to the C locale, so that formatting still has a locale to work with.
        if (!_locale) _locale = newlocale(LC_TIME_MASK, "C", nullptr);
    }
    // The destructor frees the handle, so a copy would free it twice.
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;
    ~Region() { freelocale(_locale); }

    locale_t Locale() const { return _locale; }

private:
    locale_t _locale;
};

}  // namespace

std::string FormatDateTime(DateTime time) {
    const std::time_t seconds = time.time_since_epoch().count();
    std::tm local{};
    localtime_r(&seconds, &local);
    std::array<char, 256> text;
    // A result too long for the buffer gives a length of 0, and so an empty string.
    return {text.data(), strftime_l(text.data(), text.size(), kGeneralFormat, &local, Region().Locale())};
}

std::optional<DateTime> ParseDateTime(const std::string& text) {
    std::tm local{};
    const char* end = strptime_l(text.c_str(), kGeneralFormat, &local, Region().Locale());
    if (!end || *end != '\0') return std::nullopt;
    // Lets mktime work out whether daylight saving applies, which the text does not say.
    local.tm_isdst = -1;
    return DateTime(std::chrono::seconds(std::mktime(&local)));
}

}  // namespace platform
