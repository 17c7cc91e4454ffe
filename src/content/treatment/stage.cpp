/*
 * Builds the tools, marks and prompts of a treatment scene and lists them by id for the script.
 * Tool and Pus go through Mark, and Mark and Group through Register, so one call both makes a
 * thing and lists it. Dress then adds the looks to swap in. Movement lives in clips that AddClip
 * leaves switched off, and changes that follow the script wait as cues. Clips and cues hold plain
 * references, so the objects they name must outlive them.
 */
#include "content/treatment/stage.h"

#include "content/kit/kit.h"
#include "treatment/framework/touch_handlers.h"

namespace content::salon {

using namespace treatment;

namespace {

// LotionBottle waits here and CottonStick's dip is measured from here, so moving the bottle moves
// the dip with it.
constexpr Vec2 kBottlePlace{-0.7, -3.75};
constexpr float kGlueTubeX = 0.3f;
constexpr float kStickAngle = 28, kPlacedStickAngle = 55;

/// Widens a thin tool for the finger alone: it has no tag, so no target answers to it.
class Grip : public Component {
public:
    void OnPress() override {
        // Looked up at each press, so the tool may get its drag after its grip. On a tool without
        // one, the grip does nothing.
        _held = gameObject().Parent()->Get<drag>();
        if (_held) _held->OnPress();
    }
    void OnDrag() override {
        if (_held) _held->OnDrag();
    }
    void OnRelease() override {
        if (_held) _held->OnRelease();
    }

private:
    Handle<drag> _held;
};

Sprite Look(std::string_view part, int look) { return Art(fmt::format("tools/{}_look{}", part, look)); }

// Sorted at kHeld, 19, just below a tool. CottonStick raises it to its stick's own order.
GameObject& AddSoakedSwab(GameObject& stick) {
    return AddPicture(stick, "Lotion", Art("tools/soaked_swab"), {}, Layer::kHeld);
}

}  // namespace

// Tests the waiting conditions on each update. A cue that comes due runs and is dropped in the
// same pass, which is what makes `then` run once. `then` must not call When, because the list is
// being walked at that moment.
class Stage::Cues : public Component {
public:
    struct Cue {
        std::function<bool()> condition;
        std::function<void()> then;
    };
    std::vector<Cue> waiting;

