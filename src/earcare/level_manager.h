#pragma once

#include <string>
#include <vector>

#include "earcare/module.h"

namespace TrelvicNew {

struct ModuleData {
    Template module;
    /// A checkpoint: the player presses Next after this module.
    bool showAd = false;
};

struct LevelsData {
    std::string earName;
    Template ear;
    /// They stay for the whole level.
    std::vector<Template> items;
    /// In playing order; at least one.
    std::vector<ModuleData> moduleData;
};

/// Spawns the parts of a level, each kind under a parent of its own, which it clears first.
class LevelAsset : public Component {
public:
    Handle<GameObject> earParent, itemsParent, modulesParent;

    void SpawnEar(const Template& ear);
    void SpawnItems(const std::vector<Template>& items);
    void SpawnModules(const Template& module);
    void ClearEar();
    void ClearItems();
    void ClearModules();
    void ClearLevel();
};

/// Runs the modules of the stored level one after the other.
class LevelManager : public OnePerLevel<LevelManager> {
public:
    /// Indexed by the stored "Levels". The remote flag `levelChangesCheck` chooses the second.
    std::vector<LevelsData> levels, levelsForRemoteConfig;
    Handle<LevelAsset> levelAsset;
    /// The index of the module being played.
    int activityCounter = 0;
    std::vector<Handle<ParticleSystem>> moduleCompleteParticles;
    Handle<ParticleSystem> levelCompleteParticles;

    void OnStart() override;
    void SpawnLevels();
    /// The hand-back of a finished module, which may be destroyed by the end of the frame. A repeat is ignored.
    void CheckAndLoadNextActivity();
    /// Goes on to the next module, or to the end of the level.
    void PlayActivities();

private:
    class ModuleStart;

    void RemoteConfigActivityLoading();
    void SimpleActivityLoading() { FinishModule(levels); }
    void PlayingRemoteConfigActivity();
    void PlayingSimpleActivity();

    const std::vector<ModuleData>& ModulesOf(const std::vector<LevelsData>& list) const;
    void SpawnModule(const std::vector<LevelsData>& list);
    void FinishModule(const std::vector<LevelsData>& list);
    bool StartNextModule(const std::vector<LevelsData>& list);
    void CelebrateLevel();

    int _level = 0;
    bool _moduleRunning = false;
};

}  // namespace TrelvicNew
