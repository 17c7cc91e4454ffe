#pragma once

#include <array>

#include "gameplay/scene_access.h"
#include "gameplay/set_up.h"

namespace gameplay {

/// The buttons of each kind's items from the fourth on; the first child of each is its lock badge.
struct UiButtonClass {
    std::vector<Obj> bindiButtons, noseRingButtons, earTattoButton, neckTattoButton, earRingButton, payalButton,
        legTattoButton;
};

/// The decoration scene's screen: selection panels, button groups, task flags and the ways out.
class UiManager : public LevelEndScreen {
public:
    static constexpr int kEarTattoo = 0, kNeckTattoo = 1;

    static inline Handle<UiManager> instance;
    static inline int tatooSelection = kEarTattoo;
    static inline const Resets resets{tatooSelection};

    UiButtonClass rewardedAdsButton;

    /// Entry 1 is the nose-pin button.
    std::vector<Obj> faceCategoryButtons;
    Obj bindiSelectionPanel, NoseSelectionPanel, machineButton, faceNextButton;
    /// Centre, left, right: where the machine pierces, and where the pins go.
    std::vector<Obj> NoseHolesCollides, NosePinCollides;
    int totalNoseHoles = 0;

    /// Entry 1 is the earring button.
    std::vector<Obj> EarCategoryButtons;
    Obj UiButtons, EarRingSelectionPanel, EarTatoSelectionPanel, NeckTatoSelectionPanel;
    Obj EarMachineButton, EarMachine, earPin, EarTatoObject, NeckTatoObject, NeckTatoMachine;
    Obj nextButtonForEarCategory, taskCompleteNextButtonForEarCategory;

    /// The tattoo button, then the anklet button.
    std::vector<Obj> LegCategoryButtons;
    Obj LegUiButtons, LegTatoSelectionPanel, PayalSelectionPanel, LegTatoObject;
    Obj nextButtonForLegCategory, LevelCompletenextButtonForLegCategory;

    Obj TattoCortorl, ColorControls, SprayObject, SprayMachineObject;
    Obj levelCompleteParticleSystem;
    Obj& rewardCoinsPanel = coinPanel;
    /// The selection panel that is open.
    Obj currentActiveGameObject;

    /// Earring, ear tattoo, neck tattoo.
    std::array<bool, 3> EarTask{};
    /// Bindi, nose pins.
    std::array<bool, 2> FaceTask{};
    /// Anklet, tattoo.
    std::array<bool, 2> LegTask{};

    void OnCreate() override;
    void OnEnable() override { _tempForLegTatooCategory = 0; }

    void OpenBindiSelectionPanel();
    void OpenNoseRingSelectionPanel();
    void OpenEarRingSelectionPanel();
    void OpenEarTatoSelectionPanel();
    void OpenNeckTatoSelectionPanel();
    void OpenLegTatoSelectionPanel();
    void OpenPayalSelectionPanel();
    void CloseBindiSelectionPanel() { SlideOut(bindiSelectionPanel); }
    void CloseNoseRingSelectionPanel() { SlideOut(NoseSelectionPanel); }
    void CloseEarRingSelectionPanel() { SlideOut(EarRingSelectionPanel); }
    void CloseEarTatoSelectionPanel() { SlideOut(EarTatoSelectionPanel); }
    void CloseNeckTatooSelectionPanel() { SlideOut(NeckTatoSelectionPanel); }
    void CloseLegTatoSelectionPanel() { SlideOut(LegTatoSelectionPanel); }
    void ClosePayalSelectionPanel() { SlideOut(PayalSelectionPanel); }
    void OnPressingCrossButton();
    void OpenPanel(Obj panel);
    void ClosePanel(Obj panel) { Hide(panel); }
    /// Where a selection panel waits off the screen, in pixels.
    Vec2 ClosedPlace(Obj panel) const;

    void OffALlButtonsEarCategory(bool on) { LightButtons(EarCategoryButtons, on); }
    void OffAllButtonsFaceCategory(bool on) { LightButtons(faceCategoryButtons, on); }
    void OffAllButtonsLegCategory(bool on) { LightButtons(LegCategoryButtons, on); }
    void StartingCheck(int setUp);
    /// Jewellery needs holes: these keep its button off for as long as the machine's button shows.
    void HoldBackEarrings();
    void HoldBackNosePins();

    void OnNextButtonOfEarCategory();
    void OnPressingNextButtonOfLegCategory();
    void NeckTatoMachineReset();
    void PlayLevelCompleteParticleSystem();

    void OnPressingSettingPanel() { OnSettingPressed(); }
    void OnPressingHomeButton() { OnHomePressed(); }
    void OnPressingClaim2x() { OnClaim2xPressed(); }
    void OnPressingTaskCompleteHomeButton() { Claim(); }
    void OnTaskCompleteOfEarCategory();
    void OnPressingFaceNextButton();
    void OnNextPressed() override;
    void WaitForLoading(Action<> onComplete) { PlayLoading(std::move(onComplete)); }

private:
    void ReportHome() override;
    void OnClaimPressed() override;

    void SlideIn(Obj panel, const std::vector<Obj>& lockable);
    void SlideOut(Obj panel);
    void EndPainting(Obj nextButton, Obj tattoo, bool hasOutline);

    /// The leg tattoo's Next: 0 while it is placed, 1 while it is painted.
    int _tempForLegTatooCategory = 0;
};

/// Of three things that belong to the three tattoos, that of the tattoo being worked; empty in the face set-up.
template <class T>
Handle<T> WorkedTattoo(Handle<T> leg, Handle<T> ear, Handle<T> neck) {
    if (CurrentSetUp() == kLeg) return leg;
    if (CurrentSetUp() != kEar) return {};
    return UiManager::tatooSelection == UiManager::kNeckTattoo ? neck : ear;
}

}  // namespace gameplay
