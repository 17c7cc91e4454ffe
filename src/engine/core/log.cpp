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

}  // namespace

void Write(Level level, std::string_view line) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err};
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    if (level == Level::Error) ++state.errors;
    if (state.listener) state.listener(level, line);
    if (level >= state.threshold) state.logger.log(kLevels[static_cast<int>(level)], line);
}

void SetThreshold(Level level) { Shared().threshold = level; }

int ErrorCount() { return Shared().errors; }

void Listen(std::function<void(Level, std::string_view)> listener) { Shared().listener = std::move(listener); }

}  // namespace Log
