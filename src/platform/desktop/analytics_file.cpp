#include "platform/desktop/analytics_file.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace platform {

AnalyticsFile::AnalyticsFile(std::filesystem::path file, std::shared_ptr<const Clock> clock, Observer observer)
    : _file(std::move(file)), _clock(std::move(clock)), _observer(std::move(observer)) {}

void AnalyticsFile::CheckDependencies(std::function<void(DependencyStatus)> done) {
    // A file that cannot be written loses events, but must not switch off the configuration and the ads as well.
    NextFrame([done = std::move(done)] { done(DependencyStatus::Available); });
}

void AnalyticsFile::LogEvent(const std::string& name, const EventParameters& parameters) {
    if (!_collecting) return;
    nlohmann::json event{{"event", name}, {"time", _clock->Now().time_since_epoch().count()}};
    if (!parameters.empty()) event["parameters"] = parameters;
    Append(event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
    Notify(_observer, name);
}

void AnalyticsFile::Append(const std::string& line) {
    if (_file.empty()) return;
    std::error_code failed;
    std::filesystem::create_directories(_file.parent_path(), failed);
    const auto size = std::filesystem::file_size(_file, failed);
    if (!failed && size + line.size() > kMaxBytes) {
        std::filesystem::rename(_file, std::filesystem::path(_file) += ".1", failed);
        if (failed) return Fail(fmt::format("{} is full and cannot be moved: {}", _file.string(), failed.message()));
    }
    std::ofstream stream(_file, std::ios::app);
    if (!(stream << line << std::flush)) return Fail(fmt::format("Events cannot be written to {}", _file.string()));
    _failing = false;
}

void AnalyticsFile::Fail(const std::string& why) {
    // Told once, and not again until an event has been written.
    if (!std::exchange(_failing, true)) Log::Warning("{}", why);
}

}  // namespace platform
