/*
 * Assembles the decoration level and supplies the parts that its builders share. The camera,
 * managers, canvases, sprite table and photo panel are made first and bundled into one
 * DecorationScene, which is then handed to the builders of the ear, face, leg, tattoo tools and
 * panels in turn. The helpers in the second half make buttons, draggable props, target rings and
 * tattoos, mostly hidden until play calls for them. Several rely on fixed child positions, so the
 * order in which children are added matters. Two small components run every frame to aim a hint
 * glove or to show it after a pause.
 */
#include "content/gameplay/scene.h"

#include "gameplay/photo_button.h"
#include "gameplay/tattoo/tatoo_control.h"

namespace content {
namespace {

using namespace decoration;
using namespace gameplay;

// Keeps the order of `names`, so a picture's index in the table is its place in the list: with
// "bindis/", "halo" is 0 and "teardrop" is 1.
std::vector<Sprite> Sheet(const std::string& sheet, std::initializer_list<const char*> names) {
    std::vector<Sprite> sprites;
    for (const char* name : names) sprites.push_back(Art(sheet + name));
    return sprites;
}

// Fills the table from which the panels take their cards. Order matters: the panels put a lock on
// the items from index 3 up, so moving a name across that point changes whether it is locked.
std::shared_ptr<const SpritesData> SpriteTable() {
    const std::vector<const char*> kEarDesigns{
        "heart", "star", "moon",     "notes",     "paw",  "bolt", "clover", "crown",    "diamond", "bow",  "daisy",
        "sun",   "rain", "cherries", "snowflake", "leaf", "fish", "planet", "sparkles", "tulip",   "apple"};
    const std::vector<const char*> kBodyDesigns{
        "butterfly", "rose",      "lotus",        "unicorn",      "kitten",  "swallow",  "dolphin",   "feather",
        "mandala",   "dragonfly", "winged_heart", "rainbow",      "shell",   "seahorse", "owl",       "bunny",
        "swan",      "anchor",    "key",          "dreamcatcher", "balloon", "cupcake",  "ice_cream", "strawberry",
        "ladybird",  "turtle",    "fox",          "panda",        "castle",  "mermaid"};
    const std::vector<const char*> kAnklets{"foot_jewel", "bells",     "pearls", "hearts",   "daisies",
                                            "night_sky",  "seaside",   "ribbon", "gem_band", "candy_beads",
                                            "vine",       "butterfly", "lace"};
    auto data = std::make_shared<SpritesData>();
    sprites& table = data->GameSpriteData;
    table.bindiImages = Sheet("bindis/", {"halo", "teardrop", "lotus", "crescent", "flame", "peacock", "spire",
                                          "sweetheart", "starburst", "tiara"});
    table.nosePinImages = Sheet("nose_pins/", {"sparkler", "blossom", "star", "ring", "heart", "pearls", "butterfly",
                                               "crown", "dewdrop", "sun", "clover", "nath"});
    table.EarRingSprites =
        Sheet("earrings/", {"solitaire", "teardrop", "hoop", "daisy", "heart", "pearls", "stars", "jhumka", "butterfly",
                            "cherries", "charm_hoop", "moon", "feather", "tassel", "bow", "dolphin", "wing"});
    // Both lists grow in the same pass, so one index finds the stencil and the fill of one design.
    // The body designs and the anklets below are paired in the same way.
    for (const char* design : kEarDesigns) {
        table.EarBorderTato.push_back(Art(fmt::format("tattoos/ear_stencil_{}", design)));
        table.Earinnertatos.push_back(Art(fmt::format("tattoos/ear_fill_{}", design)));
    }
    for (const char* design : kBodyDesigns) {
        table.LegBorderTato.push_back(Art(fmt::format("tattoos/body_stencil_{}", design)));
        table.LegoutlineTato.push_back(Art(fmt::format("tattoos/body_line_{}", design)));
        table.LegInnertatos.push_back(Art(fmt::format("tattoos/body_fill_{}", design)));
    }
    for (const char* anklet : kAnklets) {
        table.payalsLegImages.push_back(Art(fmt::format("anklets/worn_{}", anklet)));
        table.payalDragImages.push_back(Art(fmt::format("anklets/loose_{}", anklet)));
    }
    return data;
}

/// Bursts over the whole screen when a piece of jewellery or a tattoo is done. Hidden until then, or it would greet
/// the set-up with confetti.
GameObject& AddCelebration() {
    GameObject& canvas = kit::AddOverlay("Decoration Celebration", kit::Order::kCelebration).SetActive(false);
    GameObject& effects = canvas.AddChild("Effects");
    kit::AddEmitter(effects, "Confetti", kit::Confetti(), {0, Screen::kHeight / 2});
    kit::AddEmitter(effects, "Sparkle Left", kit::Sparkle(), {-200, 100});
    kit::AddEmitter(effects, "Sparkle Right", kit::Sparkle(), {200, 160});
    return canvas;
}

/// The keepsake photo's panel, which slides in from the right over everything else of the level, its bar and its
/// camera button too, until its close button or Back closes it.
MinimumDemo& AddPhotoPanel(Camera& camera) {
    GameObject& canvas = kit::AddOverlay("Keepsake Photo", kit::Order::kPhoto);
    // Waits inactive, 5.7 world units to the right of the canvas's middle, while the canvas itself
    // stays active.
    GameObject& panel = canvas.AddChild("Photo Panel", {5.7f * kPixelsPerUnit, 0}).SetActive(false);
    kit::AddCover(panel, "Shade");
    GameObject& window = kit::AddWindow(panel, "Snap!", {600, 900}, {0, 20});
    // On an object that stays active, since its wait must outlive the hidden panel.
    auto& demo = canvas.AddChild("Photos").Add<MinimumDemo>();
    demo.parentGameObject = panel;
    // The photo sees what the scene's camera sees, but not the gloves and rings that show the player what to do.
    auto& lens = camera.gameObject().AddChild("Photo Lens").Add<Camera>(camera.orthographicSize);
    lens.offScreen = true;
    // Takes the main camera's mask and clears the single bit of the no-photo layer, so whatever
    // else the camera draws stays in the photo.
    lens.cullingMask = camera.cullingMask & ~(1u << kit::kNoPhotoLayer);
    demo.m_Camera = lens;
    // Starts with an empty sprite, as there is no photo yet.
    demo.container = kit::AddPicture(window, Sprite(), {0, -24}, {400, 711});
    kit::AddCloseButton(window, "Close Photo", [&demo] { demo.CloseButtonOfImage(); });
    kit::CloseOnBack(
        panel, [&demo] { demo.CloseButtonOfImage(); }, [&demo] { return demo.IsOpen(); });
    kit::AddRoundButton(window, "Share Photo", "heart", kit::Tone::Mint, {0, -440}, [&demo] { demo.Sharing(); });
    return demo;
}

kit::PhotoFrame FrameOf(int setUp) {
    // The leg's room reaches no further than the screen's edges, which the photo's width must keep within.
    if (setUp == kLeg) return {.centre = {0, 0.4}, .height = 7.1f};
    return {.centre = {0, 0.3}, .height = 7};
}

}  // namespace

// Builds the level from the bottom up: the managers come first because the HUD, the photo panel's
// users and the builders are all given references to them or to what hangs on them.
void BuildDecorationScene() {
    Camera& camera = kit::AddMainCamera(kViewSize);
    auto& ui = CreateObject("Ui").Add<UiManager>();
    kit::AddHud(ui);
    kit::AddLevelEnd(ui, FrameOf(CurrentSetUp()));
    auto& game = CreateObject("Game").Add<GameManager>();
    game.tempObj = CreateObject("Ear Place");

    GameObject& bars = kit::AddOverlay("Decoration Bars", 50);
    GameObject& panels = kit::AddOverlay("Decoration Panels", 60);
    MinimumDemo& photos = AddPhotoPanel(camera);
    // A local bundle of references, gone when this function returns. A callback that outlives the
    // build must capture the object it needs and not `scene`.
    const DecorationScene scene{camera, game, ui, bars, panels, SpriteTable(), photos};
    ui.levelCompleteParticleSystem = AddCelebration();

    // The tattoos must stand before BuildTattooTools, which reaches into them by child index to
    // attach the painters. The photo's list at the end dereferences the face panel, so that has to
    // be set by then too.
    BuildEar(scene);
    BuildFace(scene);
    BuildLeg(scene);
    BuildTattooTools(scene);
    BuildPanels(scene);
    // Each set-up's buttons step aside for the photo.
    photos.ToHideObjs = {game.faceCategory.FaceCategoryPanel->Child(0), ui.UiButtons, ui.LegUiButtons};
}

namespace decoration {

Sprite Art(std::string_view name) { return Sprite(fmt::format("gameplay/{}", name)); }

BoxCollider& AddFingerBox(GameObject& object, const Sprite& picture, float scale) {
    constexpr float kFinger = 0.8f;
    const Vec2 size = picture.Size();
    const Vec2 box{std::max(size.x, kFinger / scale), std::max(size.y, kFinger / scale)};
    return object.Add<BoxCollider>(box, picture.Bounds().Centre());
}

Button& AddPictureKey(GameObject& bar, std::string name, Sprite picture, kit::Tone tone, Vec2 at, Action<> click,
                      bool pulsing) {
    Button& button = kit::AddPictureButton(bar, std::move(name), kit::Toned("kit/ui/key", tone), at, std::move(click));
    kit::AddPicture(button.gameObject(), std::move(picture), {0, 4}, {84, 84});
    if (pulsing) {
        // Sets the scale to 1 before the tween is made, so the pulse runs between 1 and 1.1 even
        // if an earlier one was stopped half-way.
        button.gameObject().Add<AuthoredTween>("Pulse", [](GameObject& self) {
            return Tween::Scale(self.SetLocalScale(1), 1.1f, 0.55f)
                .SetEase(Ease::InOutSine)
                .SetLoops(Tween::kForever, LoopType::Yoyo);
        });
    }
    return button;
}

Button& AddPhotoButton(const DecorationScene& scene, GameObject& bar, Vec2 at) {
    // Bound to a name of its own so that the click captures the photo component, not the
    // short-lived `scene`.
    MinimumDemo& photos = scene.photos;
    return kit::AddKeyButton(bar, "Photo Button", "camera", kit::Tone::Sky, at,
                             [&photos] { photos.CaptureScreenShot(); });
}

// Adds no pulse tween, as Beckon does the calling here. The tap glove is switched on at once,
// unlike that of AddIdleGlove, which waits for a pause.
GameObject& AddMachineKey(GameObject& bar, std::string name, Sprite picture, Action<> click) {
    GameObject& machine =
        AddPictureKey(bar, std::move(name), std::move(picture), kit::Tone::Mint, BarSlot(1), std::move(click), false)
            .gameObject();
    kit::Beckon(machine);
    kit::AddTapHint(machine, "Hint", {-30, -24}).SetActive(true);
    return machine;
}

// Both renderers start without a sprite, so the prop's picture and the halo's have to be set
// before it is shown. The halo must remain child 0, where GuideTo hangs the glove.
GameObject& AddProp(GameObject& parent, std::string name, Vec3 rest, Vec2 grip, int order) {
    GameObject& prop = parent.AddChild(std::move(name), rest).SetActive(false);
    prop.Add<SpriteRenderer>(Sprite(), order);
    prop.Add<BoxCollider>(grip);
    prop.Add<Body>();
    // The halo glows brighter and fainter at one size, so that the glove that it carries keeps its own size on every
    // frame, however few the frames.
    GameObject& halo = prop.AddChild("Halo").SetLocalScale(1.2f);
    // One order behind the prop; being 1.2 times its size, it shows as a rim around it.
    auto& glow = halo.Add<SpriteRenderer>(Sprite(), order - 1);
    glow.color = Color(1, 1, 1, 0.55f);
    halo.Add<Animator>().AddState(
        "Glow", Clip(1.2f).Loop().Easing(Ease::InOutSine).Alpha(glow, {{0, 0.35f}, {0.6f, 0.75f}, {1.2f, 0.35f}}));
    prop.Add<Drag>();
    return prop;
}

GameObject& AddTargetRing(GameObject& parent, std::string name, Vec2 at, float size) {
    GameObject& ring = parent.AddChild(std::move(name), at).SetActive(false);
    const Sprite look("kit/hints/ring");
    // Scales the ring to be `size` wide: a picture 1.4 wide with `size` 0.7 gives 0.5, and the
    // pulse swells that to 0.625. The floor of 0.01 avoids a division by zero for a picture
    // without width.
    const float scale = size / std::max(look.Size().x, 0.01f);
    ring.Add<SpriteRenderer>(look, Layer::kTargets).color = Color(1, 1, 1, 0.9f);
    ring.Add<Animator>().AddState(
        "Pulse", Clip(1).Loop().Easing(Ease::InOutSine).Size(ring, {{0, scale}, {0.5f, scale * 1.25f}, {1, scale}}));
    return ring;
}

GameObject& AddTapIndicator(GameObject& machine, Vec2 at) {
    GameObject& indicator = machine.AddChild("Tap Indicator", at).SetActive(false);
    const Sprite look("kit/hints/ring");
    indicator.Add<SpriteRenderer>(look, Layer::kMachine + 2);
    indicator.Add<Animator>().AddState("Still").AddState(
        "Machine Indication", Clip(0.8f).Loop().Size(indicator, {{0, 0.5f}, {0.4f, 0.7f}, {0.8f, 0.5f}}));
    kit::AddTapHint(indicator, "Glove").SetActive(true);
    return indicator;
}

// The first open target in the list wins. When none is open the hint keeps its last target. Each
// target must be set and have a child at index `marker`.
void AimAtOpenTarget::OnUpdate() {
    for (const Obj& target : targets) {
        if (target->IsActive() && target->Child(marker).IsActive()) {
            hint->target = target;
            return;
        }
    }
}

// Adds up frame time while the wish holds and no finger is down, and falls back to 0 as soon as
// either fails. With frames of 0.2 s the sum runs 0.2, 0.4, 0.6, so the glove appears on the
// third. `when` must be set, since calling an empty std::function throws.
void GloveWhenIdle::OnUpdate() {
    const bool wanted = when() && !Input::PointerIsDown();
    _idle = wanted ? _idle + Time::Delta() : 0;
    const bool shows = _idle > kWait;
    // Compares the hint's own flag, not whether its parents are active, and so switches it only on
    // a change.
    if (hint->IsActiveSelf() != shows) hint->SetActive(shows);
}

GameObject& AddIdleGlove(GameObject& button, std::function<bool()> when, Vec2 at) {
    auto& idle = button.Add<GloveWhenIdle>();
    idle.hint = kit::AddTapHint(button, "Hint", at);
    idle.when = std::move(when);
    return *idle.hint;
}

// `targets` must not be empty: the glove leads to the first one until AimAtOpenTarget finds an
// open one. That first target is read before the list is moved away.
void GuideTo(GameObject& prop, std::vector<Obj> targets, int marker) {
    GameObject& glove = kit::AddDragHint(prop.Child(0), "Glove", {}, *targets.front()).SetActive(true);
    auto& aim = glove.Add<AimAtOpenTarget>();
    aim.hint = glove.Get<kit::GloveHint>();
    aim.targets = std::move(targets);
    aim.marker = marker;
}

// Callers reach the layers by index, so the children's order is fixed. `lineFirst` needs
// `withLine`, because the fill is then hung on the line, which would otherwise be null.
TattooParts AddTattoo(GameObject& parent, std::string name, Vec2 at, float scale, bool withLine, bool lineFirst) {
    GameObject& tattoo = parent.AddChild(std::move(name), at).SetLocalScale(scale).SetActive(false);
    // Groups the layers so that their orders 1 and 2 count only within the tattoo, and the whole
    // sorts at `kTattoo`.
    tattoo.Add<SortingGroup>(Layer::kTattoo);
    tattoo.Add<SpriteRenderer>().color = Color(1, 1, 1, 0);
    tattoo.Add<BoxCollider>(Vec2(2.2f, 2.2f));
    GameObject* line = nullptr;
    if (withLine) {
        line = &tattoo.AddChild("Line");
        line->Add<SpriteRenderer>(Sprite(), 2);
    }
    GameObject& fill = (lineFirst ? *line : tattoo).AddChild("Fill").SetActive(false);
    auto& paint = fill.Add<SpriteRenderer>(Sprite(), 1);
    // Paint shows only where the "Shape" mask covers it. The mask's range of 1 to 1 matches the
    // fill's order, which leaves the line at 2 unmasked.
    paint.maskInteraction = MaskInteraction::VisibleInsideMask;
    fill.Add<BoxCollider>(Vec2(2.2f, 2.2f));
    fill.AddChild("Shape").Add<SpriteMask>(Sprite(), OrderRange{1, 1});
    // Takes up index 1 on the leg, so that the pinch hint is child 2 there as it is on the neck.
    if (lineFirst) tattoo.AddChild("Spare");

    // Two gloves come down on the tattoo together and spread apart pressed against it.
    GameObject& pinch = tattoo.AddChild("Pinch Hint").SetActive(false);
    for (const float side : {-1.0f, 1.0f}) {
        kit::AddDragHint(pinch, side < 0 ? "Left Finger" : "Right Finger", {side * 0.35f, -0.2f},
                         Vec2(side * 0.85f, -0.45f))
            .SetActive(true);
    }
    // Reads the object's name because `name` was moved from above. The match is exact, so a neck
    // tattoo spelt otherwise would get the other state name.
    const std::string clip = tattoo.name == "Neck Tatoo" ? "NeckTatoScaleAnimation" : "TatoScaleAnimation";
    pinch.Add<Animator>().AddState(clip, Clip(1.4f).Loop());
    tattoo.Add<PinchToZoomAndShrink>();
    return {tattoo, fill};
}

}  // namespace decoration
}  // namespace content
