#pragma once

#include <vector>

#include "engine/engine.h"

namespace TrelvicNew {

/// A tab over a bar of choices. It stands larger while it is open.
class SelectionTab : public Component {
public:
    Handle<GameObject> activeIcon, tickIcon;

    virtual void OnButtonClicked();
    void OnTopSelectionClosed() { ShowOpen(false); }
    void ActivateDoneButton();
    /// The look alone, without the sound.
    void ShowOpen(bool open);

protected:
    SelectionTab(Vec2 openSize, Vec2 closedSize) : _openSize(openSize), _closedSize(closedSize) {}

private:
    Vec2 _openSize, _closedSize;
};

/// One of the choices in a bar, marked while it is the chosen one.
class SelectionOption : public Component {
public:
    Handle<GameObject> active;

    virtual void OnButtonClicked();
    void OnBottomSelectionClosed() { active->SetActive(false); }
};

/// The button on a tab's or an option's object.
Button& ButtonOf(const Component& component);

}  // namespace TrelvicNew
