#pragma once

#include <filesystem>
#include <memory>

#include "platform/analytics_service.h"
#include "platform/clock.h"

namespace platform {

/// Appends each event to a file as one line of JSON; nothing leaves the machine. A full file becomes NAME.1, in place
/// of the one before.
class AnalyticsFile : public AnalyticsService {
public:
    static constexpr std::size_t kMaxBytes = 1'000'000;
    using Observer = std::function<void(const std::string& name)>;

    /// An empty file keeps no events.
    AnalyticsFile(std::filesystem::path file, std::shared_ptr<const Clock> clock, Observer observer = {});

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void EnableCollection() override { _collecting = true; }
    void LogEvent(const std::string& name, const EventParameters& parameters) override;

private:
    void Append(const std::string& line);
    /// Told once for the folder, with whatever else cannot be saved there.
    void Fail(const std::string& why);

    std::filesystem::path _file;
    std::shared_ptr<const Clock> _clock;
    Observer _observer;
    bool _collecting = false;
};

}  // namespace platform
