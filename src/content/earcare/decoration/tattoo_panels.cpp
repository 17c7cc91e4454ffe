/*
 * Builds the canvas on which a tattoo is chosen and adjusted, and hands its parts to the
 * TattooController on the same root. The shape and colour panels share one builder for tabs, pages
 * and cards; the size and turn panels share a lower bar with three buttons. All four start
 * inactive, each with a component on its bar. The adjust buttons call that component's methods
 * directly, whereas the Next buttons of the choice panels get no action here. Card i of a page
 * stands for entry i of the list it was built from, so changing a list's order changes the cards
 * too.
 */
#include "content/earcare/decoration/tattoo_panels.h"

#include "content/earcare/decoration/bar.h"
#include "content/kit/kit.h"
#include "earcare/decoration/color_selection.h"
#include "earcare/decoration/size_and_rotation.h"
#include "earcare/decoration/tattoo_selection.h"

namespace content::earcare {
namespace {

using namespace TrelvicNew;
using kit::Tone;

constexpr float kChoiceBarHeight = 300, kAdjustBarHeight = 220;
constexpr int kColumns = 5;
constexpr Vec2 kCardSize{140, 130};

/// The neck's tattoos are drawn smaller, so that at the largest size that the size panel allows they fit between the
/// longest earring that hangs from the lobe and the collar.
constexpr float kNeckArt = 0.8f;

// The sheet and the single shapes get the same scale, so that they stay in proportion. The area is
// part of each picture's path: "neck" and "fox" give tattoos/neck_fox at 0.8 of its size. The
// order of the names becomes the order of tattooLayer, and with it that of the cards.
TattooAssets Shapes(const std::string& area, std::initializer_list<const char*> names) {
    const float size = area == "neck" ? kNeckArt : 1;
    TattooAssets assets{DecorationArt("tattoos/" + area + "_sheet").Scaled(size), {}};
    for (const char* name : names) {
        assets.tattooLayer.push_back(DecorationArt("tattoos/" + area + "_" + name).Scaled(size));
    }
    return assets;
}

// Ten names for each area fill both rows of a page. An eleventh would open a third row at 194 - 2
// * 124 = -54, below the foot of the bar.
TattooData ShapesFor(const Client& client) {
    if (client.male) {
        return {Shapes("ear", {"star", "bolt", "moon", "paw", "planet", "crown", "notes", "clover", "fish", "sun"}),
                Shapes("neck", {"anchor", "fox", "swallow", "owl", "shooting_star", "turtle", "castle", "panda",
                                "dolphin", "winged_heart"})};
    }
    return {
        Shapes("ear", {"heart", "star", "daisy", "bow", "moon", "cherries", "paw", "diamond", "snowflake", "crown"}),
        Shapes("neck", {"butterfly", "unicorn", "rose", "kitten", "dolphin", "winged_heart", "rainbow", "shell",
                        "swallow", "shooting_star"})};
}

ColorOrOtherData Paints() {
    ColorOrOtherData data;
    data.glitterOrPatternColors.dummyTexture = DecorationArt("spray/stamp").GetTexture();
    // This call takes no arguments, so the texture has to be in place before it.
    data.glitterOrPatternColors.SetDummyTexturePixels();
    // Ten colours make two full rows of cards, and card i is tinted with entry i.
    for (const auto rgb :
         {0xF0304F, 0xFF7F27, 0xFFD21F, 0x3DBE4B, 0x14BDB8, 0x2F7DF5, 0x8E4DEB, 0xFF4FA8, 0x8A4526, 0x2E2140}) {
        data.colors.push_back(Color::Hex(rgb));
    }
    // Glitters and patterns are both made of a colour and a picture, which lets one lambda in
    // AddColourPanel dress the pages of both.
    const auto paint = [](const std::string& name, std::uint32_t mist) {
        return GlitterPatternData{Color::Hex(mist), DecorationArt("paints/" + name)};
    };
    data.glitterData = {paint("glitter_gold", 0xFFD84D), paint("glitter_rose", 0xFF6FB8),
                        paint("glitter_violet", 0xA674FF), paint("glitter_ocean", 0x3FB4F5),
                        paint("glitter_emerald", 0x3FD68A)};
    data.patternData = {paint("pattern_rainbow", 0xFF9A3A), paint("pattern_dots", 0xEE3560),
                        paint("pattern_leopard", 0xFFB938), paint("pattern_tartan", 0x2ED3B5),
                        paint("pattern_night", 0x6A50D8)};
    return data;
}

/// One row of cards stands in the middle of the bar, two rows fill it.
Vec2 CardPlace(int index, int count) {
    const float top = count > kColumns ? 194 : 134;
    // The division drops the remainder before the multiplication, so it counts whole rows. Card 7
    // of 10 is in column 7 % 5 - 2 = 0 and row 1, which puts it at {0, 194 - 124} = {0, 70}. The 2
    // is the middle of five columns and has to change with kColumns.
    return {(index % kColumns - 2) * 138, top - index / kColumns * 124};
}

// Puts the panel's component on an inactive bar and gives it a Next button and two hints. The
// caller adds the data and the pages afterwards. A type used as Panel needs the three members that
// are set here.
template <class Panel>
Panel& AddChoicePanel(GameObject& canvas, const std::string& name) {
    GameObject& bar = AddBar(canvas, name + " Panel", kChoiceBarHeight).SetActive(false);
    auto& panel = bar.Add<Panel>();
    panel.nextButton = kit::AddRoundButton(bar, name + " Next", "next", Tone::Mint, NextPlace(kChoiceBarHeight), {});
    // Next starts hidden. SetActive gives back the object, which Beckon then takes.
    kit::Beckon(panel.nextButton->gameObject().SetActive(false));
    panel.nextButtonIndication = kit::AddTapHint(bar, name + " Next Hint", NextPlace(kChoiceBarHeight));
    // Points at the second card of a full page: CardPlace(1, 10) is {-138, 194}. Both panels open
    // on a page of ten, so a card is there; on a page with a single row the cards stand 60 lower.
    panel.selectionIndication = kit::AddTapHint(bar, name + " Hint", CardPlace(1, 2 * kColumns));
    return panel;
}

/// A tab and its page, on which `dress(option, i)` makes card i. The first page of a panel is open.
template <class Tab, class Option, class Dress>
ChoicePanel::Options AddPage(ChoicePanel& panel, ChoicePanel::Tabs& tabs, const std::string& name, int count,
                             Dress dress) {
    GameObject& bar = panel.gameObject();
    // Taken before the tab is added, so the first page gets 0 and is the one that starts active.
    // Tabs and selections grow together, so that tab i belongs to page i.
    const int index = static_cast<int>(tabs.size());
    tabs.push_back(bar.AddChild(name + " tab", TabPlace(index, kChoiceBarHeight)).Add<Tab>());
    DressTab(*tabs.back(), DecorationArt("tabs/" + name), index == 0);

    GameObject& page = bar.AddChild(name + " page").SetActive(index == 0);
    panel.selections.push_back(page);
    ChoicePanel::Options options;
    for (int i = 0; i < count; ++i) {
        options.push_back(page.AddChild(fmt::format("{} {}", name, i), CardPlace(i, count)).template Add<Option>());
        // The callback runs only here, before AddPage returns, so callers may capture their lists
        // by reference.
        dress(*options.back(), i);
    }
    return options;
}

GameObject& AddShapePanel(GameObject& canvas, const Client& client) {
    auto& panel = AddChoicePanel<TattooSelection>(canvas, "Shape");
    // Stored before the pages are made, because they take their sprites from the panel's own copy.
    panel.tattooData = ShapesFor(client);

    const auto addPage = [&panel](const std::string& area, const std::vector<Sprite>& shapes) {
        return AddPage<TopTattooSelection, BottomTattooSelection>(
            panel, panel.topTattooSelections, area, std::ssize(shapes), [&](SelectionOption& option, int i) {
                DressOption(option, kCardSize, shapes[i], {116, 116}).color = Color::Hex(0x7A3C8C);
            });
    };
    // The ear's page is added first and is therefore the open one.
    panel.earBottomTattooSelections = addPage("ear", panel.tattooData.earTattooAssets.tattooLayer);
    panel.neckBottomTattooSelections = addPage("neck", panel.tattooData.neckTattooAssets.tattooLayer);
    return panel.gameObject();
}

GameObject& AddColourPanel(GameObject& canvas) {
    auto& panel = AddChoicePanel<ColorSelection>(canvas, "Colour");
    // The assignment gives back the panel's member, so this reference is bound to that and not to
    // a temporary. The pages below read from it.
    const ColorOrOtherData& paints = panel.colorOrOtherData = Paints();

    const auto addPage = [&panel](const std::string& kind, int count, auto dress) {
        return AddPage<TopColorSelection, BottomColorSelection>(panel, panel.topColorSelections, kind, count, dress);
    };
    // Both lists have five entries, so the cards stand in one row and may be taller than those of
    // the colours, 150 against 130.
    const auto addSwatches = [&addPage](const std::string& kind, const std::vector<GlitterPatternData>& list) {
        return addPage(kind, std::ssize(list), [&](SelectionOption& option, int i) {
            Image& swatch = DressOption(option, {140, 150}, list[i].glitter, {90, 90});
            // The frame measures 106 around a swatch of 90, so it reaches 8 beyond it on each
            // side.
            kit::AddPicture(swatch.gameObject(), DecorationArt("tabs/swatch_frame"), {}, {106, 106});
        });
    };
    panel.simpleColorSelections = addPage("colours", std::ssize(paints.colors), [&](SelectionOption& option, int i) {
        Image& blob = DressOption(option, kCardSize, DecorationArt("spray/blob"), {92, 92});
        // Only the blob takes the colour. The gloss is a separate picture of the same size, added
        // without a tint.
        blob.color = paints.colors[i];
        kit::AddPicture(blob.gameObject(), DecorationArt("spray/blob_gloss"), {}, {92, 92});
    });
    panel.glitterSelections = addSwatches("glitters", paints.glitterData);
    panel.patternSelections = addSwatches("patterns", paints.patternData);
    return panel.gameObject();
}

/// A low bar for three buttons. It slides in whenever it is shown.
GameObject& AddAdjustPanel(GameObject& canvas, const std::string& title) {
    GameObject& bar = AddBar(canvas, title + " Panel", kAdjustBarHeight).SetActive(false);
    // Relies on AddBar having put the tween on the bar.
    bar.Get<AuthoredTween>()->autoPlay = true;
    // On a plate that straddles the bar's top edge, so that it neither floats over the picture nor sits on the line.
    GameObject& plate = kit::AddPicture(bar, Sprite("kit/ui/plate"), {-110, kAdjustBarHeight}, {188, 80}).gameObject();
    kit::AddLabel(plate, title, {0, 6}, 40);
    return bar;
}

// The two stand 200 apart, and midway between them is -110, the place of the plate with the title.
constexpr Vec2 kLeftButton{-210, 92}, kRightButton{-10, 92};
/// Where a glove presses a round button, as on the level's other buttons.
constexpr Vec2 kGloveOnButton{-30, -24};
/// A turn held this long is plain to see at any pace, and short of half way round.
constexpr float kTurnSeconds = 0.8f;

/// Gives the glove that shows it.
Handle<GameObject> AddLeaveButton(GameObject& bar, std::string name, Action<> leave) {
    GameObject& button = kit::AddRoundButton(bar, std::move(name), "check", Tone::Mint, {250, 92}, leave).gameObject();
    kit::Beckon(button);
    // The glove hangs on the button itself, so its offset counts from the button and not from the
    // bar.
    return kit::AddTapHint(button, "Hint", kGloveOnButton);
}

GameObject& AddSizePanel(GameObject& canvas) {
    GameObject& bar = AddAdjustPanel(canvas, "Size");
    // This has to stay a reference: the buttons' actions capture it and run after this function
    // has returned. The component sits on the same bar as the buttons.
    auto& size = bar.Add<SizeSelection>();
    size.minusButton =
        kit::AddRoundButton(bar, "Smaller", "minus", Tone::Sky, kLeftButton, [&size] { size.OnPressingMinusButton(); });
    size.plusButton =
        kit::AddRoundButton(bar, "Larger", "plus", Tone::Pink, kRightButton, [&size] { size.OnPressingPlusButton(); });
    size.smallerGlove = kit::AddTapHint(size.minusButton->gameObject(), "Hint", kGloveOnButton);
    size.largerGlove = kit::AddTapHint(size.plusButton->gameObject(), "Hint", kGloveOnButton);
    size.gloves.leave = AddLeaveButton(bar, "Size Done", [&size] { size.OnPressingCrossButton(); });
    return bar;
}

GameObject& AddRotationPanel(GameObject& canvas) {
    GameObject& bar = AddAdjustPanel(canvas, "Turn");
    auto& rotation = bar.Add<RotationSelection>();
    // The method passed in is called with true on press and with false on release, unlike the size
    // buttons, which have one action for a press.
    const auto addButton = [&](const std::string& way, Vec2 at, void (RotationSelection::*turn)(bool)) {
        // The empty action leaves the work to the two handlers added below.
        Button& button = kit::AddPictureButton(bar, way, kit::Toned("kit/ui/round", Tone::Lilac), at, {});
        kit::AddPicture(button.gameObject(), DecorationArt("tabs/" + way), {0, 2}, {92, 92});
        // The method pointer is copied, since it is a parameter and ends with this call, while the
        // component is captured by reference and stays on the bar.
        button.onPress.Add([&rotation, turn] { (rotation.*turn)(true); });
        button.onRelease.Add([&rotation, turn] { (rotation.*turn)(false); });
        return &button.gameObject();
    };
    addButton("anticlockwise", kLeftButton, &RotationSelection::StartAntiClockWiseRotation);
    GameObject& clockwise = *addButton("clockwise", kRightButton, &RotationSelection::StartClockWiseRotation);
    // Only the clockwise button gets a glove, and it shows a hold, not a tap.
    rotation.gloves.control = kit::AddHoldHint(clockwise, "Hint", kGloveOnButton, kTurnSeconds);
    rotation.gloves.leave = AddLeaveButton(bar, "Turn Done", [&rotation] { rotation.OnCrossPressed(); });
    return bar;
}

/// A can that is being shaken.
GameObject& AddShaking(GameObject& canvas) {
    GameObject& cover = kit::AddCover(canvas, "Tattoo Loading", kit::kShade.WithAlpha(0.35f)).SetActive(false);
    GameObject& can = cover.AddChild("Can");
    // Dividing by kPx turns world units into the canvas's pixels. Both layers are shifted back by
    // this much, which puts the middle of the tin on the origin of the can, so that it turns about
    // its middle and the paint stays in line with the tin.
    const Vec2 middle = DecorationArt("spray/can").Point("middle") / kPx;
    can.AddChild("Paint", -middle).Add<Image>(DecorationArt("spray/window"), kit::kPink);
    can.AddChild("Tin", -middle).Add<Image>(DecorationArt("spray/can"));
    // One shake takes a quarter of a second. The last key of each track equals the first, so the
    // loop has no jump. Half way through, the can has turned from -16 to 6 degrees and moved by
    // {-16, -52}.
    can.Add<Animator>().AddState("Shake", Clip(0.25f)
                                              .Loop()
                                              .Angle(can, {{0, -16}, {0.125f, 6}, {0.25f, -16}})
                                              .Shift(can, {{0, {8, 26}}, {0.125f, {-8, -26}}, {0.25f, {8, 26}}}));
    return cover;
}

}  // namespace

void BuildTattooPanels(GameObject& root, const Client& client, TattooAreas areas) {
    GameObject& canvas = root.AddChild("Tattoo Panels");
    canvas.Add<Canvas>();

    auto& module = root.Add<TattooController>();
    // All three lines compare the same value, so exactly one flag is true.
    module.isTattooForEar = areas == TattooAreas::Ear;
    module.isTattooForNeck = areas == TattooAreas::Neck;
    module.isTattooForBoth = areas == TattooAreas::Both;
    module.tattooSelection = AddShapePanel(canvas, client);
    module.sizePanel = AddSizePanel(canvas);
    module.rotationPanel = AddRotationPanel(canvas);
    module.colorPanel = AddColourPanel(canvas);
    module.nextButton = kit::AddNextButton(canvas, {}, "Tattoo Done");
    module.tattooLoading = AddShaking(canvas);
}

}  // namespace content::earcare
