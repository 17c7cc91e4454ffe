#pragma once

#include "treatment/framework/camera_transition.h"
#include "treatment/framework/tool_slides.h"

namespace treatment {

/// What the controllers of the ear and the nose treatment share: the registries, the way a tool comes in, the
/// checkpoints and the rewards.
class TreatmentManager : public Component {
public:
    Handle<Button> nextButton;
    std::vector<ToolsObjectsData> toolsObjectsData, toolsAnimationData;
    Sprite selectedCottonStick;
    /// Says which target the tissue points to when it is next picked up.
    int counterForTissueIndication = 0;
    int counterForPimpleRemovalIndication = 0;
    int counterForDropper = 0;
    Action<> OnNextButton;

    void OnDisable() override { Tween::KillAll(); }

    /// Empty if there is no such id.
    Thing GetRequiredTool(std::string_view toolName) const;
    Thing GetRequiredAnimation(std::string_view toolName) const;
    /// For what a step cannot do without: a missing id is a content error that names it.
    GameObject& operator[](std::string_view toolName) const;

    /// Slides a tool in, shows its hint and hands it to the player, all in 2 s.
    Routine PlayAnimationOrAddScript(std::string id, ToolScriptCategory toolScriptCategory);
    Tween FunctionalityPlayedAndRemoveScripts(std::string_view id, PositionChecks positionChecks,
                                              Action<> onComplete = {});
    /// Both slides, with no hint and no fitting.
    Routine SlideIn(std::string id);

    /// Shows the Next button, which runs `continuation` once and hides again.
    void Checkpoint(std::function<void()> continuation);
    virtual void OnNextButtonPressed() { OnOnNextButtonEvent(); }

    /// Particles and a jingle.
    void Celebrate();
    virtual void PlayJingle() = 0;
    virtual ToolSlides& Slides() const = 0;

protected:
    void BindNextButton();
    /// What is shown and hidden at a checkpoint.
    virtual GameObject& NextPanel() const = 0;
    /// Empty for a tool that comes in unannounced.
    virtual Thing ToolHint(std::string_view id) const = 0;
    virtual void PlayArrivalSound() = 0;
    virtual const BoundedDragToolsData* GetRequiredBoundedDragToolsData(std::string_view) const { return nullptr; }

private:
    void CheckAndLoadHandIndication(std::string_view id);
    void OnOnNextButtonEvent() { OnNextButton.RunOnce(); }
};

void PlayParticles();
/// Tells analytics that one activity is over and the next has begun. Both treatments count on the nose's counter.
void ReportActivityStep();

}  // namespace treatment
