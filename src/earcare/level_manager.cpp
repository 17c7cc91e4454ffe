/*
 * Plays the stored level: the ear and the items are spawned once, then one module at a time. A
 * finished module calls CheckAndLoadNextActivity, which counts it off in FinishModule and reaches
 * PlayActivities, at once or after the Next button and the countdown. PlayActivities spawns the
 * next module or, when the list is used up, celebrates the level. The remote flag is asked again
 * at each of these steps, and it picks both the list and the ending.
 */
#include "earcare/level_manager.h"

#include "earcare/ui_manager.h"
#include "frame/audio/ear_category_audio_manager.h"
#include "frame/levels/level_data.h"
#include "frame/levels/photos.h"
#include "services/analytics/firebase_event_controller.h"
#include "services/remoteconfig/remote_config.h"

namespace TrelvicNew {
namespace {

constexpr int kRemoteLevelCoins = 80;

bool UsesRemoteList() { return RemoteConfig::Flags().levelChangesCheck; }

void DestroyChildren(GameObject& parent) {
    for (GameObject* child : parent.Children()) Destroy(child);
}

}  // namespace

void LevelAsset::SpawnEar(const Template& ear) {
    ClearEar();
    Instantiate(ear, earParent);
}

void LevelAsset::SpawnItems(const std::vector<Template>& items) {
    ClearItems();
    for (const Template& item : items) Instantiate(item, itemsParent);
}

void LevelAsset::SpawnModules(const Template& module) {
    ClearModules();
    Instantiate(module, modulesParent);
}

void LevelAsset::ClearEar() { DestroyChildren(*earParent); }
void LevelAsset::ClearItems() { DestroyChildren(*itemsParent); }
void LevelAsset::ClearModules() { DestroyChildren(*modulesParent); }

void LevelAsset::ClearLevel() {
    ClearEar();
    ClearItems();
    ClearModules();
}

/// The first component of every module. Until it has started, a hand-back can only be the last module's, repeated.
class LevelManager::ModuleStart : public Component {
public:
    void OnStart() override { Instance->_moduleRunning = true; }
};

void LevelManager::OnStart() {
    FirebaseEventController::LevelStarted(LevelData::ShownNumber());
    FirebaseEventController::ActivityStarted(LevelData::ShownNumber(), activityCounter);
    SpawnLevels();
}

void LevelManager::SpawnLevels() {
    const auto& list = UsesRemoteList() ? levelsForRemoteConfig : levels;
    _level = Store::GetInt(LevelData::TrelvicLevelPrefName);
    // A stored number outside the list falls back to the first level: with five levels, both -1
    // and 5 give 0.
    if (_level < 0 || _level >= std::ssize(list)) {
        Log::Warning("There is no ear-care level {}; playing the first", _level);
        _level = 0;
    }
    levelAsset->SpawnEar(list.at(_level).ear);
    levelAsset->SpawnItems(list[_level].items);
    // Taken when the ear and the items are there but no module has been spawned yet.
    ScreenShotManagerNew::instance->TakeScreeShotBefore();
    SpawnModule(list);
}

const std::vector<ModuleData>& LevelManager::ModulesOf(const std::vector<LevelsData>& list) const {
    return list.at(_level).moduleData;
}

void LevelManager::SpawnModule(const std::vector<LevelsData>& list) {
    const Template& module = ModulesOf(list).at(activityCounter).module;
    // The template is wrapped so that ModuleStart goes onto the root ahead of the module's own
    // components.
    levelAsset->SpawnModules([&module](GameObject& root) {
        root.Add<ModuleStart>();
        module(root);
    });
}

void LevelManager::CheckAndLoadNextActivity() {
    // The exchange comes first, so the mark is taken down even when the scene is being left. A
    // second hand-back finds it false and returns; it is set again only when the next module
    // starts.
    if (!std::exchange(_moduleRunning, false) || UiManager::Instance->IsLeaving()) return;
    UsesRemoteList() ? RemoteConfigActivityLoading() : SimpleActivityLoading();
}

void LevelManager::RemoteConfigActivityLoading() {
    if (activityCounter < 0 || activityCounter >= std::ssize(ModulesOf(levelsForRemoteConfig))) return;
    FinishModule(levelsForRemoteConfig);
}

void LevelManager::FinishModule(const std::vector<LevelsData>& list) {
    // Read before the counter moves on, since it belongs to the module just finished.
    const bool checkpoint = ModulesOf(list).at(activityCounter).showAd;
    FirebaseEventController::ActivityCompleted(LevelData::ShownNumber(), activityCounter);
    ++activityCounter;
    if (!checkpoint) return PlayActivities();

    UiManager::Instance->ShowNextButtonForActivities();
    // The counter already points at the next module while the player is waiting, so the callback
    // only has to play it. A checkpoint on the last module works the same way and leads to the
    // celebration.
    UiManager::CallBackForNextActivity = [this] { UiManager::Instance->Start321Loading([this] { PlayActivities(); }); };
}

void LevelManager::PlayActivities() { UsesRemoteList() ? PlayingRemoteConfigActivity() : PlayingSimpleActivity(); }

void LevelManager::PlayingRemoteConfigActivity() {
    if (StartNextModule(levelsForRemoteConfig)) return;
    // Set before the celebration, and only for the remote list.
    CoinManager::CurrentCoins = kRemoteLevelCoins;
    CelebrateLevel();
}

void LevelManager::PlayingSimpleActivity() {
    if (!StartNextModule(levels)) CelebrateLevel();
}

bool LevelManager::StartNextModule(const std::vector<LevelsData>& list) {
    // With three modules, counters 1 and 2 start a module and 3 ends the level. The particles
    // below therefore play only between modules; the last one gets the level's own.
    if (activityCounter >= std::ssize(ModulesOf(list))) return false;
    moduleCompleteParticles.at(Random::Int(0, std::ssize(moduleCompleteParticles)))->Play();
    EarCategoryAudioManager::Instance->LoadAchievement();
    SpawnModule(list);
    FirebaseEventController::ActivityStarted(LevelData::ShownNumber(), activityCounter);
    return true;
}

void LevelManager::CelebrateLevel() {
    Log::Debug("Level Completed");
    FirebaseEventController::LevelCompleted(LevelData::ShownNumber());
    levelCompleteParticles->Play();
    EarCategoryAudioManager::Instance->LoadAchievement();
    UiManager::Instance->OnLevelCompleted();
}

}  // namespace TrelvicNew
