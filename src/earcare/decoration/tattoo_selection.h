#pragma once

#include "earcare/decoration/choice_panel.h"
#include "earcare/decoration/tattoo_controller.h"

namespace TrelvicNew {

/// One area's stencil sheet and shapes, whose textures are all of one size.
struct TattooAssets {
    Sprite baseWhiteLayer;
    std::vector<Sprite> tattooLayer;
};
using EarTattooAssets = TattooAssets;
using NeckTattooAssets = TattooAssets;

struct TattooData {
    EarTattooAssets earTattooAssets;
    NeckTattooAssets neckTattooAssets;
};

class TopTattooSelection : public SelectionTab {
public:
    static constexpr float UpWidth = 126, UpHeight = 127, DownWidth = 104, DownHeight = 105;
    TopTattooSelection() : SelectionTab({UpWidth, UpHeight}, {DownWidth, DownHeight}) {}
};

class BottomTattooSelection : public SelectionOption {};

/// The panel on which the player picks an area and a shape.
class TattooSelection : public ChoicePanel {
public:
    TattooSelection() : ChoicePanel("TattooIndication") {}

    TattooData tattooData;
    /// The ear's, then the neck's.
    Tabs topTattooSelections;
    Options earBottomTattooSelections, neckBottomTattooSelections;

    SelectionTab& TabOf(TattooType area) const { return *topTattooSelections.at(static_cast<int>(area)); }
    void EnableFirstSelection() { OnPressingTopSelection(0); }
    void EnableSecondSelection() { OnPressingTopSelection(1); }

    /// A copy of the sheet, clear wherever the shape is at least 0.8 opaque.
    static Sprite StencilShapeCutting(const Sprite& fullImage, const Sprite& shapeImage);

private:
    const Tabs& GetTabs() const override { return topTattooSelections; }
    void BindOptions() override;
    void OnNextPressed() override;
    void OnPressingBottomSelection(int index);
    void OnPressingNeckBottomSelection(int index);
    void CloseAllEarBottomSelection() { CloseAll(earBottomTattooSelections); }
    void CloseAllNeckBottomSelection() { CloseAll(neckBottomTattooSelections); }
};

}  // namespace TrelvicNew
