#include "platform/desktop/analytics_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/saving_trouble.h"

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
        if (failed) return Fail(failed.message());
    }
    const bool isNew = !std::filesystem::exists(_file, failed);
    std::ofstream stream(_file, std::ios::app);
    if (stream << line << std::flush) return;
    const int why = errno;
    stream.close();
    // A disk that is full has room for the name of a file, and none for what it holds: no empty file is left.
    if (isNew && std::filesystem::file_size(_file, failed) == 0) std::filesystem::remove(_file, failed);
    Fail(why ? std::strerror(why) : "the write failed");
}

void AnalyticsFile::Fail(const std::string& why) { SavingTrouble::Tell(_file.parent_path(), why); }

}  // namespace platform
