/*
 * Puts the chosen stencil and tattoo on the ear or the neck, frames the camera on that area and
 * switches its painter on and off. Show has to come first, because it finds the painters and
 * StartPainting uses them unchecked. Show is told its area, while StartPainting takes it from the
 * module's tattooType, so the two must agree.
 */
#include "earcare/decoration/tattoo_item_controller.h"

#include "earcare/decoration/framing.h"

namespace TrelvicNew {

TattooItemController::Area TattooItemController::AreaOf(TattooType type) const {
    if (type == TattooType::Ear) {
        return {earTattooParent, earTattooBase, earTattoo, earTattooMask, earCameraPos, earCameraSize};
    }
    return {neckTattooParent, neckTattooBase, neckTattoo, neckTattooMask, neckCameraPos, neckCameraSize};
}

void TattooItemController::Show(TattooType type, const Sprite& baseLayer, const Sprite& tattoo) {
    TattooController& module = *TattooController::Instance;
    // Choosing a shape opens the area again, even if it was finished before.
    module.IsDone(type) = false;

    const Area area = AreaOf(type);
    area.stencil->sprite = baseLayer;
    area.tattoo->sprite = area.mask->sprite = tattoo;
    area.stencil->gameObject().SetActive(true);
    // The mask stays off until StartPainting.
    area.mask->gameObject().SetActive(false);
    area.parent->SetActive(true);

    const TattooType otherType = type == TattooType::Ear ? TattooType::Neck : TattooType::Ear;
    // A finished tattoo on the other area stays in sight. One that was only tried goes: an ear
    // shape picked and then left for a neck shape is hidden.
    if (!module.IsDone(otherType)) {
        const Area other = AreaOf(otherType);
        other.stencil->gameObject().SetActive(false);
        other.mask->gameObject().SetActive(false);
        other.parent->SetActive(false);
    }

    // The glitter painter is a colour painter too, so the look-up cannot go by the base type alone.
    for (const auto& painter : area.tattoo->gameObject().GetAll<ColorPainting>()) {
        if (auto* glitter = dynamic_cast<GlitterAndTexturePainting*>(painter.get())) {
            glitterAndTexturePainting = glitter;
        } else {
            colorPainting = painter;
        }
    }
    FrameCamera(area.cameraPos, 0.1f, area.cameraSize, 0.1f);
}

void TattooItemController::StartPainting() {
    WorkedArea().mask->gameObject().SetActive(true);
    if (TattooController::Instance->paintingType == PaintingType::Color) {
        colorPainting->SetEnabled(true);
    } else {
        // Glitter and Pattern share this painter.
        glitterAndTexturePainting->SetEnabled(true);
    }
}

// The tests allow a call before a shape has been shown, when there are no painters yet.
void TattooItemController::StopPainting() {
    if (colorPainting) colorPainting->SetEnabled(false);
    if (glitterAndTexturePainting) glitterAndTexturePainting->SetEnabled(false);
}

void TattooItemController::ResetCameraPos() {
    if (colorPainting) colorPainting->firstTimeCheck = false;
    if (glitterAndTexturePainting) glitterAndTexturePainting->firstTimeCheck = false;
    FrameCamera(cameraPosition, 0.5f, cameraSize, 0.5f);
}

}  // namespace TrelvicNew
