/*
 * Leads the player through the ear's portions in order and ends the module after the last. Opening
 * a portion makes it the current one in `EarRingDataController`, rebuilds the bar of designs and
 * sends each design's press there. That controller reports a filled portion back through
 * `EnableTickOfTopSelection`, which shows the button to the next portion or, after the last, the
 * one that ends the module. Its `Instance` must be set before `OnStart` runs here.
 */
#include "earcare/decoration/ear_ring_controller.h"

#include "earcare/level_manager.h"
#include "frame/audio/audio_manager.h"

namespace TrelvicNew {
namespace {

constexpr int kFreeDesigns = 3;
constexpr int kLastPortion = kEarRingPortions - 1;

}  // namespace

void TopEarRingSelection::OnButtonClicked() {
    SelectionTab::OnButtonClicked();
    // Tabs are spawned locked. This unlocks a tab when `OpenPortion` first reaches it, so the
    // player can go back to earlier portions but not skip ahead.
    ButtonOf(*this).interactable = true;
    CloseEarRingSelection();
}

void BottomEarRingSelection::OnButtonClicked() {
    SelectionOption::OnButtonClicked();
    CloseEarRingSelection();
}

void EarRingController::OnCreate() {
    if (!Instance) Instance = *this;
}

void EarRingController::OnStart() {
    EarRingDataController::Instance->StartActivity();
    AuthoredTween::Restart(selection, "Start");
    SpawnTopSelectionButton();
    // Needs the tabs spawned above, since it looks its tab up by index.
    OpenPortion(0);
    nextButton->onClick.Add([this] { OnNextPressed(); });
    nextButtonForSelection->onClick.Add([this] { OnNextForSelectionPressed(); });
}

void EarRingController::SpawnTopSelectionButton() {
    ClearBottomSelection(*topSelectionParent);
    for (int i = 0; i < std::ssize(earRingItemsData.earRingData); ++i) {
        GameObject& object = Instantiate(topSelectionTemplate, topSelectionParent);
        object.Get<Image>()->sprite = earRingItemsData.earRingData[i].topImage;

        auto& tab = *object.Get<TopEarRingSelection>();
        _topEarRingSelections.push_back(tab);
        tab.CloseEarRingSelection = [this, &tab] { CloseAllTopSelectionIcons(tab); };
        ButtonOf(tab).onClick.Add([this, i] { SpawnBottomSelectionButton(i); });
        ButtonOf(tab).interactable = false;
    }
}

void EarRingController::SpawnBottomSelectionButton(int index) {
    // The design buttons carry only a sprite and place it on whichever portion is current, so the
    // portion has to change together with the bar.
    EarRingDataController::Instance->SetEarRingPortionEnum(index);
    // The old designs are forgotten as they are destroyed, or the unmarking would go through a bar
    // that is gone.
    _bottomEarRingSelections.clear();
    ClearBottomSelection(*bottomSelectionParent);

    const EarRingData& portion = earRingItemsData.earRingData.at(index);
    for (int i = 0; i < std::ssize(portion.bottomImage); ++i) {
        auto& design = *Instantiate(bottomSelectionTemplate, bottomSelectionParent).Get<BottomEarRingSelection>();
        _bottomEarRingSelections.push_back(design);
        SettingBottomSelectionEconomy(index, i, design);
        design.SetSelectionIcon(portion.selectionIcon.at(i));
        design.CloseEarRingSelection = [this, &design] { CloseAllBottomSelectionActiveIcons(design); };
        ButtonOf(design).onClick.Add(
            [sprite = portion.bottomImage[i]] { EarRingDataController::Instance->SpawnPortionEarRing(sprite); });
    }
}

// The first three designs of a bar are free, and the rest take turns between coins and a reward.
// With `_counter` at 0, design 3 costs 160 coins and sets it to 1, design 4 takes a reward and
// sets it back to 0, and design 5 costs coins again.
void EarRingController::SettingBottomSelectionEconomy(int index, int i, BottomEarRingSelection& design) {
    EarRingRewardItemCheck& lock = *design.earRingRewardItemCheck;
    if (i < kFreeDesigns) {
        lock.economyType = EconomyType::None;
    } else if (_counter == 0) {
        lock.economyType = EconomyType::Coins;
        lock.coinText->text = "160";
        // Built from portion and design, as in "Portion1Item3" for the fourth design of the second
        // portion, so that no two designs share a name.
        lock.prefName = fmt::format("Portion{0}Item{1}", index, i);
        ++_counter;
    } else {
        lock.economyType = EconomyType::Reward;
        _counter = 0;
    }
    lock.gameObject().SetActive(true);
}

void EarRingController::CloseAllTopSelectionIcons(const TopEarRingSelection& kept) {
    for (const auto& tab : _topEarRingSelections) {
        if (tab.get() != &kept) tab->OnTopSelectionClosed();
    }
}

void EarRingController::CloseAllBottomSelectionActiveIcons(const BottomEarRingSelection& kept) {
    for (const auto& design : _bottomEarRingSelections) {
        if (design.get() != &kept) design->OnBottomSelectionClosed();
    }
}

void EarRingController::ClearBottomSelection(GameObject& parent) {
    for (GameObject* child : parent.Children()) Destroy(child);
}

// Does both halves of a press: calling the tab's handler does not set off the button's `onClick`,
// so the bar has to be built here.
void EarRingController::OpenPortion(int index) {
    _topEarRingSelections.at(index)->OnButtonClicked();
    SpawnBottomSelectionButton(index);
}

// With four portions, indexes 0 to 2 bring up the button to the next portion, and 3 the one that
// ends the module.
void EarRingController::EnableTickOfTopSelection(int index) {
    _currentSelection = index;
    (index == kLastPortion ? nextButton : nextButtonForSelection)->gameObject().SetActive(true);
    _topEarRingSelections.at(index)->ActivateDoneButton();
}

void EarRingController::OnNextForSelectionPressed() {
    AudioManager::Click();
    nextButtonForSelection->gameObject().SetActive(false);
    if (_currentSelection < kLastPortion) OpenPortion(_currentSelection + 1);
}

void EarRingController::OnNextPressed() {
    AudioManager::Click();
    nextButton->gameObject().SetActive(false);
    AuthoredTween::Restart(selection, "End");
    // A portion that was opened again still shows its markers, and they would be in the photo.
    EarRingDataController::Instance->CloseAllIndication();
    EarRingDataController::Instance->ResetCamera();
    WaitForLoadingNextActivity();
}

Routine EarRingController::WaitForLoadingNextActivity() {
    // Outlasts the one-second glide that `ResetCamera` has just begun.
    co_await Seconds(1.1f);
    LevelManager::Instance->CheckAndLoadNextActivity();
}

}  // namespace TrelvicNew
