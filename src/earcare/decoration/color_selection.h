/*
 * Holds the paints on offer next to the buttons that pick them, and ties the two by position:
 * option i of a bar stands for entry i of the list with that kind of paint. The base panel reaches
 * the tabs and the handlers through the private overrides.
 */
#pragma once

#include "earcare/decoration/choice_panel.h"
#include "earcare/decoration/color_painting.h"
#include "earcare/decoration/tattoo_controller.h"

namespace TrelvicNew {

// One glitter or one pattern; both kinds use the same two fields.
struct GlitterPatternData {
    /// The tint of the spray in the air.
    Color colors;
    // Its texture is what gets sprayed, for a pattern as much as for a glitter.
    Sprite glitter;
};

// One stamp serves all three kinds of paint. Each list needs an entry for every option in its bar,
// because the lookup by `at` throws past the end.
struct ColorOrOtherData {
    GliterOrPatternColors glitterOrPatternColors;
    std::vector<Color> colors;
    std::vector<GlitterPatternData> glitterData, patternData;
};

class TopColorSelection : public SelectionTab {
public:
    static constexpr float UpWidth = 136.19f, UpHeight = 137.2712f, DownWidth = 106.2821f, DownHeight = 107.1257f;
    TopColorSelection() : SelectionTab({UpWidth, UpHeight}, {DownWidth, DownHeight}) {}
};

class BottomColorSelection : public SelectionOption {};

/// The panel on which the player picks a colour, a glitter or a pattern for the area's painter.
class ColorSelection : public ChoicePanel {
public:
    ColorSelection() : ChoicePanel("ColoringIndication") {}

    ColorOrOtherData colorOrOtherData;
    /// In the order of `PaintingType`.
    Tabs topColorSelections;
    Options simpleColorSelections, glitterSelections, patternSelections;

private:
    const Tabs& GetTabs() const override { return topColorSelections; }
    void BindOptions() override;
    void OnNextPressed() override;
    void OnPressingSimpleColorBottomSelection(int index);
    void OnPressingGlitterBottomSelection(int index);
    void OnPressingPatternBottomSelection(int index);
    void CloseAllSimpleColorBottomSelection() { CloseAll(simpleColorSelections); }
    void CloseAllGlitterBottomSelection() { CloseAll(glitterSelections); }
    void CloseAllPatternBottomSelection() { CloseAll(patternSelections); }
    void Fill(ColorPainting& painter, PaintingType type, Color color);
    void Fill(PaintingType type, const GlitterPatternData& paint);
};

}  // namespace TrelvicNew
