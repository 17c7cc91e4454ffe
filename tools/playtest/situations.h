#pragma once

#include <memory>
#include <string>
#include <vector>

#include "playtest/player.h"

// The situations that no straight play of the map meets: the services' odd moments, the settings a child changes, and
// Home at a fixed moment. Each is played from the seed given, by pointer alone, and writes one record or a few.
namespace playtest {

/// The device of the desktop, but for its connection, which a situation or a test switches as the world outside would.
class SwitchedConnection : public platform::Device {
public:
    explicit SwitchedConnection(std::shared_ptr<platform::Device> real) : _real(std::move(real)) {}

    bool IsNetworkReachable() const override { return online; }
    bool IsPortrait() const override { return _real->IsPortrait(); }
    std::string ApplicationId() const override { return _real->ApplicationId(); }
    bool IsAppInstalled(const std::string& appId) const override { return _real->IsAppInstalled(appId); }
    void OpenLink(const std::string& address) override { _real->OpenLink(address); }

    bool online = false;

private:
    std::shared_ptr<platform::Device> _real;
};

/// The names that `PlaySituation` takes.
std::vector<std::string> SituationNames();
/// The records that the situation writes, in the order played.
std::vector<std::string> SituationRecords(const std::string& name);
/// Plays it from a fresh data folder, and prints one JSON line for each record. True if each was played to its end.
bool PlaySituation(const Options& options, const std::string& name);

}  // namespace playtest
