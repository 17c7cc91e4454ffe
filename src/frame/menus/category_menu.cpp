/*
 * Turns presses on the category menu into scene loads, through a table that is searched by the
 * button object's name. An entry first sets the statics that pick a level or part, then loads its
 * scene; one with an unlock key needs a stored 1 or goes through an offer first. The Back key and
 * the exit panel are handled here too, with `_currentPanel` telling whether that panel counts as
 * open.
 */
#include "frame/menus/category_menu.h"

#include <array>
#include <optional>

#include "frame/audio/audio_manager.h"
#include "frame/economy/skin_shop.h"
#include "frame/menus/level_map.h"
#include "frame/menus/loading.h"
#include "frame/popups/setting_panel.h"
#include "frame/popups/warning_panel.h"

namespace {

constexpr const char *kTeethKey = "Teeth_Selection", *kUpperLipsKey = "Up_Lips_Selection",
                     *kBottomLipsKey = "Bottom_Lips_Selection";
constexpr float kOffScreenX = 5.7f, kSlideSeconds = 0.25f;

struct Entry {
    std::string_view button;
    const char* scene;
    std::optional<int> decoration = {};
    std::optional<TeethAndLips> part = {};
    /// If set, the entry takes one rewarded ad before it opens.
    const char* unlockKey = nullptr;

    // The selections are written before the load, so that they are in place when the scene starts.
    // An entry without one leaves the earlier value as it was.
    void Open() const {
        if (decoration) NewLevelSelection::SelectedLevel = *decoration;
        if (part) TeethAndLipsSelector::teethAndLips = *part;
        loading::LoadThrough(scene);
    }
};

constexpr std::array<Entry, 6> kEntries{{
    {"Ear Button", SceneNames::kEarTreatment},
    {"Face button", SceneNames::kNoseTreatment},
    {"Legs Button", SceneNames::kDecoration, NewLevelSelection::kLegLevel},
    {"Teeth Button", SceneNames::kTeethAndLips, {}, TeethAndLips::Teeth},
    {"Up Lips", SceneNames::kTeethAndLips, {}, TeethAndLips::UpperLips, kUpperLipsKey},
    {"Bottom Lips", SceneNames::kTeethAndLips, {}, TeethAndLips::BottomLips, kBottomLipsKey},
}};

// Only ever hides a badge, and accepts a menu that has none. It runs when the menu is enabled, so
// an unlock shows at the next enabling.
void HideIfUnlocked(Handle<GameObject> badge, const char* key) {
    if (badge && Store::GetInt(key) == 1) badge->SetActive(false);
}

}  // namespace

void LevelSelection::OnEnable() {
    HideIfUnlocked(teethRewardIcon, kTeethKey);
    HideIfUnlocked(bottomLipsRewardIcon, kBottomLipsKey);
    HideIfUnlocked(upLipsRewardIcon, kUpperLipsKey);
}

void LevelSelection::OnUpdate() {
    // A popup in front takes the press, the exit panel among them; only with none open does Back offer to quit.
    if (Input::KeyWentDown(Key::Back) && !ClosesOnBack::TakeBack()) OpenExitPanel();
}

void LevelSelection::OnPressingSelectionButton(const Button& button) {
    // The match is exact, capitals included: renaming a button's object without its table entry
    // makes the press do nothing.
    const auto entry = std::ranges::find(kEntries, button.gameObject().name, &Entry::button);
    if (entry == kEntries.end()) return;
    AudioManager::Click();
    if (!entry->unlockKey || Store::GetInt(entry->unlockKey) == 1) return entry->Open();
    // Capturing the iterator is enough, because the table is static and outlives the offer. The
    // unlock is stored before the scene opens, so the next press opens it directly.
    WarningPanel::Offer([entry] {
        Store::SetInt(entry->unlockKey, 1);
        entry->Open();
    });
}

bool LevelSelection::IsExitPanelOpen() const { return static_cast<bool>(_currentPanel); }

void LevelSelection::OpenExitPanel() {
    AudioManager::Click();
    _currentPanel = escapePanel->SetActive(true);
    // It may still be on its way out, at the end of which it would hide.
    Tween::Kill(escapePanel);
    // This must follow the kill, which would otherwise stop the new slide as well.
    Tween::MoveX(escapePanel, 0, kSlideSeconds);
}

void LevelSelection::CloseExitPanel() {
    AudioManager::Click();
    // Cleared before the slide, so IsExitPanelOpen is already false while the panel is still
    // visible; the object is deactivated only when the slide ends.
    _currentPanel = nullptr;
    Tween::MoveX(escapePanel, kOffScreenX, kSlideSeconds).OnComplete([this] { escapePanel->SetActive(false); });
}

void LevelSelection::OnpressingYesButton() {
    AudioManager::Click();
    _currentPanel = nullptr;
    Application::Quit();
}

void LevelSelection::OnPressingOpenSettingButton() { SettingPanel::OpenWithClick(); }

void LevelSelection::OnPressingShopButton() {
    AudioManager::Click();
    InventoryManager::instance->shopPanel->SetActive(true);
}
