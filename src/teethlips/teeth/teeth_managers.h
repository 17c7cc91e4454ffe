#pragma once

#include "teethlips/hub/activity_bases.h"
#include "teethlips/teeth/teeth_treatment_data.h"

// What the hub's step events start, in the order of the treatment. Each is defined beside its activity's components.

namespace teethlips {

class TeethManager {
public:
    explicit TeethManager(TeethAndLipsGameManager& game) : _teethAndLipsGameManager(game) {}
    void StartTeethActivity();

private:
    TeethAndLipsGameManager& _teethAndLipsGameManager;
};

class TeethActivityManager : public BaseManager {
public:
    /// `farewell` goes to the debug log when the manager is destroyed.
    explicit TeethActivityManager(teethlips::TeethAndLipsGameManager& game, std::string_view farewell = {})
        : BaseManager(game), farewell_(farewell) {}
    ~TeethActivityManager() override;

protected:
    const TeethTreatmentData& Data() const;
    /// Reports the change of activity and logs `line`.
    static void Announce(std::string_view line);
    /// Shows the hint once the tool has had time to slide in.
    void WaitForHandIndication(std::string id, float seconds = 0.5f);

private:
    std::string_view farewell_;
};

class InjectionManager : public TeethActivityManager {
public:
    using TeethActivityManager::TeethActivityManager;
    void StartActivity() override;
};

/// Started anew for each step of the dirt phase; the controller's `teethDirtActivity` says which.
class DirtyManager : public TeethActivityManager {
public:
    explicit DirtyManager(teethlips::TeethAndLipsGameManager& game)
        : TeethActivityManager(game, "Dirty Manager Destroy") {}
    void StartActivity() override;

private:
    void CheckMultiActivity();
    void LoadSpiderActivity();
    void LoadDustActivity();
    void LoadDirtActivity();
    void LoadBrushActivity();
    void LoadShowerActivity();
    void LoadTissueActivity();
};

/// Starts the next entry of the injury list. It keeps no state of its own, so any instance will do.
class InjuryManager : public TeethActivityManager {
public:
    explicit InjuryManager(teethlips::TeethAndLipsGameManager& game)
        : TeethActivityManager(game, "Injury Manager is Destroyed...") {}
    void StartActivity() override;

private:
    void PlayTeethInjuryActivities(const TeethInjuryData& data);
    void SettingActivities(const TeethInjuryData& data);
};

class PainCheckerManager : public TeethActivityManager {
public:
    explicit PainCheckerManager(teethlips::TeethAndLipsGameManager& game)
        : TeethActivityManager(game, "Pain Checker Manager is destroyed...") {}
    void StartActivity() override;
};

class MarkerManager : public TeethActivityManager {
public:
    explicit MarkerManager(teethlips::TeethAndLipsGameManager& game)
        : TeethActivityManager(game, "Marker Manager is Destroyed...") {}
    void StartActivity() override;
};

class BrokenTeethManager : public TeethActivityManager {
public:
    explicit BrokenTeethManager(teethlips::TeethAndLipsGameManager& game)
        : TeethActivityManager(game, "Broken Teeth Manager is Destroyed...") {}
    void StartActivity() override;
};

class TissueTeethManager : public TeethActivityManager {
public:
    explicit TissueTeethManager(teethlips::TeethAndLipsGameManager& game)
        : TeethActivityManager(game, "Tissue Teeth Manager is Destroyed...") {}
    void StartActivity() override;
};

class GlueManager : public TeethActivityManager {
public:
    explicit GlueManager(teethlips::TeethAndLipsGameManager& game)
        : TeethActivityManager(game, "Teeth GLue Manager is Destroyed...") {}
    void StartActivity() override;
};

class GlueSuckerManager : public TeethActivityManager {
public:
    explicit GlueSuckerManager(teethlips::TeethAndLipsGameManager& game)
        : TeethActivityManager(game, "Teeth GLue Sucker Manager is Destroyed...") {}
    void StartActivity() override;
};

class TeethCleaningManager : public TeethActivityManager {
public:
    explicit TeethCleaningManager(teethlips::TeethAndLipsGameManager& game)
        : TeethActivityManager(game, "Teeth Cleaning Manager is Destroyed...") {}
    void StartActivity() override;
};

class BracesManager : public TeethActivityManager {
public:
    explicit BracesManager(teethlips::TeethAndLipsGameManager& game)
        : TeethActivityManager(game, "Braces Manager is Destroyed...") {}
    void StartActivity() override;
};

class BracesWireManager : public TeethActivityManager {
public:
    explicit BracesWireManager(teethlips::TeethAndLipsGameManager& game)
        : TeethActivityManager(game, "Braces Wire Manager is Destroyed...") {}
    void StartActivity() override;
};

}  // namespace teethlips
