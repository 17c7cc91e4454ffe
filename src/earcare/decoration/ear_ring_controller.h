#pragma once

#include <vector>

#include "earcare/decoration/ear_ring_data_controller.h"
#include "earcare/decoration/selection_buttons.h"
#include "frame/economy/item_lock.h"

namespace TrelvicNew {

/// A portion's tab. It can be pressed from the time it is first opened.
class TopEarRingSelection : public SelectionTab {
public:
    static constexpr float UpWidth = 138.4254f, UpHeight = 139.52f, DownWidth = 109.253f, DownHeight = 110.1201f;
    TopEarRingSelection() : SelectionTab({UpWidth, UpHeight}, {DownWidth, DownHeight}) {}

    /// Closes the other tabs.
    Action<> CloseEarRingSelection;

    void OnButtonClicked() override;
};

/// A design's button.
class BottomEarRingSelection : public SelectionOption {
public:
    Handle<Image> icon;
    Handle<EarRingRewardItemCheck> earRingRewardItemCheck;
    /// Unmarks the other designs.
    Action<> CloseEarRingSelection;

    void OnButtonClicked() override;
    void SetSelectionIcon(Sprite sprite) { icon->sprite = std::move(sprite); }
};

/// The earring module's panel: a tab for each portion of the ear, and a bar of the open portion's designs.
class EarRingController : public Component {
public:
    static inline Handle<EarRingController> Instance;

    Ear earType = Ear::Female;
    EarRingItemsData earRingItemsData;
    Handle<GameObject> topSelectionParent, bottomSelectionParent;
    Template topSelectionTemplate, bottomSelectionTemplate;
    /// The panel, with its "Start" and "End" slides.
    Handle<GameObject> selection;
    /// The first ends the module, the second opens the next portion.
    Handle<Button> nextButton, nextButtonForSelection;

    void OnCreate() override;
    void OnStart() override;
    void EnableTickOfTopSelection(int index);
    void EnableNextButton() { nextButton->gameObject().SetActive(true); }

private:
    void SpawnTopSelectionButton();
    void SpawnBottomSelectionButton(int index);
    void SettingBottomSelectionEconomy(int index, int i, BottomEarRingSelection& design);
    void CloseAllTopSelectionIcons(const TopEarRingSelection& kept);
    void CloseAllBottomSelectionActiveIcons(const BottomEarRingSelection& kept);
    static void ClearBottomSelection(GameObject& parent);
    void OpenPortion(int index);
    void OnNextForSelectionPressed();
    void OnNextPressed();
    Routine WaitForLoadingNextActivity();

    std::vector<Handle<TopEarRingSelection>> _topEarRingSelections;
    std::vector<Handle<BottomEarRingSelection>> _bottomEarRingSelections;
    /// Makes every other one of the designs that are not free cost coins. It runs on from bar to bar.
    int _counter = 0;
    /// The portion ticked last.
    int _currentSelection = 0;
};

}  // namespace TrelvicNew
