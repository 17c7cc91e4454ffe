// What works a tattoo once it is picked: the panel that sizes and turns it, the palette, and the two sprays.

#include "content/gameplay/scene.h"
#include "gameplay/tattoo/colouring.h"
#include "gameplay/tattoo/tatoo_control.h"

namespace content::decoration {
namespace {

using namespace gameplay;
using kit::Tone;

constexpr std::array<const char*, 10> kPaints{"red",  "orange", "yellow", "green", "teal",
                                              "blue", "violet", "pink",   "white", "black"};
constexpr std::array<std::uint32_t, 10> kPaintColours{0xF0304F, 0xFF8A2A, 0xFFD21F, 0x3DBE4B, 0x14BDB8,
                                                      0x2F7DF5, 0x8E4DEB, 0xFF4FA8, 0xFFFFFF, 0x2E2140};
constexpr float kToolScale = 0.8f;
constexpr float kPaletteY = 400;
/// The palette's button and the two tools' stand down the right edge, clear of every tattoo.
constexpr float kToolColumnX = 290;

/// Where the sprays wait: within the close-up of the ear, clear of both of its tattoos, or beside the leg.
Vec3 ToolRest() { return CurrentSetUp() == kLeg ? Vec3(1.15, -1.0) : Vec3(0.75, -1.2); }

bool NextShown() {
    const UiManager& ui = *UiManager::instance;
    return (ui.nextButtonForEarCategory && ui.nextButtonForEarCategory->IsActive()) ||
           (ui.nextButtonForLegCategory && ui.nextButtonForLegCategory->IsActive());
}

/// Takes the spray that waits, by its box, to the tattoo that it paints, until that tattoo's Next button comes.
class SprayGuide : public Component {
public:
    Handle<ColorManager> colours;
    Obj glove;

