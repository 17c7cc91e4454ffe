/*
 * Builds the treatment of the lower lip: what is wrong with it, the tools that cure it and the
 * hints that show how. BuildBottomLips makes the parents first, then each helper builds one task
 * and returns its handles in a struct that goes into the data of `scene.game`, from which the
 * rules work. Ailments hang under `lip`, which shows from the start, and tools under `treatment`,
 * which starts switched off. Clips report their end through an Events component, so their lengths
 * also set the pace of the game.
 */
#include "content/teethlips/lips/guides.h"
#include "content/teethlips/lips/tools.h"
#include "content/teethlips/lips/worms.h"
#include "teethlips/hub/position_data.h"
#include "teethlips/lips/animation_events.h"
#include "teethlips/lips/pimples.h"
#include "teethlips/lips/repair_glue.h"

namespace content::lips {
namespace {

using namespace teethlips;
using Events = BottomLipsAnimationEventController;

constexpr Vec2 kTrayPlace{0.05, -2.8};

/// The parent of one thing that the tweezer takes out. Its first child is the sore skin round it, which then heals.
GameObject& AddWound(GameObject& lip, std::string name, Vec2 at) {
    // The wound may hold only the sore skin, as child 0, and the thing to be taken out. The number
    // of children tells whether that thing is still there, so any further child would keep the
    // skin sore.
    GameObject& wound = lip.AddChild(std::move(name), at);
    // Skin lies one level below Sore, so that a clip can scale Sore while ShowWhile acts on Skin.
    GameObject& skin = AddSprite(wound.AddChild("Sore"), "Skin", "lips/wounds/sore_spot", Order::kBruise);
    ShowWhile(
        skin, [&wound] { return wound.ChildCount() > 1; }, 2);
    return wound;
}

/// A scab that the tweezer works loose with its clip `toolState`.
GameObject& AddInjury(GameObject& wound, std::string_view sprite, std::string state, const Tweezer& tweezer, Vec2 reach,
                      std::string toolState) {
    // The tool arrives after 0.25 seconds and the scab starts to rock at 0.4, so it never moves
    // before it is held. The tool's clip ends at 1.25, just before the scab's at 1.3.
    constexpr float kApproach = 0.25f, kSeconds = 1.3f;
    GameObject& injury = AddSprite(wound, "Injury", sprite, Order::kMess);
    AddIdleBox(injury, {0.3, 0.26});
    // The marker goes on the lip, not on the wound, where it would count as a child and keep the
    // skin from healing.
    MarkWhileArmed(*wound.Parent(), wound.Position().xy(), injury);
    // The swings widen, from -12 up to -26 degrees, as the scab comes loose. The Events component
    // is added while the clip is being built, in the capture, not when the clip ends.
    AddIdleAnimator(injury).AddState(
        std::move(state),
        Clip(kSeconds)
            .Angle(injury, {{0.4f, 0}, {0.55f, -12}, {0.7f, 6}, {0.85f, -18}, {1, 10}, {1.15f, -26}, {kSeconds, -10}})
            .Size(injury, {{0.4f, 1}, {kSeconds, 1.15f}})
            .At(kSeconds, [&events = injury.Add<Events>()] { events.OnInjuryAnimationComplete(); }));
    // The tool's origin stops short of the wound by `reach`, which brings its points onto the
    // wound. The place is worked out once, here, so the wound must already be where it will stay.
    const auto approach = [&tool = tweezer.tool, at = wound.Position() - reach] { Tween::Move(tool, at, kApproach); };
    // Needs an Animator on the tool already, which is why AddInjuries adds one before it calls
    // this.
    tweezer.tool.Get<Animator>()->AddState(std::move(toolState),
                                           tweezer.Tugging(kApproach, kSeconds - 0.05f).At(0, approach));
    return injury;
}

BottomLipsInjuryData AddInjuries(const MouthScene& scene, GameObject& lip, GameObject& tools) {
    // Held near its points, so that the finger comes close to what the points take.
    constexpr Vec2 kReach{0.04, 0.15}, kGlassPlace = OnLips(222, 92);
    // Wounds 1 and 3 share one place: the splinters lie under the glass, which is drawn above
    // them, and each has its own sore skin.
    GameObject& glassWound = AddWound(lip, "1", kGlassPlace);
    GameObject& glass = AddSprite(glassWound, "Glass", "lips/wounds/glass", Order::kMess + 1).SetLocalAngle(22);
    const Vec2 grip = Sprite("lips/wounds/glass").Point("grip");
    AddIdleBox(glass, {0.3, 0.36}, grip);
    // Going through the glass's transform takes its turn of 22 degrees into account, so the marker
    // lies on the grip as it is seen.
    MarkWhileArmed(lip, glass.TransformPoint(grip).xy(), glass);

    // The rules carry things off to x = 15 in half a second. In a small space that is slow enough to be seen.
    constexpr float kShrink = 0.22f;
    // Where the tweezer must be for its points to hold the grip. The space is then placed so that
    // the rules' own position for the glass, shrunk to 0.22, falls exactly here. Their x of 15
    // becomes 3.3 units from the space's origin.
    const Vec3 atGlass = glass.TransformPoint(grip) - kReach;
    GameObject& space =
        tools.AddChild("Injury Tweezer Space", atGlass - Positions::TweezerPositionForGlassPiece * kShrink);
    const Tweezer tweezer = AddTweezer(scene, space.SetLocalScale(kShrink), "Tweezer For Lip-Injury", kReach);
    // Held near its points, it waits high enough for its handle to show.
    AddComeIn(tweezer.tool, "Bottom Lips Tweezer Come In", space.InverseTransformPoint({0, -2.2}).xy());
    // Fetched before the next tween is added, so that Get finds the come-in and not the tug.
    tweezer.tool.Get<AuthoredTween>()->onComplete.Add([tweezer] { tweezer.Pinch(false); });
    // Dividing by the scale makes each tug 0.05 by -0.07 in the world. Seven yoyo loops are an odd
    // number, so it ends at the pulled end; with the delay that takes 0.15 + 7 * 0.14 = 1.13
    // seconds.
    tweezer.tool.Add<AuthoredTween>("Bottom Lips Tweezer Lip GLass Piece", [tweezer](GameObject& self) {
        tweezer.Pinch(true);
        return Tween::LocalMove(self, Vec2(0.05, -0.07) / kShrink, 0.14f)
            .Relative()
            .SetDelay(0.15f)
            .SetLoops(7, LoopType::Yoyo);
    });
    // Must come before the AddInjury calls below, which add their clips to this animator.
    AddIdleAnimator(tweezer.tool).AddState("Idle");

    // The Sore object from AddWound. It throbs while the glass is tugged, and the end of its clip
    // reports that the shaking is over.
    GameObject& sore = glassWound.Child(0);
    AddIdleAnimator(sore).AddState(
        "Lips_Injury_Glass_Animation_1",
        Clip(1.3f)
            .Size(sore, {{0, 1}, {0.3f, 1.4f}, {0.6f, 1}, {0.9f, 1.5f}, {1.3f, 1}})
            .At(1.3f, [&events = sore.Add<Events>()] { events.OnGlassPieceShakingAnimationComplete(); }));

    GameObject& scab = AddInjury(AddWound(lip, "2", OnLips(-214, 76)), "lips/wounds/scab", "Peel", tweezer, kReach,
                                 "Bottom_Lips_Injury_Tweezer_Animation");
    GameObject& splinters =
        AddInjury(AddWound(lip, "3", kGlassPlace), "lips/wounds/splinters", "Lips_Injury_Glass_Animation_2", tweezer,
                  kReach, "Bottom_lips_Injury_Glass_Animation");

    AddCarryHint(scene, "Bottom Lips Lips Tweezer Indication", tweezer.tool, tweezer.tip, {glass, scab, splinters});
    AddArrowHint(scene, "Bottom Lips Lips Tweezer Drag", {glass, scab, splinters});
    // Filled by position: scab, splinters, glass, which is not the order of building. These are
    // all objects, so a swap would still compile.
    return {scab, splinters, glass, tweezer.tool, tweezer.tip};
}

// Hole and pus are in place from the start but scaled to zero, so they stay out of sight until
// something makes them grow.
PimpleData AddPimple(GameObject& lip, int index, Vec2 at) {
    GameObject& pimple = lip.AddChild(std::to_string(index), at);
    GameObject& redness = AddSprite(pimple, "Redness", "lips/wounds/pimple_mark", Order::kBruise);
    GameObject& dome = AddSprite(pimple, "Dome", "lips/wounds/pimple", Order::kMess);
    GameObject& hole = AddSprite(pimple, "Hole", "lips/wounds/pimple_hole", Order::kMess + 1).SetLocalScale(0);
    GameObject& pus = AddSprite(pimple, "Pus", "lips/wounds/pus", Order::kCurrentWorm).SetLocalScale(0);
    AddIdleBox(dome, {0.26, 0.26});
    // Held by handle, not by reference, because the pus may be destroyed: the handle then tests
    // false and the redness goes.
    ShowWhile(
        redness, [pus = Handle<GameObject>(pus)] { return static_cast<bool>(pus); }, 1);
    MarkWhileArmed(pimple, {}, pus);
    return {dome, redness, hole, pus, AddMarker(pimple, {}), kit::AddTapHint(pimple, "Squeeze Hint")};
}

BottomLipsPimplesData AddPimples(const MouthScene& scene, GameObject& lip, GameObject& tools, GameObject& tissue) {
    // From the finger to the needle's point, when the rules have turned it to prick; it is held near its point.
    constexpr Vec2 kReach{0.077, -0.158};
    // It leaves by moving its tip 15 to the left, which its small scale makes a distance that can be followed.
    constexpr float kShrink = 0.28f, kSize = 0.46f;
    // The rules hold it at rest that far below the pimples; a space a little flattened keeps it in sight there.
    constexpr float kFlatten = 0.8f;
    const auto& pricks = Positions::SecondPimpleRemovalPosition;
    Vec2 middle;
    // Each position is divided by the count before it is added, so the sum is the mean.
    for (const Vec3& position : pricks) middle += position.xy() / pricks.size();
    constexpr Vec2 kDrawnReach{0.45, -0.93};
    // Flattening is centred on the mean: a needle at `middle` has its point at `middle` +
    // kDrawnReach, whatever kFlatten is, and the other pricks draw closer to it in height by a
    // fifth.
    GameObject& space =
        tools.AddChild("Needle Space", middle + kDrawnReach - Vec2(middle.x, middle.y * kFlatten) - kReach)
            .SetLocalScale({1, kFlatten, 1});
    // The y scale undoes the flattened space: 0.28 / 0.8 = 0.35, and 0.35 * 0.8 = 0.28 again, so
    // the needle keeps its shape. A move of 15 inside it covers 4.2 units.
    GameObject& needle = space.AddChild("Needle").SetLocalScale({kShrink, kShrink / kFlatten, kShrink});
    AddIdleBox(needle, Vec2(0.8, 1.2) / kShrink, kReach * (-0.2f / kShrink));
    AddComeIn(needle, "Bottom Lips Pimple-Pop Come In", Positions::PimpleRemovalToolPosition.xy());
    // Cancels the needle's scale, so that sizes and offsets below it are in world units.
    GameObject& tip =
        needle.AddChild("Tip").SetLocalScale(1 / kShrink).SetLocalEuler(Positions::PimpleRemovalToolRotation);
    AddIdleBox(tip, {0.18, 0.18}, kReach);
    const Sprite lancet("kit/tools/lancet");
    // The sprite is pivoted on its point and set at kReach, so the point lies exactly there. The
    // angle turns the picture's up direction along kReach, here about -154 degrees.
    tip.AddChild("Picture", kReach)
        .SetLocalScale(kSize)
        .SetLocalAngle(std::atan2(-kReach.x, kReach.y) * kDegreesPerRadian)
        .Add<SpriteRenderer>(lancet.PivotedAt(lancet.Point("tip")), Order::kTool);
    MarkHandle(needle);

    BottomLipsPimplesData data{needle, tip, tissue, {}};
    Targets domes;
    for (const Vec3& position : pricks) {
        // Works back from the rules: the needle's place for this prick, plus the reach to its
        // point, gives the spot on the lip. The pimples therefore follow if those positions or the
        // space change.
        const Vec2 at = lip.InverseTransformPoint(space.TransformPoint(position) + Vec3(kReach, 0)).xy();
        // `domes` still lacks this pimple, so its size is the index, counted from 0.
        data.pimpleData.push_back(AddPimple(lip, domes.size(), at));
        domes.push_back(data.pimpleData.back().pimpleTopLayer);
    }
    AddCarryHint(scene, "Bottom Lips Pimple Pop Indication", needle, tip, domes);
    return data;
}

BottomLipsRepairGlueData AddCracks(const MouthScene& scene, GameObject& lip, GameObject& tools, GameObject& tissue) {
    constexpr Vec2 kCracks[] = {OnLips(-190, 140), OnLips(-60, 200), OnLips(30, 110), OnLips(150, 190)};
    constexpr float kFlowSeconds = 0.8f;
    // Held near its nozzle, it waits high enough for the tube to show.
    const GlueTube glue = AddGlueTube(scene, tools, {0.05, -2.35});
    Animator& toolClips = AddIdleAnimator(glue.tool);
    auto& events = glue.tool.Add<Events>();
    GameObject& bruise = AddSprite(lip, "Bruise", "lips/wounds/bruise", Order::kBruise, OnLips(0, 150));

    BottomLipsRepairGlueData data{glue.tool, tissue, glue.tip, {bruise.Get<SpriteRenderer>()}, {}};
    Targets spots;
    for (const Vec2 at : kCracks) {
        const int index = spots.size();
        GameObject& crack =
            AddSprite(lip, "Crack", "lips/wounds/crack", Order::kWound, at).SetLocalAngle(index % 2 ? 20 : -15);
        // The glue belongs to the tools and its crack to the lip, yet both use `at`, so the two
        // parents must share one origin and scale.
        GameObject& spot = AddSprite(tools, std::to_string(index), "lips/wounds/glue", Order::kMess, at);
        SpriteRenderer& blob = *spot.Get<SpriteRenderer>();
        // Hidden by alpha and not by size, so that its box is full size for the nozzle to find.
        blob.color.a = 0;
        AddIdleBox(spot, {0.24, 0.26});
        // The blob starts to swell at the moment when the tube starts to flow and is full 0.8
        // seconds later, provided both clips start together.
        constexpr float kFrom = GlueTube::kFlowStart, kTo = kFrom + kFlowSeconds;
        AddIdleAnimator(spot).AddState("Swell", Clip(kTo).Alpha(blob, {{0, 1}}).Size(spot, {{kFrom, 0}, {kTo, 1}}));

        Clip squeeze = glue.Squeezing(at, at + Vec2(0, 0.16), kFlowSeconds);
        // All four squeezes report to the one Events component on the tube, at the very end of
        // their clip.
        squeeze.At(squeeze.Length(), [&events] { events.OnRepairGlueAnimationComplete(); });
        // The rules own the clip names, one for each crack in order, so their list needs at least
        // as many names as kCracks has places.
        toolClips.AddState(std::string(RepairGlueTriggerDetection::repairGlueAnimationData.at(index)), squeeze);

        data.glueData.push_back({spot, crack, AddMarker(tools, at)});
        spots.push_back(spot);
    }
    AddCarryHint(scene, "Bottom Lips Repair Glue Indication", glue.tool, glue.tip, spots);
    // The tissue is passed twice because it is its own tip.
    AddCarryHint(scene, "Bottom Lips Tissue Indication", tissue, tissue, spots, kTissueRub);
    return data;
}

GameObject& AddRedLayer(const MouthScene& scene, GameObject& parent, GameObject& lips) {
    GameObject& layer = AddSprite(parent, "Red Lips Layer", "lips/mouth/colour_mask", Order::kTool);
    AddComeIn(layer, "Bottom Red Lips Comes In", {0.24, -3.2});
    AddComeOut(layer, "Bottom Red Lips Comes Out");
    auto& sparkle = lips.Add<ParticleSystem>(kit::InWorld(kit::Sparkle(), 8), Order::kMarker);
    // Has to follow both calls that add a slide, so that the sparkle plays after the coming in and
    // after the going out.
    for (const auto& slide : layer.GetAll<AuthoredTween>()) slide->onComplete.Add([&sparkle] { sparkle.Play(); });
    AddCarryHint(scene, "Bottom Lips Red Lips Indication", layer, layer, {lips});
    return layer;
}

}  // namespace

void BuildBottomLips(const MouthScene& scene) {
    BottomLipsTreatmentData& data = scene.game.bottomLipsTreatmentData;
    GameObject& root = CreateObject("Bottom Lips");
    // What is wrong with her lip shows from the first, in the full view and the before-photo too.
    GameObject& lip = root.AddChild("Ailments");
    GameObject& plainLips = AddInPlace(root, "Plain Lips", Sprite("lips/mouth/swollen_lower"), Order::kLips);
    // Off until the treatment begins, and with it everything built below it, tools and tray
    // included.
    GameObject& treatment = root.AddChild("Treatment").SetActive(false);
    AddInPlace(treatment, "Swollen Lips", Sprite("lips/mouth/swollen_lower"), Order::kLips);
    scene.Register(kit::AddDoubleTapHint(root, "Bottom Lips Double Tap", OnLips(0, 120)));

    data.bottomLipsParentObject = root;
    data.bottomLipsParent = lip;
    data.simpleLipsObject = plainLips;
    data.treatmentParent = treatment;
    data.lipsAfterTreatment = Sprite("lips/mouth/pout");
    data.lipsAfterRedLayer = Sprite("lips/mouth/red_smile");
    data.redLipsLayer = AddRedLayer(scene, root, plainLips);
    const MouthScene::ProgressBar bar = scene.AddProgressBar();
    data.loadingBar = bar.object;
    data.fillImage = bar.fill;
    data.bottomLipsMultiTouchDetection = treatment.Add<BottomLipsMultiTouchDetection>();
    // Stays off even when its parent is switched on, until something enables it.
    data.bottomLipsMultiTouchDetection->SetEnabled(false);

    // One tissue serves both the pimples and the glue, so it is made before either.
    GameObject& tissue = AddTissue(scene, treatment, kTrayPlace + Vec2(0, 0.15));
    data.bottomLipsInjuryData = AddInjuries(scene, lip, treatment);
    data.bottomLipsPimplesData = AddPimples(scene, lip, treatment, tissue);
    // Events as the template argument makes the worms' clips report to this lip's controller. The
    // table gives the shared builder what differs here, above all the rules' tweezer positions for
    // each kind of worm.
    data.wormData = AddWorms<Events>(scene, lip, treatment, AddTray(scene, treatment, kTrayPlace),
                                     {.white = Positions::TweezerPositionForWhiteWorms,
                                      .brown = Positions::TweezerPositionForBrownWorms,
                                      .other = Positions::TweezerPositionForOtherWorms,
                                      .centre = OnLips(-5, 112),
                                      .stretch = {1.25, 1},
                                      .reach = {0.125, 0.09},
                                      .gripAngle = -90,
                                      .leans = {0, 75, -10, 30, 25, 0, -45, 125},
                                      .hint = "Bottom Lips Worms Tweezer Indication",
                                      .dragHint = "Bottom Lips Worms Tweezer Drag Indication"});
    data.bottomLipsRepairGlueData = AddCracks(scene, lip, treatment, tissue);

    // Gathered last, since the lists are filled by AddPimples and AddCracks. A single rub hint
    // covers what the tissue wipes in both tasks, pimples first.
    Targets wiped;
    for (const PimpleData& pimple : data.bottomLipsPimplesData.pimpleData) wiped.push_back(pimple.pimpleDirtyLayer);
    for (const GlueData& spot : data.bottomLipsRepairGlueData.glueData) wiped.push_back(spot.glue);
    AddRubHint(scene, "Bottom Lips Tissue Drag Indication", wiped);
}

}  // namespace content::lips
