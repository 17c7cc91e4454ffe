/*
 * Builds the things the cleaning stage works on, from spiders to water, and the tools that deal
 * with them, and records them in surgery.data.dirtyData. BuildDirt makes one hidden group and
 * fills it step by step; the lists of stains have to be filled before the hints that take them as
 * targets. A ToolPlan ties the two sides together, turning fixed working positions of a tool into
 * the place of its stand or of what it touches. AddBrush hands the resting place of its bristles
 * to AddToothPaste, whose clip is laid round that point.
 */
#include "teethlips/teeth/dirt.h"

#include "content/teethlips/teeth/surgery.h"
#include "teethlips/teeth/teeth_animation_events.h"

namespace content::teeth {
namespace {

using Spider = TeethSpiderTriggerDetection;
using Brush = TeethBrushBoundedDrag;

void AddSpiders(const Surgery& surgery, GameObject& group) {
    DirtyData& data = surgery.data.dirtyData;
    // The spiders sit where the rules' positions bring the tips of tweezers that reach this far from the finger.
    const ToolPlan drawnFor{
        .name = "Tweezer", .tip = {-0.48, 0.66}, .origin = {0, -0.155}, .rest = Spider::tweezerDefaultPosition};
    // The first working position anchors the rest: Reaching moves the stand until the short-held
    // tip falls where the long one would for this spider, and the others then follow from TipAt
    // with the same plan and angle.
    const Vec3 first = Spider::tweezerPosition[0];
    // They are held near their tips, as a child holds them, and the finger is never far from the spider they take.
    const ToolPlan plan =
        ToolPlan{.name = "Tweezer", .tip = {-0.09, 0.125}, .rest = Spider::tweezerDefaultPosition}.Reaching(
            drawnFor.TipAt(first, Spider::tweezerRotation.z), first, Spider::tweezerRotation.z);
    GameObject& tweezer = AddTool(group, plan);
    // The tip must be the tool's first child. AddTweezers passes Child(0) to the part that shuts
    // the points while something hangs on it, so adding another child before this would leave them
    // open.
    AddTip(tweezer, plan.tip).SetTag("Tweezer");
    AddTweezers(tweezer, plan.tip);
    AddShake(tweezer, "Tweezer Shaking Animation", 2, 7);
    data.dirtToolsList.push_back({"Tweezer", tweezer});

    // Two of them sit close together, and are nudged apart by these few pixels.
    constexpr std::array<float, 5> kNudge{0, 0, -12, 0, 14};
    constexpr std::array<const char*, 3> kFurs{"plum", "teal", "rust"};
    Objects spiders;
    for (int i = 0; i < 5; ++i) {
        // The nudge is in pixels and is turned into units here, so spider 2 moves by -12 pixels in
        // x and spider 4 by 14, while the other three stay exactly under the tip.
        const Vec2 at = plan.TipAt(Spider::tweezerPosition[i], Spider::tweezerRotation.z) + Vec2(kNudge[i] * kPixel, 0);
        const Sprite look = Sprite(std::string("teeth/mess/spider_") + kFurs[i % 3]).Scaled(i < 2 ? 1 : 0.85f);
        // The name is the spider's number, 0 to 4, in the same order as the entries pushed below
        // and as the working positions, so the loop's order must be kept.
        GameObject& spider = AddSprite(group, std::to_string(i), look, at, Order::kSpider);
        AddTargetBox(spider, {64, 56});
        GameObject& outline = AddRing(spider, {}, i < 2 ? 1.1f : 0.9f);
        // The web is a child of the spider, one order behind it, and so goes wherever the spider
        // goes.
        if (i < 2) AddSprite(spider, "Web", Sprite("teeth/mess/web").Scaled(1.25f), {}, Order::kSpider - 1);
        // Each spider has its own beat, from 0.5 s to 0.78 s, so the loops last from 1 s to 1.56 s
        // and the five do not move in step.
        const float beat = 0.5f + 0.07f * i;
        spider.Add<Animator>().AddState(
            "Scuttle",
            Clip(beat * 2).Loop().Scale(spider, {{0, {1, 1, 1}}, {beat, {1.08, 0.92, 1}}, {beat * 2, {1, 1, 1}}}));
        data.spiderData.push_back({spider, outline});
        spiders.push_back(spider);
    }
    // With anyOrder the guide prefers a spider that the tip can reach in a straight line without
    // touching another, and falls back on the first one left.
    surgery.AddHint("Teeth Dirty Tweezer", {{.tool = tweezer, .targets = spiders, .anyOrder = true}});
}

void AddDust(DirtyData& data, GameObject& group) {
    for (const Vec2 at : {Vec2(-160, 96), Vec2(-10, 112), Vec2(-150, -112), Vec2(130, -112)}) {
        GameObject& dust = AddSprite(group, "Dust", Sprite("teeth/mess/dust"), InMouth(at), Order::kDust);
        // Angle and mirroring come from the place itself, so one picture looks different each
        // time: (-160, 96) gives 15.36 degrees unmirrored, (130, -112) gives 14.56 degrees
        // mirrored.
        data.dust.push_back(dust.SetLocalAngle(at.x * at.y / -1000).SetLocalScale({at.x < -100 ? 0.9 : -0.9, 0.9, 1}));
    }
}

void AddPlaque(DirtyData& data, GameObject& group) {
    // The count has to match the list. An entry left out would be filled with a default one, which
    // the loop would still turn into a plaque.
    constexpr std::array<Vec2, 33> kSpots{{
        {-186, -46}, {-152, -72}, {-138, -44}, {-104, -72}, {-86, -38}, {-62, -80}, {-44, -34}, {-28, -74}, {-6, -44},
        {16, -80},   {34, -28},   {54, -62},   {78, -80},   {92, -38},  {116, -66}, {146, -46}, {182, -54}, {-180, 44},
        {-146, 60},  {-118, 46},  {-100, 76},  {-72, 44},   {-48, 74},  {-26, 42},  {-4, 76},   {22, 44},   {44, 74},
        {66, 44},    {90, 76},    {112, 46},   {134, 70},   {156, 44},  {184, 46},
    }};
    // The rules keep the brush within a box of the mouth; the plaque lies within its head's reach from there.
    constexpr float kSpread = 0.88f;
    int i = 0;
    for (const Vec2 at : kSpots) {
        // Indexing the literal picks one letter, so the pictures run a, b, a, c, b and start again
        // at the sixth spot.
        const Sprite look(std::string("teeth/mess/plaque_") + "abacb"[i % 5]);
        // Only x is drawn in: -186 becomes -163.68, while y stays as listed.
        GameObject& spot = AddSprite(group, "Plaque", look, InMouth({at.x * kSpread, at.y}), Order::kPlaque);
        // Sizes run 0.5, 0.58, 0.66, 0.74 and repeat every four spots against five for the
        // pictures, so the two patterns line up again only after 20.
        data.dirt.push_back(spot.SetLocalAngle(i * 67).SetLocalScale(0.5f + 0.08f * (i % 4)));
        ++i;
    }
}

/// The rules scale the brush nearly five times up when it is picked up. This turns that into a slight lift, and
/// shrinks its box from the whole brush, for the finger, to the head, for scrubbing.
void FitBrush(GameObject& brush) {
    const float scale = brush.LocalScale().x;
    // This is 0 at rest and 1 when fully picked up. The clamp keeps a scale outside that range
    // from stretching the picture and box beyond their two ends.
    const float held = Clamp01((scale - Brush::kRestingScale) / (Brush::kHeldScale - Brush::kRestingScale));
    // Dividing by the brush's own scale cancels it, so the picture shows at 1 at rest and 1.2 when
    // held. It relies on the picture being child 0 and on the scale not being zero.
    brush.Child(0).SetLocalScale(Lerp(1.0f, 1.2f, held) / scale);
    if (const auto box = brush.Get<BoxCollider>()) {
        // The box is measured in the brush's scaled space too, hence the same division. Halfway
        // through the pick-up it covers 1.06 by 0.37 units.
        box->size = Lerp(Vec2(1.6, 0.5), Vec2(0.52, 0.24), held) / scale;
        box->offset = Lerp(Vec2(0.48, 0.03), Vec2(), held) / scale;
    }
}

/// Returns where the bristles are while it waits for its paste.
Vec2 AddBrush(const Surgery& surgery, GameObject& group) {
    DirtyData& data = surgery.data.dirtyData;
    const Brush bounds;
    const Vec2 middle = Vec2(bounds.xMin + bounds.xMax, bounds.yMin + bounds.yMax) / 2;
    // The brush is dragged by its own place, so its tip is zero and the stand is moved until the
    // middle of the drag bounds falls on the middle of the mouth.
    const ToolPlan plan = ToolPlan{.name = "Brush", .tip = {}, .rest = {-0.3, -1.85}}.Reaching(InMouth({}), middle);
    data.unSelectedBrushSprite = Sprite("teeth/tools/brush_resting");
    data.selectedBrushSprite = Sprite("teeth/tools/brush_scrubbing");

    GameObject& brush = AddTool(group, plan).SetLocalScale(Brush::kRestingScale);
    // The picture has to be added first, because FitBrush resizes child 0.
    GameObject& picture = AddSprite(brush, "Picture", data.unSelectedBrushSprite, {}, Order::kTool);
    constexpr Vec2 kBristles{0, 58 * kPixel};
    // The strip of paste starts with no height, so the brush looks bare until something stretches
    // it.
    AddSprite(picture, "Paste", Sprite("teeth/tools/paste_strip"), kBristles, Order::kTool - 1)
        .SetLocalScale({1, 0, 1});
    // The size is left empty because FitBrush sets size and offset whenever the track runs.
    AddTargetBox(brush, {});
    // As a track it runs after the frame's tweens, and so is never a frame behind the scale.
    brush.Add<Animator>().AddState("Fit", Clip(1).Loop().Value(brush, {{0, 0}}, [&brush](float) { FitBrush(brush); }));
    data.dirtToolsList.push_back({"Brush", brush});
    surgery.AddHint("Teeth Dirty Brush", {{brush, data.dirt}});
    // The offset can be added unscaled because FitBrush keeps the picture at a net size of 1 while
    // the brush rests.
    return plan.TipAt(plan.rest) + kBristles;
}

void AddToothPaste(const Surgery& surgery, GameObject& group, Vec2 bristles) {
    const ToolPlan plan{.name = "Tooth Paste", .rest = {0.55, -2.6}};
    const Sprite look("teeth/tools/paste_tube");
    GameObject& tube = AddTool(group, plan).SetLocalAngle(60);
    tube.Add<SpriteRenderer>(look, Order::kTool + 2);
    GameObject& squirt =
        AddSprite(tube, "Squirt", Sprite("teeth/tools/paste_squirt"), look.Point("tip"), Order::kTool + 1)
            .SetLocalScale(0);

    constexpr float kTilt = 125;
    // Taking off the turned tip makes this the tube's place, not the nozzle's. The nozzle sweeps
    // from 0.05 before the bristles to 0.25 beyond them in x, 0.17 above. The result is used as a
    // position inside the stand, so giving this plan an origin would shift the pour by as much.
    const Vec2 over = bristles + Vec2(0.1, 0.17) - Rotated(look.Point("tip"), kTilt), along{0.15, 0};
    auto& events = tube.Add<TeethAnimationEventController>();
    // The tube arrives at 0.55 s and holds still while the squirt grows until 0.8 s, when the
    // first event fires; the sweep then ends at 1.35 s, before the squirt shrinks. The second
    // event sits at the clip's very end, so changing the length means moving it too.
    AddWaitingAnimator(tube).AddState(
        "Squeeze",
        Clip(1.6f)
            .Position(tube, {{0, plan.rest}, {0.55f, over - along}, {0.8f, over - along}, {1.35f, over + along}})
            .Angle(tube, {{0, 60}, {0.55f, kTilt}})
            .Scale(tube, {{0.55f, {1, 1, 1}}, {0.9f, {0.85, 1, 1}}, {1.3f, {0.85, 1, 1}}, {1.6f, {1, 1, 1}}})
            .Size(squirt, {{0.55f, 0}, {0.8f, 1}, {1.35f, 1}, {1.55f, 0}})
            .At(0.8f, [&events] { events.OnToothPasteReachedAtBrush(); })
            .At(1.6f, [&events] { events.OnToothPasteAnimationCompleted(); }));
    surgery.data.dirtyData.dirtToolsList.push_back({"Tooth Paste", tube});
    surgery.scene.Register(kit::AddTapHint(tube, "Teeth Dirty Tooth Paste"));
}

void AddFoamAndWater(DirtyData& data, GameObject& group) {
    GameObject& paste = AddHiddenGroup(group, "Paste Layer");
    for (const float row : {-58.0f, 62.0f}) {
        // The last argument is the alpha: both rows of foam start invisible even once their group
        // is shown.
        GameObject& foam = AddSprite(paste, "Foam", Sprite("teeth/mess/foam"), InMouth({0, row}), Order::kFoam, 0);
        data.toothPasteLayer.push_back(foam.SetLocalScale({row < 0 ? 1 : -0.95, 0.95, 1}));
    }
    GameObject& water = AddHiddenGroup(group, "Water");
    data.waterLayer = AddSprite(water, "Water Layer", Sprite("teeth/mess/water"), InMouth({}), Order::kWater, 0);
    data.waterLayer->Add<AuthoredTween>(
        "Wet", [](GameObject& self) { return Tween::Fade(self.Get<SpriteRenderer>(), 1, 2.5f).SetEase(Ease::InQuad); },
        true);
    // This replaces the whole list, so anything added to it earlier would be lost.
    data.activityParents = {{"Water", water}, {"Paste Layer", paste}};
}

void AddShower(const Surgery& surgery, GameObject& group) {
    DirtyData& data = surgery.data.dirtyData;
    const Sprite look("teeth/tools/water_jet");
    GameObject& shower = AddTool(group, {.name = "Shower", .rest = {0.35, -2.35}});
    // The picture is a child because SetGrip gives the tool itself an empty, disabled renderer
    // that serves only for its size.
    AddSprite(shower, "Picture", look, {}, Order::kTool);
    const ParticleStyle spray{.sprites = {Sprite("teeth/mess/bead")},
                              .rate = 70,
                              .loop = true,
                              .life = {0.3f, 0.5f},
                              .direction = {115, 170},
                              .speed = {1, 1.8f},
                              .gravity = {0, -4},
                              .size = {0.035f, 0.07f},
                              .angle = {200, 260}};
    shower.AddChild("Spray", look.Point("tip")).Add<ParticleSystem>(spray, Order::kTool - 1);
    // Its box takes in the spray as well.
    SetGrip(shower, {{-0.5, -0.65}, {0.25, 0.8}});
    data.dirtToolsList.push_back({"Shower", shower});
    surgery.AddHint("Teeth Dirty Shower", {{shower, data.toothPasteLayer}});
}

}  // namespace

void BuildDirt(const Surgery& surgery) {
    DirtyData& data = surgery.data.dirtyData;
    // The mouth hangs on the root and not on the dirt group, so each can be shown without the
    // other.
    data.teethParent =
        AddSprite(surgery.root, "Open Mouth", Sprite("teeth/mouth/open"), InMouth({}), Order::kMouth).SetActive(false);
    GameObject& group = AddHiddenGroup(surgery.root, "Dirt");
    data.dirtActivityParent = group;

    AddSpiders(surgery, group.AddChild("Spiders"));
    AddDust(data, group);
    AddPlaque(data, group);
    // AddBrush runs first, as its result is an argument, so the brush comes before the paste in
    // the tool list. AddPlaque must be done by then, for the brush's hint takes data.dirt.
    AddToothPaste(surgery, group, AddBrush(surgery, group));
    AddFoamAndWater(data, group);
    AddShower(surgery, group);

    GameObject& tissue = AddTissue(surgery, group);
    data.dirtToolsList.push_back({"Tissue", tissue});
    // The guide works through the lessons in order: it points at the dust while any can be
    // touched, and only then at the water.
    surgery.AddHint("Teeth Dirty Tissue", {{tissue, data.dust, kTissueRub}, {tissue, {data.waterLayer}, kTissueRub}});
}

}  // namespace content::teeth
