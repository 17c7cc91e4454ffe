/*
 * Brings a tool in as a chain of waits and holds the treatment still between activities. A tool is
 * placed at its start, slid into position, given its hint, and only then fitted with the script
 * that lets the player use it. A checkpoint keeps the rest of the treatment in OnNextButton until
 * Next is pressed.
 */
#include "treatment/framework/treatment_manager.h"

#include "frame/frame.h"
#include "services/analytics/firebase_event_controller.h"

namespace treatment {

Thing TreatmentManager::GetRequiredTool(std::string_view toolName) const {
    const ToolsObjectsData* entry = FindEntry(toolsObjectsData, toolName);
    return entry ? entry->tool : nullptr;
}

Thing TreatmentManager::GetRequiredAnimation(std::string_view toolName) const {
    const ToolsObjectsData* entry = FindEntry(toolsAnimationData, toolName);
    return entry ? entry->tool : nullptr;
}

GameObject& TreatmentManager::operator[](std::string_view toolName) const {
    const Thing tool = GetRequiredTool(toolName);
    // An id that is registered with an empty tool ends here too, so the reference returned is
    // never null.
    if (!tool) throw ContentError(fmt::format("nothing is registered as \"{}\"", toolName));
    return *tool;
}

// The id is taken by value because the routine goes on after the caller's argument is gone.
Routine TreatmentManager::PlayAnimationOrAddScript(std::string id, ToolScriptCategory toolScriptCategory) {
    co_await SlideIn(id);
    CheckAndLoadHandIndication(id);
    Slides().AddRequiredScriptToObject(id, (*this)[id], toolScriptCategory, GetRequiredBoundedDragToolsData(id));
}

Routine TreatmentManager::SlideIn(std::string id) {
    const Tween out = FunctionalityPlayedAndRemoveScripts(id, PositionChecks::StartPosition);
    co_await out;
    const Tween in = FunctionalityPlayedAndRemoveScripts(id, PositionChecks::MovePosition);
    co_await in;
}

Tween TreatmentManager::FunctionalityPlayedAndRemoveScripts(std::string_view id, PositionChecks positionChecks,
                                                            Action<> onComplete) {
    if (positionChecks == PositionChecks::StartPosition) {
        return Slides().SetStartPosition(id, GetRequiredTool(id), std::move(onComplete));
    }
    return Slides().MoveObjectToRequiredPosition(id, GetRequiredTool(id), std::move(onComplete));
}

void TreatmentManager::CheckAndLoadHandIndication(std::string_view id) {
    if (const Thing hint = ToolHint(id)) {
        PlayArrivalSound();
        Show(hint);
    }
}

void TreatmentManager::Checkpoint(std::function<void()> continuation) {
    Show(NextPanel());
    OnNextButton = [this, continuation = std::move(continuation)] {
        // The panel is hidden after the continuation returns, so a continuation that opened
        // another checkpoint directly would have its panel hidden again.
        continuation();
        Hide(NextPanel());
    };
}

void TreatmentManager::BindNextButton() {
    nextButton->onClick.Add(*this, [this] { OnNextButtonPressed(); });
}

void TreatmentManager::Celebrate() {
    PlayParticles();
    PlayJingle();
}

void PlayParticles() { ParticlesManager::Instance->LoadRandomParticles(); }

void ReportActivityStep() {
    int& counter = StaticScript::NoseActivityCounter;
    // With the counter at 4, activity 4 is reported as completed and 5 as started, and 5 stays in
    // the shared counter.
    FirebaseEventController::ActivityCompleted(LevelData::ShownNumber(), counter);
    FirebaseEventController::ActivityStarted(LevelData::ShownNumber(), ++counter);
}

}  // namespace treatment
