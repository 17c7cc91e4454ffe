#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace Log {

enum class Level { Debug, Info, Warning, Error };

/// Every line, whoever writes it, goes out through here, and `Printable` on its way: to the listener as well.
void Write(Level level, std::string_view line);
/// `text` with control characters and bytes that are not UTF-8 shown escaped: "\n", "\r", "\t", and "\x1b" or "\xff"
/// for the others, byte by byte.
std::string Printable(std::string_view text);
/// Lines below this level are not printed; Info at first.
void SetThreshold(Level level);
/// Errors written since the program began. A playtest fails on any.
int ErrorCount();
/// Hands every line, printed or not, to `listener` as well. An empty listener ends that.
void Listen(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
