/*
 * Switches pages of options by tab, offers Next once an option is chosen, and times the hints.
 * OnEnable and Choose share one delayed call under kReminder, so each new wait replaces the last,
 * and SlideOut cancels it. Subclasses supply the tabs, the options and what Next does.
 */
#include "earcare/decoration/choice_panel.h"

#include "earcare/tools/tool.h"
#include "services/remoteconfig/remote_config.h"

namespace TrelvicNew {
namespace {

constexpr std::string_view kReminder = "reminder";

}  // namespace

void ChoicePanel::OnEnable() {
    _chosen = false;
    CancelCalls(kReminder);
    CallAfter(
        kHintAgainAfter, [this] { selectionIndication->SetActive(IsLive() && !_chosen); }, kReminder);
}

Routine ChoicePanel::BindButtons() {
    co_await Seconds(0.5f);
    BindEach(GetTabs(), &ChoicePanel::OnPressingTopSelection);
    BindOptions();
    nextButton->onClick.Add([this] { OnNextPressed(); });
    if (OwesHints()) selectionIndication->SetActive(true);
}

void ChoicePanel::OnPressingTopSelection(int index) {
    // Closes the pressed tab's page too, so one page is open afterwards whichever was open before.
    // Each tab needs a page, or `at` throws.
    CloseAllTopSelection();
    selections.at(index)->SetActive(true);
    GetTabs().at(index)->OnButtonClicked();
}

void ChoicePanel::CloseAllTopSelection() {
    for (const auto& page : selections) page->SetActive(false);
    for (const auto& tab : GetTabs()) tab->OnTopSelectionClosed();
}

// Leaves the marks on other options alone; CloseAll clears those. The new reminder checks Next
// when it fires, as HideNext does not cancel it.
void ChoicePanel::Choose(const Options& options, int index) {
    options.at(index)->OnButtonClicked();
    selectionIndication->SetActive(false);
    nextButton->gameObject().SetActive(true);
    _chosen = true;
    CancelCalls(kReminder);
    CallAfter(
        kHintAgainAfter,
        [this] {
            if (IsLive() && nextButton->gameObject().IsActiveSelf()) nextButtonIndication->SetActive(true);
        },
        kReminder);
}

void ChoicePanel::CloseAll(const Options& options) {
    for (const auto& option : options) option->OnBottomSelectionClosed();
}

void ChoicePanel::HintAtNext() {
    if (!OwesHints()) return;
    // Stored as soon as the hint shows, so OwesHints is false from here on, whether or not Next
    // gets pressed.
    Store::SetInt(_hintKey, 1);
    nextButtonIndication->SetActive(true);
}

void ChoicePanel::HideNext() {
    nextButton->gameObject().SetActive(false);
    nextButtonIndication->SetActive(false);
}

void ChoicePanel::SlideOut() {
    // Its glove would slide out with the bar, as a drag that nothing takes.
    nextButtonIndication->SetActive(false);
    CancelCalls(kReminder);
    RestartAll("End");
}

bool ChoicePanel::OwesHints() const { return RemoteConfig::Flags().levelChangesCheck && Store::GetInt(_hintKey) == 0; }

void ChoicePanel::RestartAll(std::string_view tweenId) {
    for (const auto& tween : FindComponents<AuthoredTween>()) {
        if (tween->id == tweenId && !tween->IsDoomed()) tween->Restart();
    }
}

}  // namespace TrelvicNew
