/*
 * Turns a press on a shape into a stencil on the skin, and Next into the size panel. A press marks
 * the option, records the area in the module and hands TattooItemController a freshly cut stencil
 * together with the shape itself. The index of the option is also the index of the shape, so both
 * lists must be in the same order.
 */
#include "earcare/decoration/tattoo_selection.h"

#include <utility>

#include "earcare/decoration/tattoo_item_controller.h"

namespace TrelvicNew {

void TattooSelection::BindOptions() {
    BindEach(earBottomTattooSelections, &TattooSelection::OnPressingBottomSelection);
    BindEach(neckBottomTattooSelections, &TattooSelection::OnPressingNeckBottomSelection);
}

void TattooSelection::OnPressingBottomSelection(int index) {
    CloseAllEarBottomSelection();
    Choose(earBottomTattooSelections, index);
    HintAtNext();

    TattooController::Instance->tattooType = TattooType::Ear;
    const auto& [sheet, shapes] = tattooData.earTattooAssets;
    TattooItemController::Instance->ShowEarTattoo(StencilShapeCutting(sheet, shapes.at(index)), shapes.at(index));
}

void TattooSelection::OnPressingNeckBottomSelection(int index) {
    CloseAllNeckBottomSelection();
    Choose(neckBottomTattooSelections, index);

    TattooController::Instance->tattooType = TattooType::Neck;
    const auto& [sheet, shapes] = tattooData.neckTattooAssets;
    TattooItemController::Instance->ShowNeckTattoo(StencilShapeCutting(sheet, shapes.at(index)), shapes.at(index));
}

void TattooSelection::OnNextPressed() {
    HideNext();
    SlideOut();
    CallAfter(1, [] { TattooController::Instance->StartSizePanel(); });
}

Sprite TattooSelection::StencilShapeCutting(const Sprite& fullImage, const Sprite& shapeImage) {
    // The cut is made in a copy, so the sheet stays whole for the next shape.
    const TexturePtr stencil = fullImage.GetTexture()->Clone();
    const std::span<Texel> sheet = stencil->Texels();
    const std::span<const Texel> shape = std::as_const(*shapeImage.GetTexture()).Texels();
    if (shape.size() != sheet.size()) throw ContentError(shapeImage.Name() + " is not the size of its stencil");

    for (std::size_t k = 0; k < shape.size(); ++k) {
        // Texels are paired by index, hence the size test above. A shape alpha of 0.8 cuts a hole
        // and 0.79 leaves the sheet as it is; the colour is kept either way.
        if (shape[k].ToColor().a >= 0.8f) sheet[k].a = 0;
    }
    stencil->Apply();
    return Sprite(stencil);
}

}  // namespace TrelvicNew
