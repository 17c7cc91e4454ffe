/*
 * Turns drags into mask strokes and ends a tool's activity once enough markers have been touched.
 * A press stores the grip offset, drags move the tool and feed nozzle positions to the present
 * stroke, and a release lets go of that stroke, so the next drag starts a new one. Apart from the
 * drawing, the trigger counts markers, while the soap and shower controllers choose how strokes
 * mask their layers.
 */
#include "earcare/tools/cover.h"

namespace TrelvicNew {

void StrokeController::OnPress() {
    if (!TakesTouches()) return;
    SetHeld(true);
    ForgetReminder();
    if (createLine) return;
    indication->SetActive(false);
    // Keeps the gap between tool and pointer, so the tool does not jump: a tool at x 3 with the
    // pointer at 2 gives 1, and a pointer at 5 then puts the tool at 6.
    _offset = gameObject().Position() - Input::PointerInWorld();
}

void StrokeController::OnDrag() {
    if (!TakesTouches() || createLine) return;
    gameObject().SetPosition(_offset + Input::PointerInWorld());
    if (!_lineRenderer) InitLine();
    DrawLine();
}

void StrokeController::OnRelease() {
    if (!TakesTouches()) return;
    ToolController::OnRelease();
    ResetLine();
}

void StrokeController::InitLine() { _lineRenderer = Instantiate(line, lineParent).Get<Stroke>(); }

void StrokeController::DrawLine() {
    const Vec3 nozzle = startingPoint->Position();
    if (Distance(_lastPos, nozzle) <= threshold) return;
    _lastPos = nozzle;
    UpdateLine();
}

void StrokeController::EraseLines() {
    for (GameObject* stroke : lineParent->Children()) Destroy(stroke);
}

void MarkerTrigger::OnTriggerEnter(Collider& other) {
    const auto tool = gameObject().GetInParents<ToolController>();
    // A tool that sweeps over the rest as it flies out must not count them towards the next area.
    if (other.gameObject().tag != toolTag || !tool->isDragEnable) return;
    // A disabled collider is not counted twice, and Uncovered() takes it as done.
    other.SetEnabled(false);
    // Equality holds at a single count: with 40 markers and 5 spare, the 35th touch ends the
    // activity. There must be more markers than spares.
    if (++_counter != Markers().ChildCount() - _spare) return;
    OnCovered();
    tool->EndActivity();
}

std::vector<Vec2> MarkerTrigger::Uncovered() const {
    std::vector<Vec2> left;
    for (const GameObject* marker : Markers().Children()) {
        const Handle<Collider> collider = marker->Get<Collider>();
        if (collider && collider->IsEnabled()) left.push_back(marker->Position().xy());
    }
    return left;
}

void ShowLayer(SpriteRenderer& layer, MaskInteraction masking) {
    layer.gameObject().SetActive(true);
    layer.maskInteraction = masking;
}

void SoapController::OpenTargets() {
    soapTrigger->colliderParents->SetActive(true);
    ShowLayer(*SoapData::Instance->soapLayer, MaskInteraction::VisibleInsideMask);
}

void SoapController::OnGone() {
    soapTrigger->colliderParents->SetActive(false);
    // Without masking the lather fills the missed patches too, and no longer depends on the
    // strokes erased next.
    ShowLayer(*SoapData::Instance->soapLayer, MaskInteraction::None);
    EraseLines();
}

void ShowerController::OpenTargets() {
    showerTrigger->colliderParents->SetActive(true);
    ShowLayer(*ShowerData::Instance->soapLayer, MaskInteraction::VisibleOutsideMask);
    ShowerData::Instance->dirtLayer->maskInteraction = MaskInteraction::VisibleOutsideMask;
}

void ShowerController::SetHeld(bool held) {
    SetPlaying(EarCategoryAudioManager::Instance->shower, held);
    held ? particles->Play() : particles->Stop();
}

void ShowerController::OnGone() {
    showerTrigger->colliderParents->SetActive(false);
    // Hiding both layers whole also removes the patches under the markers that were missed.
    for (const auto& layer : {ShowerData::Instance->soapLayer, ShowerData::Instance->dirtLayer}) {
        layer->maskInteraction = MaskInteraction::None;
        layer->gameObject().SetActive(false);
    }
    EraseLines();
}

}  // namespace TrelvicNew