    void OnUpdate() override {
        std::erase_if(waiting, [](const Cue& cue) {
            const bool due = cue.condition();
            if (due) cue.then();
            return due;
        });
    }
};

Sprite Art(std::string_view name) { return Sprite(fmt::format("treatment/{}", name)); }

Sprite Mess(std::string_view name, float size) { return Sprite(fmt::format("kit/mess/{}", name)).Scaled(size); }

GameObject& AddPicture(GameObject& parent, std::string name, Sprite sprite, Vec2 at, int order) {
    GameObject& object = parent.AddChild(std::move(name), at);
    object.Add<SpriteRenderer>(std::move(sprite), order);
    return object;
}

GameObject& AddInPlace(GameObject& parent, std::string_view art, int order) {
    // Kept in a constant and copied into the call, so that Home() can be read there whatever order
    // the arguments are evaluated in.
    const Sprite sprite = Art(art);
    return AddPicture(parent, std::string(art), sprite, sprite.Home(), order);
}

GameObject& AddGrip(GameObject& tool, Vec2 size) {
    GameObject& grip = tool.AddChild("Grip");
    grip.Add<BoxCollider>(size);
    grip.Add<Grip>();
    return grip;
}

Animator& AddClip(GameObject& object, std::string state, Clip clip) {
    // Each call adds an animator, so further states belong on the one returned and not in a second
    // call.
    Animator& animator = object.Add<Animator>();
    animator.SetEnabled(false);
    return animator.AddState(std::move(state), std::move(clip));
}

Clip Gripping(GameObject& tweezer, GameObject& held, float seconds) {
    return Clip(seconds).Value(tweezer, {{0, 0}, {0.3f, 1}}, [&tweezer, &held](float closeness) {
        // Worked out afresh at each step, so the tweezer follows `held` if that moves. Taking off
        // the tip's offset puts the tip there, not the tweezer's own origin. Closeness reaches 1
        // after 0.3 seconds, and from then on the tip sits exactly on it.
        const Vec2 gripping = held.Position().xy() - TipOffset(tweezer);
        tweezer.SetPosition(Lerp(tweezer.Position().xy(), gripping, closeness));
    });
}

Clip Squeezing(GameObject& pimple, float seconds) {
    // These are whole scales, not factors, so the clip suits a pimple that stands at scale 1. Over
    // 2 seconds it is narrowest at 0.5 and 1.5, and round at 1 and 2.
    const Vec3 round = Vec3::All(1), pinched{0.78, 1.18, 1};
    return Clip(seconds).Scale(pimple, {{0, round},
                                        {0.25f * seconds, pinched},
                                        {0.5f * seconds, round},
                                        {0.75f * seconds, pinched},
                                        {seconds, round}});
}

// Members are set up in the order the class declares them, and two depend on it: `hud` needs `ui`,
// and `tools` calls Register, which writes to `game`.
Stage::Stage(TreatmentManager& controller, ToolSlides& toolSlides)
    : game(controller),
      ui(CreateObject("Ui").Add<EarCategoryUiManager>()),
      hud(kit::AddHud(ui)),
      coach(CreateObject("Hints").Add<Coach>()),
      tools(Register(CreateObject("Tools Parent"))),
      _slides(toolSlides),
      _cues(CreateObject("Cues").Add<Cues>()) {}

GameObject& Stage::Register(GameObject& object) {
    // The name is read here, so it must be final before the call.
    game.toolsObjectsData.push_back({object.name, object});
    return object;
}

GameObject& Stage::Group(GameObject& parent, std::string id, Vec2 at) {
    return Register(parent.AddChild(std::move(id), at));
}

GameObject& Stage::Mark(GameObject& parent, std::string id, Sprite sprite, Vec2 at, int order) {
    return Register(AddPicture(parent, std::move(id), std::move(sprite), at, order));
}

GameObject& Stage::Pus(GameObject& parent, std::string id, PusShape shape, Vec2 at) {
    // The size goes into the sprite, because the object's own scale starts at 0 to hide it.
    // Growing it to 1 then gives the intended size.
    const Sprite sprite = Art(fmt::format("marks/{}", shape.art)).Scaled(shape.size);
    return Mark(parent, std::move(id), sprite, at, Layer::kPus).SetLocalAngle(shape.angle).SetLocalScale(0);
}

GameObject& Stage::Tool(std::string id, Sprite sprite, Vec2 waitsAt) {
    // Shares its height with the waiting place, so the tool slides in level.
    const Vec2 away{kOffScreen, waitsAt.y};
    // Must come before the call to Mark, which moves the id away.
    _slides.toolsPositionData.push_back({id, away, waitsAt});
    GameObject& tool = Mark(tools, std::move(id), std::move(sprite), away, Layer::kTool).SetActive(false);
    // The glove's end, the ring on the target and the working end are then one place for the finger to go.
    tool.Add<HeldByItsEnd>().end = [&tool] { return WorkingEndOf(tool); };
    coach.tools.push_back(tool);
    return tool;
}

void Stage::StaysPut(GameObject& layer) {
    // Start and end are the same place, so the slide moves nothing. The layer must already be
    // where it belongs when this is called.
    _slides.toolsPositionData.push_back({layer.name, layer.LocalPosition(), layer.LocalPosition()});
}

void Stage::Prompt(std::string id, GameObject& prompt) {
    prompt.name = id;
    game.toolsAnimationData.push_back({std::move(id), prompt});
}

void Stage::When(std::function<bool()> condition, std::function<void()> then) {
    _cues.waiting.push_back({std::move(condition), std::move(then)});
}

void Stage::Dress(InventoryItems category, GameObject& tool, std::function<Assets(int)> sprites) {
    AssetList& list = ui.assetLists.emplace_back(category, std::vector<Thing>{tool});
    // `sprites` is called here for each look and not kept, so a caller's function may refer to its
    // own locals, as Tissue's does.
    for (int look = 0; look < kit::kLookCount; ++look) list.asset.push_back(sprites(look));
}

GameObject& Stage::Tray(GameObject& parent, std::string id, Vec2 at) {
    GameObject& tray = Mark(parent, std::move(id), Look("tray", 0), at, Layer::kTray);
    // The second pair is the middle of the bowl, the same offset that TrayHint uses. Change the
    // two together.
    tray.Add<TouchArea>(Vec2(4.4, 2.2), Vec2(1.4, 0.35));
    Dress(InventoryItems::Tray, tray, [](int look) { return Assets{.assetSprite_1 = Look("tray", look)}; });
    return tray;
}

GameObject& Stage::TrayHint(GameObject& tray) {
    // The middle of its bowl: the tool is held by the end that carries something, so the hand goes there too.
    const Vec2 bowl = tray.Position().xy() + Vec2(1.4, 0.35);
    // The bowl's place is read once and given to a separate object, so the tray must be in
    // position before this is called.
    return coach.LeadTo({CreateObject("Tray's Bowl", bowl)});
}

GameObject& Stage::Tweezer() {
    GameObject& tweezer = Tool("Tweezer", Look("tweezer_front", 0), kRestPoint.xy());
    const Sprite backArm = Look("tweezer_back", 0);
    // The back arm lies at 18 and the front arm at 20, which leaves kHeld, 19, for what is seen
    // between them.
    GameObject& tip = AddPicture(tweezer, "Tweezer Tip", backArm, {}, Layer::kTool - 2);
    tip.Add<BoxCollider>(Vec2(0.6, 0.6), backArm.Point("tip"));
    Dress(InventoryItems::Tweezer, tweezer, [](int look) {
        return Assets{.assetSprite_1 = Look("tweezer_back", look), .assetSprite_2 = Look("tweezer_front", look)};
    });
    return tweezer;
}

GameObject& Stage::Tissue(std::string id, float size) {
    // The size is applied to each look's sprite, so a tissue changed in the shop keeps it.
    const auto sheet = [size](int look) { return kit::ToolLook("tissue", look).Scaled(size); };
    GameObject& tissue = Tool(std::move(id), sheet(0), kRestPoint.xy());
    Dress(InventoryItems::Tissue, tissue, [&](int look) { return Assets{.assetSprite_2 = sheet(look)}; });
    return tissue;
}

GameObject& Stage::GlueTube(std::string id, float size, float waitsAtY) {
    const Sprite first = Look("gel", 0);
    GameObject& tube = Tool(std::move(id), first, {kGlueTubeX, waitsAtY}).SetLocalScale(size).SetTag("RepairGlue");
    // Starts at nothing and is swelled by Gluing, which finds it as child 0. No other child may be
    // added to the tube before it.
    AddPicture(tube, "Bead", Mess("gel", 0.22f), first.Point("tip"), Layer::kHeld).SetLocalScale(0);
    Dress(InventoryItems::Gel, tube, [](int look) { return Assets{.assetSprite_1 = Look("gel", look)}; });
    return tube;
}

Clip Gluing(GameObject& tube, Vec2 spot) {
    constexpr float kTilt = 140;
    const float size = tube.LocalScale().x;
    // The clip tips the tube by 140, so the tip's offset is turned by as much beforehand. The
    // nozzle then ends up just above the spot, not the tube's origin.
    const Vec2 over = spot + Vec2(0.1, 0.22) - Rotated(TipOffset(tube), kTilt);
    // The x comes from the constant because the tube may still be off the screen when the clip is
    // built. Its height is the same there as at its waiting place.
    const Vec2 home{kGlueTubeX, tube.LocalPosition().y};
    const Vec3 full = Vec3::All(size), squeezed{size * 0.84f, size, size};
    // The tube arrives at 0.35, is squeezed at 0.7 and 1.2, leaves at 1.45 when the bead is gone,
    // and is home at 1.8, before the clip's 2 seconds are up.
    return Clip(kGlueSeconds)
        .At(0, [&tube, over] { Slide(tube, over, 0.35f); })
        .Angle(tube, {{0, 0}, {0.35f, kTilt}, {1.45f, kTilt}, {1.8f, 0}})
        .Scale(tube, {{0.4f, full}, {0.7f, squeezed}, {0.9f, full}, {1.2f, squeezed}, {1.45f, full}})
        .Size(tube.Child(0), {{0.3f, 0}, {0.5f, 1}, {1.3f, 1}, {1.45f, 0}})
        .At(1.45f, [&tube, home] { Slide(tube, home, 0.35f); });
}

void MaskDollop(GameObject& dollop, std::function<void()> done) {
    SpriteOf(dollop)->maskInteraction = MaskInteraction::VisibleInsideMask;
    GameObject& mask = dollop.AddChild("Mask", {0.1, 0.2}).SetLocalScale(0);
    // The mask covers kGel alone, so the dollop has to be sorted there.
    mask.Add<SpriteMask>(Art("marks/disc"), OrderRange{Layer::kGel, Layer::kGel});
    // The mask grows from 0.45 to 1.45, while Gluing holds the tube over the spot. The two match
    // only if both clips start together.
    AddClip(dollop, "Swell", Clip(kGlueSeconds).Size(mask, {{0.45f, 0}, {1.45f, 1.5f}}).At(kGlueSeconds, done));
}

GameObject& Stage::LotionBottle(std::string id) {
    GameObject& bottle = Tool(std::move(id), Sprite("kit/tools/bottle"), kBottlePlace);
    // One above the tools, so a dipped stick goes behind the bottle. The cap lies one higher
    // still.
    SpriteOf(bottle)->sortingOrder = Layer::kTool + 1;
    GameObject& cap = AddPicture(bottle, "Cap", Sprite("kit/tools/bottle_cap"), {}, Layer::kTool + 2);
    AddClip(bottle, "Open",
            Clip(0.9f)
                .Shift(cap, {{0, {}}, {0.35f, {0, 0.7}}, {0.9f, {-0.6, 0.9}}})
                .Angle(cap, {{0.3f, 0}, {0.9f, 35}})
                .Alpha(*SpriteOf(cap), {{0.6f, 1}, {0.9f, 0}}));
    return bottle;
}

GameObject& Stage::CottonStick(std::function<void()> dipped) {
    game.selectedCottonStick = Art("tools/cotton_stick_held");
    GameObject& stick = Tool("Cotton Stick", Art("tools/cotton_stick_resting"), {1.319, -3.9});
    stick.SetLocalScale(kCottonStickScale).SetLocalAngle(kStickAngle);
    // Hidden until 0.5 seconds into the dip. The stick reaches its lowest point at 0.45 and rises
    // at 0.55, so the swab turns wet while it is down.
    GameObject& lotion = AddSoakedSwab(stick).SetActive(false);
    lotion.SetLocalPosition({0, 0, -0.1});
    SpriteOf(lotion)->sortingOrder = Layer::kTool;
    AddGrip(stick, {4.6, 8});

    // Makes a clip event that slides the stick to a height above the bottle's place: 2 gives
    // (-0.7, -1.75), and 1.05 gives (-0.7, -2.7).
    const auto goTo = [&stick](float height, float seconds) {
        return [&stick, height, seconds] { Slide(stick, kBottlePlace + Vec2(0, height), seconds); };
    };
    AddClip(stick, "Dip",
            Clip(0.95f)
                .At(0, goTo(2, 0.2f))
                .At(0.25f, goTo(1.05f, 0.2f))
                .At(0.55f, goTo(2, 0.2f))
                .Angle(stick, {{0, kStickAngle}, {0.22f, 180}, {0.72f, 180}, {0.9f, kStickAngle}})
                .Active(lotion, {{0, false}, {0.5f, true}})
                .At(0.95f, std::move(dipped)));
    return stick;
}

GameObject& Stage::PlacedStick(std::string id, std::string latherId, Vec2 spot, std::function<void()> cleaned) {
    const Sprite sprite = Art("tools/cotton_stick_held");
    // Sets the stick back by its scaled and turned tip, so that the swab and not the middle lands
    // on the spot. Only the scale's x is used, so the scale must be even.
    const Vec2 at = spot - Rotated(sprite.Point("tip") * kCottonStickScale.x, kPlacedStickAngle);
    GameObject& stick = Mark(tools, std::move(id), sprite, at, Layer::kHeld).SetActive(false);
    stick.SetLocalScale(kCottonStickScale).SetLocalAngle(kPlacedStickAngle);
    stick.Add<TouchArea>(Vec2(5.5, 8.5));
    // The swab must be added before the handle, which is looked for as the second child.
    AddSoakedSwab(stick);
    stick.AddChild("Handle", {0, -1});

    // A child of `tools` and not of the stick, so it stays on the spot while the stick circles.
    GameObject& lather = Mark(tools, std::move(latherId), Mess("foam", 0.5f), spot, Layer::kLotion);
    lather.SetLocalScale(0.4f).SetActive(false);

    constexpr float kSeconds = kRubSeconds;
    constexpr int kKeys = 32;
    Keyframes<Vec3> circles{{0, {}}};
    // Each key turns 45 degrees further, so 32 keys make four rounds of radius 0.08, at 0.45
    // seconds a round.
    for (int i = 1; i <= kKeys; ++i) circles.push_back({kSeconds * i / kKeys, Rotated({0.08, 0}, 45.0f * i)});
    Clip rub(kSeconds);
    rub.Easing(Ease::Linear).Shift(stick, std::move(circles)).Size(lather, {{0, 0.4f}, {kSeconds, 1.1f}});
    AddClip(stick, "Rub", rub.At(kSeconds, std::move(cleaned)));
    return stick;
}

GameObject& Stage::PusString(GameObject& parent, std::string id, std::string maskId, Vec2 pore, float seconds) {
    // A sibling of the string, not its child, so it stays still while the string slides out
    // through it. It starts inactive like the string, and both must be switched on for the pus to
    // show.
    GameObject& mask = Group(parent, std::move(maskId), pore + Vec2(0.96, 0)).SetLocalScale(2).SetActive(false);
    mask.Add<SpriteMask>(Art("marks/block"), OrderRange{Layer::kPulledPus, Layer::kPulledPus});

    const Sprite string = Art("marks/pus_worm").PivotedAt({0.5, 0});
    GameObject& pus = Mark(parent, std::move(id), string, pore + Vec2(0.1, 0), Layer::kPulledPus).SetActive(false);
    SpriteOf(pus)->maskInteraction = MaskInteraction::VisibleInsideMask;
    pus.Add<TouchArea>(Vec2(0.6, 0.6), Vec2(-0.1, 0));
    AddClip(pus, "Pulled",
            Clip(seconds).Shift(pus, {{0.2f * seconds, {}},
                                      {0.4f * seconds, {0.2, 0}},
                                      {0.5f * seconds, {0.12, 0}},
                                      {0.7f * seconds, {0.38, 0}},
                                      {0.78f * seconds, {0.3, 0}},
                                      {0.95f * seconds, {0.68, 0}}}));
    return pus;
}

}  // namespace content::salon