    void OnUpdate() override {
        const Handle<TestingColor> painter = colours ? colours->Painter() : nullptr;
        const bool waiting = painter && painter->burshDrag == Obj(gameObject()) && !painter->detected && !NextShown();
        if (waiting) glove->Get<kit::GloveHint>()->target = painter->gameObject();
        if (glove->IsActiveSelf() != waiting) glove->SetActive(waiting);
    }
};

void GuideSpray(GameObject& tool, ColorManager& colours) {
    const Handle<BoxCollider> box = tool.Get<BoxCollider>();
    auto& guide = tool.Add<SprayGuide>();
    guide.colours = colours;
    guide.glove = kit::AddDragHint(tool, "Glove", box ? box->offset : Vec2(), tool);
}

ParticleStyle Mist() {
    return {.sprites = {Sprite("kit/particles/mist")},
            .rate = 60,
            .loop = true,
            .life = {0.25f, 0.45f},
            .area = {0.2, 0.2},
            .direction = {150, 210},
            .speed = {0.6f, 1.6f},
            .drag = 2,
            .size = {0.35f, 0.7f},
            .growth = 1.8f,
            .fadeOut = 0.8f};
}

/// A tool whose pivot is where its paint lands, with a box over its picture for the finger.
GameObject& AddTool(std::string name, const Sprite& picture) {
    GameObject& tool = CreateObject(std::move(name), ToolRest()).SetLocalScale(kToolScale).SetActive(false);
    AddFingerBox(tool, picture, kToolScale);
    return tool;
}

struct Sprays {
    GameObject& can;
    GameObject& machine;
};

Sprays AddSprays(ColorManager& colours) {
    const Sprite canLook = Art("machines/spray_can_red"), airbrush = Art("machines/airbrush_red");
    GameObject& can = AddTool("Spray", canLook);
    GameObject& top = can.AddChild("Can");
    top.AddChild("Nozzle").Add<SpriteRenderer>(Art("machines/spray_cap_up"), Layer::kPaintTool + 1);
    colours.mainSprayImage = top.AddChild("Body").Add<SpriteRenderer>(canLook, Layer::kPaintTool);
    colours.sprayParticalSystem = top.AddChild("Mist").Add<ParticleSystem>(Mist(), Layer::kPaintTool + 2);

    GameObject& machine = AddTool("Spray Machine", airbrush);
    colours.mainSprayMachineImage = machine.AddChild("Body").Add<SpriteRenderer>(airbrush, Layer::kPaintTool);
    colours.sprayMachineParticleSystem = machine.AddChild("Mist").Add<ParticleSystem>(Mist(), Layer::kPaintTool + 2);
    return {can, machine};
}

/// The palette, and under it the buttons of the palette and of the two tools. Hidden.
GameObject& AddColourPanel(const DecorationScene& scene, ColorManager*& made) {
    GameObject& panel = scene.panels.AddChild("Colour Panel").SetActive(false);
    auto& colours = panel.Add<ColorManager>();
    made = &colours;

    GameObject& palette = kit::AddPicture(panel, Sprite("kit/ui/panel"), {0, kPaletteY}, {640, 250}).gameObject();
    palette.name = "Palette";
    colours.colorSlider = palette;
    for (int paint = 0; paint < std::ssize(kPaints); ++paint) {
        const Vec2 at{(paint % 5 - 2) * 118.0f, paint < 5 ? 56.0f : -56.0f};
        Button& swatch = kit::AddPictureButton(
            palette, std::to_string(paint), Art(fmt::format("machines/swatch_{}", kPaints[paint])), at, {}, {104, 104});
        swatch.onClick.Add([&colours, &swatch] { colours.OnPressingColorButton(swatch.gameObject()); });
        colours.colors.push_back(Color::Hex(kPaintColours[paint]));
        colours.spraySprites.push_back(Art(fmt::format("machines/spray_can_{}", kPaints[paint])));
        colours.SprayMachineSprites.push_back(Art(fmt::format("machines/airbrush_{}", kPaints[paint])));
        colours.sprayMAterials.push_back(Sprite("kit/particles/mist"));
    }
    // Any colour will do; the glove shows that one is to be tapped. It comes after the swatches, which are counted.
    auto& choose = palette.Add<HintWhile>();
    choose.hint = kit::AddTapHint(palette, "Hint", {-8, 40});
    choose.when = [] { return true; };

    Button& paint = AddPictureKey(
        panel, "Paint Button", Art("icons/palette"), Tone::Lilac, {kToolColumnX, 170},
        [&colours] { colours.OnPressingPaintButton(); }, false);
    // The palette is put away once a colour is chosen; the next tattoo begins with it away and both tools off.
    auto& hint = paint.gameObject().Add<HintWhile>();
    hint.hint = kit::AddTapHint(paint.gameObject(), "Hint", {-30, -24});
    hint.when = [&palette, &colours] {
        return !palette.IsActiveSelf() && !colours.SprayButton->Get<Button>()->interactable;
    };
    colours.SprayButton = AddPictureKey(
                              panel, "Spray Button", Art("machines/spray_can_pink"), Tone::Mint, {kToolColumnX, 40},
                              [&colours] { colours.OnPressingSprayButton(); }, false)
                              .gameObject();
    Button& machine =
        kit::AddPictureButton(panel, "Spray Machine Button", Art("machines/airbrush_key"), {kToolColumnX, -90},
                              [&colours] { colours.OnPressingSprayMachineButton(); });
    // An ad unlocks it, once and for good.
    kit::AddPicture(machine.gameObject(), kit::Icon("video"), {42, -42}, {58, 58});
    machine.gameObject().Get<Image>()->color = Color(0.75f, 0.75f, 0.8f);
    colours.SparyMachineButton = machine.gameObject();
    return panel;
}

GameObject& AddTransformPanel(const DecorationScene& scene, Obj colourPanel) {
    GameObject& panel = scene.panels.AddChild("Tattoo Panel").SetActive(false);
    auto& control = panel.Add<TatooControl>();
    control.colorPanel = colourPanel;
    control.EarTatoo = scene.game.earCategory.earTatooObject;
    control.NeckTatoo = scene.game.earCategory.neckTatooObject;
    control.LegTatto = scene.game.legCategorys.LegTatooObject;

    GameObject& buttons = panel.AddChild("Buttons");
    kit::AddKeyButton(buttons, "Larger", "plus", Tone::Mint, BarSlot(0),
                      [&control] { control.OnPressingIncreaseSizeButton(); });
    kit::AddKeyButton(buttons, "Smaller", "minus", Tone::Pink, BarSlot(1),
                      [&control] { control.OnPressingDecreaseSizeButton(); });
    Button& clockwise = AddPictureKey(buttons, "Clockwise", Art("icons/turn_right"), Tone::Sky, BarSlot(0), {}, false);
    clockwise.onPress.Add([&control] { control.ChangeClockWiseRotation(true); });
    clockwise.onRelease.Add([&control] { control.ChangeClockWiseRotation(false); });
    Button& anticlockwise =
        AddPictureKey(buttons, "Anticlockwise", Art("icons/turn_left"), Tone::Lilac, BarSlot(1), {}, false);
    anticlockwise.onPress.Add([&control] { control.ChangeAntiClockWiseRotation(true); });
    anticlockwise.onRelease.Add([&control] { control.ChangeAntiClockWiseRotation(false); });

    Button& done = kit::AddRoundButton(panel, "Tattoo Done", "check", Tone::Mint, BarSlot(3),
                                       [&control] { control.OnPressingCrossButton(); });
    kit::Beckon(done.gameObject());
    // Sizing and turning may be left as they are: once the tattoo stands, and the pinch's gloves have gone, the glove
    // asks for the tick that goes on.
    const std::array<Obj, 3> tattoos{control.EarTatoo, control.NeckTatoo, control.LegTatto};
    AddIdleGlove(done.gameObject(),
                 [&done, tattoos] {
                     const bool pinching = std::ranges::any_of(tattoos, [](const Obj& tattoo) {
                         const Handle<GameObject> pinch = tattoo ? tattoo->Find("Pinch Hint") : nullptr;
                         return pinch && pinch->IsActive();
                     });
                     return done.gameObject().IsActive() && done.interactable && !pinching;
                 },
                 {-34, -26});
    return panel;
}

}  // namespace

void BuildTattooTools(const DecorationScene& scene) {
    UiManager& ui = scene.ui;
    ColorManager* colours = nullptr;
    GameObject& colourPanel = AddColourPanel(scene, colours);
    ui.ColorControls = colourPanel;
    ui.TattoCortorl = AddTransformPanel(scene, colourPanel);

    const Sprays sprays = AddSprays(*colours);
    ui.SprayObject = colours->SprayGameObject = sprays.can;
    ui.SprayMachineObject = colours->SprayMachineGameObject = sprays.machine;
    GuideSpray(sprays.can, *colours);
    GuideSpray(sprays.machine, *colours);
    // Once a colour is chosen, the glove points to the key that brings the spray.
    auto& sprayKey = colours->SprayButton->Add<HintWhile>();
    sprayKey.hint = kit::AddTapHint(*colours->SprayButton, "Hint", {-30, -24});
    sprayKey.when = [colours, palette = colours->colorSlider, can = Obj(sprays.can), machine = Obj(sprays.machine)] {
        return colours->SprayButton->Get<Button>()->interactable && !palette->IsActiveSelf() && !can->IsActiveSelf() &&
               !machine->IsActiveSelf();
    };

    const auto painter = [&](Obj fill) -> Handle<TestingColor> {
        auto& paint = fill->Add<TestingColor>();
        paint.burshDrag = sprays.can;
        paint.sprayAnimation = {Art("machines/spray_cap_up"), Art("machines/spray_cap_down")};
        paint.dummyTexture = Art("machines/stamp").GetTexture();
        return paint;
    };
    colours->earTatoObject = painter(scene.game.earCategory.earTatooObject->Child(0));
    colours->neckTatooObject = painter(scene.game.earCategory.neckTatooObject->Child(1));
    colours->legTatoObject = painter(scene.game.legCategorys.LegTatooObject->Child(0).Child(0));
}

}  // namespace content::decoration
