/*
 * Gives tabs and options their sounds and their open, ticked or marked looks; closing the
 * neighbours is left to the owner of the bar.
 */
#include "earcare/decoration/selection_buttons.h"

#include "frame/audio/audio_manager.h"

namespace TrelvicNew {

void SelectionTab::OnButtonClicked() {
    AudioManager::Play("Top Selection Button");
    ShowOpen(true);
}

void SelectionTab::ActivateDoneButton() {
    AudioManager::Play("Check Mark");
    tickIcon->SetActive(true);
}

void SelectionTab::ShowOpen(bool open) {
    gameObject().SetRectSize(open ? _openSize : _closedSize);
    activeIcon->SetActive(open);
}

void SelectionOption::OnButtonClicked() {
    AudioManager::Play("Bottom Selection Button");
    active->SetActive(true);
}

// The object must carry a `Button`, since the result is dereferenced as it is.
Button& ButtonOf(const Component& component) { return *component.gameObject().Get<Button>(); }

}  // namespace TrelvicNew
