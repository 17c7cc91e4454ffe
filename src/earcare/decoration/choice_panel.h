#pragma once

#include <string_view>
#include <vector>

#include "earcare/decoration/selection_buttons.h"

namespace TrelvicNew {

/// What the shape and colour panels share: tabs that each show a page of options, a Next button, slides in and out,
/// and hints for the first use.
class ChoicePanel : public Component {
public:
    using Tabs = std::vector<Handle<SelectionTab>>;
    using Options = std::vector<Handle<SelectionOption>>;

    /// Page i belongs to tab i.
    std::vector<Handle<GameObject>> selections;
    Handle<Button> nextButton;
    /// Hints at the options and at Next.
    Handle<GameObject> selectionIndication, nextButtonIndication;

    /// The buttons do nothing for the first half second.
    void OnStart() override { BindButtons(); }
    /// Past their first use, the hints show all the same a while after the panel shows, and after an option is
    /// chosen, unless what they show has been done by then.
    void OnEnable() override;
    void PlayAnimation() { RestartAll("Start"); }

protected:
    /// `hintKey` is the stored flag that says that the hints have been seen.
    explicit ChoicePanel(std::string_view hintKey) : _hintKey(hintKey) {}

    virtual const Tabs& GetTabs() const = 0;
    virtual void BindOptions() = 0;
    virtual void OnNextPressed() = 0;

    template <class Buttons, class Panel>
    void BindEach(const Buttons& buttons, void (Panel::*pressed)(int)) {
        for (int i = 0; i < std::ssize(buttons); ++i) {
            ButtonOf(*buttons[i]).onClick.Add([this, pressed, i] { (static_cast<Panel*>(this)->*pressed)(i); });
        }
    }
    void OnPressingTopSelection(int index);
    /// Marks the option, and offers Next.
    void Choose(const Options& options, int index);
    static void CloseAll(const Options& options);
    /// The first time ever, moves the hint on to Next.
    void HintAtNext();
    void HideNext();
    void SlideOut();

private:
    Routine BindButtons();
    void CloseAllTopSelection();
    bool OwesHints() const;
    static void RestartAll(std::string_view tweenId);

    std::string_view _hintKey;
    /// Whether an option has been chosen since the panel last showed.
    bool _chosen = false;
};

}  // namespace TrelvicNew
