/*
 * Runs the level map: a slot's button or the end of a level picks a slot, and SettingLevelsPref
 * turns that slot's entry into stored or static selections and a scene to load. The current slot
 * and the selections are set before the load starts. With a map present the load waits behind its
 * loading screen; otherwise the scene is loaded at once.
 */
#include "frame/menus/level_map.h"

#include "frame/audio/audio_manager.h"
#include "frame/popups/setting_panel.h"
#include "services/analytics/firebase_event_controller.h"

namespace {

// Slots count from 0 and the reported number from 1, so slot 0 is reported as 1.
void SelectSlot(int slot) {
    LevelData::CurrentLevelNumber = slot;
    FirebaseEventController::LevelSelectionPressed(slot + 1);
}

// Sets the selector and hands the scene back, so a case can do both within the argument of
// PlayLoading, before the load begins.
const char* DecorationSetUp(int selector, const char* scene) {
    NewLevelSelection::SelectedLevel = selector;
    return scene;
}

const char* TeethAndLipsPart(TeethAndLips part) {
    TeethAndLipsSelector::teethAndLips = part;
    return SceneNames::kTeethAndLips;
}

}  // namespace

void NewLevel::SetLevelData(bool isLocked, int levelNumber) {
    lockGameObject->SetActive(isLocked);
    _levelNumber = levelNumber;
    levelNumberText->text = fmt::format("Level {0}", levelNumber + 1);
    _button->interactable = !isLocked;
}

void NewLevel::OnButtonClicked(int index) {
    // A second press during the wait would change the current slot while the first slot's scene is
    // still on its way.
    if (NewLevelSelection::Instance->IsLeaving()) return;
    AudioManager::Click();
    SelectSlot(_levelNumber);
    // The scene comes from `index` but the current slot from `_levelNumber`, so the button has to
    // pass the same number that SetLevelData gave it.
    SettingLevelsPref(LevelData::LevelInfos.at(index));
}

void NewLevel::LoadNextLevel(int index) {
    // After the last slot play starts over: 25 becomes 0.
    if (index > LevelData::kLastSlot) index = 0;
    SelectSlot(index);
    SettingLevelsPref(LevelData::LevelInfos.at(index));
}

// Only the ear-care case stores the level number; the others choose by selector or part, so their
// numbers 20 to 24 are not used here.
void NewLevel::SettingLevelsPref(const LevelInfo& levelData) {
    switch (levelData.sceneName) {
        case LevelNames::TrelvicNew:
            Store::SetInt(LevelData::TrelvicLevelPrefName, levelData.sceneLevelNumber);
            return PlayLoading(SceneNames::kEarCare);
        case LevelNames::NoseCategory:
            return PlayLoading(DecorationSetUp(NewLevelSelection::kFaceDecoration, SceneNames::kNoseTreatment));
        case LevelNames::LegCategory:
            return PlayLoading(DecorationSetUp(NewLevelSelection::kLegLevel, SceneNames::kDecoration));
        case LevelNames::TeethCategory:
            return PlayLoading(TeethAndLipsPart(TeethAndLips::Teeth));
        case LevelNames::BottomLipsCategory:
            return PlayLoading(TeethAndLipsPart(TeethAndLips::BottomLips));
        case LevelNames::UpperLipsCategory:
            return PlayLoading(TeethAndLipsPart(TeethAndLips::UpperLips));
        // No slot in LevelInfos leads to these two, and they load nothing.
        case LevelNames::EarCategory:
        case LevelNames::OldEarCategory:
            return;
    }
}

void NewLevel::PlayLoading(const std::string& sceneName) {
    if (!NewLevelSelection::Instance) return Scenes::Load(sceneName);
    NewLevelSelection::Instance->PlayLoadingScreen([sceneName] { Scenes::Load(sceneName); });
}

void NewLevelSelection::OnCreate() {
    if (!Instance) Instance = this;
}

void NewLevelSelection::OnStart() {
    AudioManager::PlayMusic(music);
    Store::SetInt(LevelData::LevelPrefName, LevelData::kLastSlot);
    const int newest = Store::GetInt(LevelData::LevelPrefName);
    for (int slot = 0; slot < std::ssize(newLevels); ++slot) newLevels[slot]->SetLevelData(slot > newest, slot);
    // With everything open, the player may as well begin at the beginning.
    SnapTo(newLevels.at(newest < LevelData::kLastSlot ? newest : 0)->gameObject());
    Log::Debug("{}", newest);
    newLevels.at(newest)->EnableCurrentUnlock();
    UpdateCoins();
}

void NewLevelSelection::OnPressingOpenSettingButton() { SettingPanel::OpenWithClick(); }

void NewLevelSelection::SnapTo(const GameObject& target) {
    // The target is measured in the scroll view's own space: with an offset of 500 and y = -300,
    // the new offset is 500 + 300 - 200 = 600.
    const float y = scrollRect->gameObject().InverseTransformPoint(target.Position()).y;
    scrollRect->SetOffset(scrollRect->Offset() - y - 200);
}

// `onComplete` is taken by value so that it lives in the coroutine across the wait.
Routine NewLevelSelection::WaitForLoadingScreen(Action<> onComplete) {
    loadingScreen->SetActive(true);
    co_await Seconds(3);
    onComplete();
}

void ScrollEffectOff::OnEnable() {
    CallAfter(1.5f, [this] { gameObject().Get<Animator>()->SetEnabled(false); });
}

void ScrollEffectOff::OnDisable() {
    // A call left pending could switch the animator off too early after a quick re-enable. Turning
    // it back on lets it run again next time.
    CancelCalls();
    gameObject().Get<Animator>()->SetEnabled(true);
}

void ScrollHintOnce::OnUpdate() {
    // Checked on every update, so the hint waits until no popup is in front, then shows once for
    // this component.
    if (shown_ || ClosesOnBack::Front() || NewLevelSelection::Instance->IsLeaving()) return;
    shown_ = true;
    hint->SetActive(true);
}
