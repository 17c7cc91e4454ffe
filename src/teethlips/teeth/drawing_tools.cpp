/*
 * Runs three steps in which a dragged tool draws over the teeth: glue is laid, the spare glue is
 * sucked off, and the teeth are cleaned. While a step runs, a mask mode decides how much of its
 * layer shows. The tool collects a set of points along the way, and the enter method that ends the
 * step sends the tool out, settles the layer for good and moves on to the next step.
 */
#include "teethlips/teeth/drawing_tools.h"

#include "teethlips/teeth/teeth_steps.h"

namespace teethlips {
namespace {

// VisibleInsideMask draws the layer only where a mask covers it, VisibleOutsideMask only where
// none does, and None draws it whole.
void Mask(Handle<GameObject> layer, MaskInteraction interaction) {
    AddScript<SpriteRenderer>(layer).maskInteraction = interaction;
}

template <class Drag, class PointHandler>
void BringIn(Handle<GameObject> tool, std::string_view tweenId, Handle<GameObject> points) {
    Restart(tool, tweenId);
    Drag& drag = ArmTarget<Drag>(tool);
    drag.SetEnabled(true);
    WaitForHandIndication(Game(), std::string(drag.hint));
    // The glue and its sucker share one set of points. Collecting a point destroys its handler and
    // disables its collider, so both are renewed for each tool.
    for (GameObject* point : points->Children()) {
        point->Add<PointHandler>();
        EnableBox(point);
    }
}

/// The tool leaves, and its trails go.
void SendOut(Handle<GameObject> tool, std::string_view tweenId) {
    // The sound and the trails are reached through the drag, so it must be destroyed after them.
    // The sound is stopped here because a destroyed drag gets no release.
    TeethDrawingDrag& drag = *tool->Get<TeethDrawingDrag>();
    StopSound(drag.heldSound);
    for (GameObject* trail : drag.lineParent->Children()) Destroy(trail);
    Destroy(drag);
    DestroyScript<BoxCollider>(tool);
    Restart(tool, tweenId);
}

void ShowSuction(GameObject& sucker, bool shown) { sucker.Child(2).SetActive(shown); }

}  // namespace

void GlueManager::StartActivity() {
    Announce("Teeth GLue Activity is Started...");
    const TeethGlueData& data = Data().teethGlueData;
    data.activityParent->SetActive(true);
    BringIn<TeethGlueDrag, TeethGlueTrigger>(data.tool, "Glue Tool Come In", data.collisionObjects);
    Mask(data.teethGlue, MaskInteraction::VisibleInsideMask);
}

void TeethGlueTrigger::OnGlueToolEnter(GameObject&, GameObject&) {
    const TeethGlueData& data = TeethData().teethGlueData;
    SendOut(data.tool, "Glue Tool Come Out");
    // The trails went with the tool, so the glue must now show without a mask.
    Mask(data.teethGlue, MaskInteraction::None);
    Hub::OnTeethGlueSuckerEvent();
}

void GlueSuckerManager::StartActivity() {
    Announce("Teeth GLue Sucker Activity is Started...");
    const TeethGlueData& data = Data().teethGlueData;
    data.activityParent->SetActive(true);
    BringIn<TeethGlueSuckerDrag, TeethGlueSuckerTrigger>(data.glueSuckerTool, "Glue Sucker Come In",
                                                         data.collisionObjects);
    // The reverse of laying the glue: it starts whole and vanishes where the mask covers it.
    Mask(data.teethGlue, MaskInteraction::VisibleOutsideMask);
}

void TeethGlueSuckerTrigger::OnGlueSuckerToolEnter(GameObject&, GameObject& otherObject) {
    const TeethGlueData& data = TeethData().teethGlueData;
    // The object that touched the point sits two levels below the sucker. The suction is hidden
    // before SendOut destroys the drag, whose release would otherwise do it.
    ShowSuction(*otherObject.Parent()->Parent(), false);
    SendOut(data.glueSuckerTool, "Glue Sucker Come Out");
    // The layer is switched off entirely, since glue missed between the points would otherwise
    // remain.
    data.teethGlue->SetActive(false);
    Game().AwaitNextButton(Hub::OnTeethCLeaningEvent);
}

void TeethCleaningManager::StartActivity() {
    Announce("Teeth Cleaning Activity is Started...");
    const TeethCleaningData& data = Data().teethCleaningData;
    data.activityParent->SetActive(true);
    BringIn<TeethCleanerStickDrag, TeethCleaningTrigger>(data.teethCleaningTool, "Cleaner Stick Come In",
                                                         data.collisionObjects);
    Mask(data.teethCleanLayer, MaskInteraction::VisibleInsideMask);
}

void TeethCleaningTrigger::OnTeethCleanerToolEnter(GameObject&, GameObject&) {
    const TeethCleaningData& data = TeethData().teethCleaningData;
    SendOut(data.teethCleaningTool, "Cleaner Stick Come Out");
    Mask(data.teethCleanLayer, MaskInteraction::None);
    Hub::OnTeethBracesEvent();
}

// Returns true only for the point that completes the set. With three children under
// completeCheckGO the calls give false, false, true, and the count goes back to zero for the next
// tool.
bool PointCollector::Collect(Collider& point, Component& handler) {
    // The sucker's start enables the glue's last point again while its spent handler is still there.
    if (handler.IsDoomed()) return false;
    Destroy(handler);
    point.SetEnabled(false);
    if (++triggeredObjs < completeCheckGO->ChildCount()) return false;
    triggeredObjs = 0;
    return true;
}

void TeethDrawingDrag::OnStart() {
    BL = Bl->LocalPosition();
    TR = Tr->LocalPosition();
    create_line = false;
}

void TeethDrawingDrag::OnPress() {
    if (LoadingCheck::isLoadingOpem) return;
    HideHint(hint);
    PlaySound(heldSound);
    // The position is taken before Grab, while the tool is still where it lay.
    old_pos = gameObject().LocalPosition();
    Grab();
}

void TeethDrawingDrag::OnRelease() {
    StopSound(heldSound);
    PutBack();
}

void TeethGlueSuckerDrag::OnPress() {
    // The same check as in the base press, so the suction does not show for a press that is
    // refused.
    if (!LoadingCheck::isLoadingOpem) ShowSuction(gameObject(), true);
    TeethDrawingDrag::OnPress();
}

void TeethGlueSuckerDrag::OnRelease() {
    ShowSuction(gameObject(), false);
    TeethDrawingDrag::OnRelease();
}

void TeethCleanerStickDrag::OnDrag() {
    // Loading can open in the middle of a hold, after the press was accepted, so the drag checks
    // again.
    if (!LoadingCheck::isLoadingOpem) TeethDrawingDrag::OnDrag();
}

void TeethCleanerStickDrag::OnRelease() {
    if (!LoadingCheck::isLoadingOpem) TeethDrawingDrag::OnRelease();
}

}  // namespace teethlips
