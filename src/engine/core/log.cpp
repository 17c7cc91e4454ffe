#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace Log {
namespace {

struct State {
    std::recursive_mutex mutex;
    Level threshold = Level::Info;
    int errors = 0;
    std::function<void(Level, std::string_view)> listener;
    spdlog::logger logger{"game", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};

    State() {
        logger.set_pattern("%^%l%$: %v");
        logger.set_level(spdlog::level::debug);
    }
};

State& Shared() {
    static State state;
    return state;
}

/// The length of the UTF-8 sequence at the start of `text`, or 0 where it is not one, nor the shortest.
std::size_t SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = lead < 0x80                    ? 1
                         : lead >= 0xC2 && lead <= 0xDF ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    // Overlong forms, the halves of UTF-16 pairs and what lies beyond U+10FFFF.
    if (length == 3 && ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) >= 0xA0))) return 0;
    if (length == 4 && ((lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) >= 0x90))) return 0;
    return length;
}

// Marks that break a line or turn the text's direction where they stand: U+2028 and U+2029, the Arabic letter mark,
// U+200E and U+200F, U+202A to U+202E and U+2066 to U+2069. A quoted value could use them to make one line look
// like two, or to show its words in another order than they come.
bool Unseen(std::string_view sequence) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(sequence[i]); };
    if (sequence.size() != 2 && sequence.size() != 3) return false;
    const unsigned code = sequence.size() == 2 ? (byte(0) & 0x1Fu) << 6 | (byte(1) & 0x3Fu)
                                               : (byte(0) & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu);
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x2028 && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

}  // namespace

std::string Printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = SequenceLength(text);
        const auto lead = static_cast<unsigned char>(text.front());
        // C1 controls are two bytes from 0xC2 0x80 to 0xC2 0x9F.
        const bool control = length == 1
                                 ? lead < 0x20 || lead == 0x7F
                                 : (length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0) ||
                                       Unseen(text.substr(0, length));
        if (length == 0 || control) {
            if (lead == '\n') {
                shown += "\\n";
            } else if (lead == '\r') {
                shown += "\\r";
            } else if (lead == '\t') {
                shown += "\\t";
            } else {
                for (std::size_t i = 0; i < std::max<std::size_t>(length, 1); ++i) {
                    shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[i]));
                }
            }
        } else {
            shown += text.substr(0, length);
        }
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return shown;
}

void Write(Level level, std::string_view raw) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err};
    State& state = Shared();
    // Whatever a line quotes (a damaged file, a stored value, a server's answer) reaches the terminal as one line of
    // text: no break, no escape sequence and no byte that is not UTF-8 comes through as it is.
    const std::string line = Printable(raw);
    const std::lock_guard lock(state.mutex);
    if (level == Level::Error) ++state.errors;
    if (state.listener) state.listener(level, line);
    if (level >= state.threshold) state.logger.log(kLevels[static_cast<int>(level)], std::string_view(line));
}

void SetThreshold(Level level) { Shared().threshold = level; }

int ErrorCount() { return Shared().errors; }

void Listen(std::function<void(Level, std::string_view)> listener) { Shared().listener = std::move(listener); }

}  // namespace Log
