/*
 * Turns a press on one of three bars of options into paint for one of two painters, then starts
 * the painting. A press unmarks its own bar, marks the option and hands over the data entry of the
 * same index. The painter's settings and `paintingType` are overwritten at each press, so the last
 * choice counts. Plain colours go to `colorPainting`, glitters and patterns to
 * `glitterAndTexturePainting`.
 */
#include "earcare/decoration/color_selection.h"

#include "earcare/decoration/tattoo_item_controller.h"

namespace TrelvicNew {

void ColorSelection::BindOptions() {
    BindEach(simpleColorSelections, &ColorSelection::OnPressingSimpleColorBottomSelection);
    BindEach(glitterSelections, &ColorSelection::OnPressingGlitterBottomSelection);
    BindEach(patternSelections, &ColorSelection::OnPressingPatternBottomSelection);
}

void ColorSelection::OnPressingSimpleColorBottomSelection(int index) {
    CloseAllSimpleColorBottomSelection();
    Choose(simpleColorSelections, index);
    HintAtNext();
    Fill(*TattooItemController::Instance->colorPainting, PaintingType::Color, colorOrOtherData.colors.at(index));
}

void ColorSelection::OnPressingGlitterBottomSelection(int index) {
    CloseAllGlitterBottomSelection();
    Choose(glitterSelections, index);
    Fill(PaintingType::Glitter, colorOrOtherData.glitterData.at(index));
}

void ColorSelection::OnPressingPatternBottomSelection(int index) {
    CloseAllPatternBottomSelection();
    Choose(patternSelections, index);
    Fill(PaintingType::Pattern, colorOrOtherData.patternData.at(index));
}

// The stamp's size and pixels are handed over together, since the flat list of pixels cannot be
// read without its dimensions.
void ColorSelection::Fill(ColorPainting& painter, PaintingType type, Color color) {
    TattooController::Instance->paintingType = type;
    const GliterOrPatternColors& stamp = colorOrOtherData.glitterOrPatternColors;
    painter.selectedColor = color;
    painter.dummyWidth = stamp.dummyTexture->Width();
    painter.dummyHeight = stamp.dummyTexture->Height();
    painter.dummyPixels = stamp.dummyTexturePixel.pixels;
}

// Sets the texture, which only this painter has, and leaves the rest to the other overload through
// the base class.
void ColorSelection::Fill(PaintingType type, const GlitterPatternData& paint) {
    GlitterAndTexturePainting& painter = *TattooItemController::Instance->glitterAndTexturePainting;
    painter.glitterOrPatternTexture = paint.glitter.GetTexture();
    Fill(painter, type, paint.colors);
}

void ColorSelection::OnNextPressed() {
    SlideOut();
    TattooController::Instance->tattooLoading->SetActive(true);
    // Painting starts once the panel has had a second to slide out.
    CallAfter(1, [this] {
        HideNext();
        TattooItemController::Instance->StartPainting();
    });
}

}  // namespace TrelvicNew
