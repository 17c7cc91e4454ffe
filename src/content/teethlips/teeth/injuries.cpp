/*
 * Builds the injuries stage: worms, blackheads, pus, pimples and sores, with the tools that treat
 * them, all recorded in teethInjuryData. A Kind holds the group for one sort of injury and gathers
 * its targets, which the hints then take. Most sites are worked out from the tool's fixed working
 * positions through its ToolPlan, so that the tip lands on them. The activity parent must be set
 * before anything else, because each Kind and tool is added beneath it.
 */
#include "teethlips/teeth/injuries.h"

#include "content/teethlips/teeth/surgery.h"

namespace content::teeth {
namespace {

using Worms = TeethWoomsTriggerDetection;
using BlackHeads = TeethBlackHeadTriggerDetection;
using Pus = TeethPusTriggerDetection;
using Pimples = TeethPimpleTriggerDetection;
using Glue = TeethRepairGlueTriggerDetection;

Sprite Mess(const std::string& name) { return Sprite("teeth/mess/" + name); }

/// The injuries of one kind. They come to light, with a pop, once the dirt is gone.
class Kind {
public:
    // The id is both the group's name and its key in activityParents. The builder itself may go
    // away afterwards, since the objects belong to the scene's tree.
    Kind(TeethInjuryData& data, const std::string& id) : parent_(AddHiddenGroup(*data.activityParent, id)) {
        data.activityParents.push_back({id, parent_});
    }

    /// A place for one injury.
    GameObject& AddSite(Vec2 at) const {
        GameObject& site = parent_.AddChild("Site", at);
        // The pop is on the site, so everything added beneath it comes up together.
        kit::PopIn(site);
        return site;
    }

    /// What the tool is to touch. They are named by their number.
    GameObject& AddTarget(GameObject& site, const Sprite& sprite, int order, Vec2 box = {52, 52}) {
        // The number is taken before the push, so the first target is "0" and a name matches the
        // index in targets.
        GameObject& target = AddSprite(site, std::to_string(targets.size()), sprite, {}, order);
        AddTargetBox(target, box);
        targets.push_back(target);
        return target;
    }

    Objects targets;

private:
    GameObject& parent_;
};

GameObject& AddInjuryTool(TeethInjuryData& data, const ToolPlan& plan) {
    GameObject& tool = AddTool(*data.activityParent, plan);
    // The tool is listed under its plan's name, so renaming a plan also changes the key.
    data.injuryToolsList.push_back({plan.name, tool});
    return tool;
}

/// The same pair takes the worms and the pimples.
const ToolPlan kTweezer{
    .name = "Tweezer", .tip = {-0.48, 0.66}, .origin = {0, -0.155}, .rest = Worms::tweezerDefaultPosition};

GameObject& AddInjuryTweezer(TeethInjuryData& data) {
    GameObject& tweezer = AddInjuryTool(data, kTweezer);
    // The tip's own origin lies far off, so that the place where it keeps a worm is between the points.
    const Vec2 points = Worms::wormPositionInsideTheTweezer.xy();
    // The child sits short of the tip by the same offset that its box is moved, so the box still
    // ends up on the tip. It must be added before AddTweezers, which takes the first child as the
    // tip.
    AddTargetBox(tweezer.AddChild("Tip", kTweezer.tip - points), {36, 36}, points);
    GameObject& picture = AddTweezers(tweezer, kTweezer.tip);
    // The tug moves the picture and leaves the tool and its tip where they are. It pulls twice
    // towards the finger, the second time half as far again: about 0.029 and 0.043 units for small
    // worms, and twice that for the large one.
    const auto tug = [&picture](float strength) {
        const Vec2 back = kTweezer.tip * -strength;
        return Clip(0.5f).Shift(picture, {{0, {}}, {0.12f, back}, {0.24f, {}}, {0.36f, back * 1.5f}, {0.5f, {}}});
    };
    AddWaitingAnimator(tweezer)
        .AddState("Teeth_Tweezer_Animation_For_Small_Worms", tug(0.035f))
        .AddState("Teeth_Tweezer_Animation_For_Large_Worms", tug(0.07f));
    return tweezer;
}

void MakeWriggle(GameObject& worm, const std::string& kind, float scale, float angle, int phase) {
    SpriteRenderer& renderer = *worm.SetLocalAngle(angle).Get<SpriteRenderer>();
    Keyframes<Sprite> frames;
    // The phase shifts the starting frame, so phase 2 plays c, d, a, b and neighbouring worms do
    // not move alike. Each frame lasts 0.2 s, which fills the 0.8 s loop exactly.
    for (int i = 0; i < 4; ++i)
        frames.push_back({i * 0.2f, Sprite("lips/worms/" + kind + "_" + "abcd"[(i + phase) % 4]).Scaled(scale)});
    // The worms are created with an empty sprite, so the first frame is set here rather than
    // waiting for the animator.
    renderer.sprite = frames.front().value;
    worm.Add<Animator>().AddState("Wriggle", Clip(0.8f).Loop().Frames(renderer, frames));
}

Objects AddWorms(TeethInjuryData& data) {
    // One lean for each of the nine worms, matched by index to the working positions of the
    // tweezers.
    constexpr std::array<float, 9> kLean{0, 35, -65, -30, 100, -50, 25, 55, -10};
    constexpr std::array<const char*, 3> kKinds{"brown", "green", "white"};
    Kind kind(data, "Worms");
    for (int i = 0; i < 9; ++i) {
        GameObject& site =
            kind.AddSite(kTweezer.TipAt(Worms::tweezerPositionForWorms[i], Worms::tweezerRotationForWormsPickUp.z));
        const Vec2 tail{0, -22 * kPixel};
        // The hole is turned by the same lean as the worm, which keeps it under the worm's tail
        // end.
        GameObject& hole = AddSprite(site, "Hole", Mess("worm_hole").Scaled(i == 0 ? 1.2f : 0.85f),
                                     Rotated(tail, kLean[i]), Order::kMark);
        // The target is made without a picture. Worm 0 stays that way and carries three pieces as
        // children, so that they are taken as one.
        GameObject& worm = kind.AddTarget(site, {}, Order::kWorm);
        if (i == 0) {
            for (int piece = 0; piece < 3; ++piece) {
                const float lean = (piece - 1) * 42.0f;
                // Each piece is shifted so that its own turned tail falls back on the common tail
                // point: the place plus Rotated(tail, lean) is tail again. With leans of -42, 0
                // and 42 degrees, the three fan out of a single hole.
                MakeWriggle(AddSprite(worm, "Piece", {}, tail - Rotated(tail, lean), Order::kWorm), kKinds[piece],
                            0.46f, lean, piece);
            }
        } else {
            MakeWriggle(worm, kKinds[i % 3], 0.44f, kLean[i], i);
        }
        // Hole and ring hang on the site and not on the worm, so they stay behind when the worm is
        // moved.
        data.wormsData.push_back({worm, hole, AddRing(site, {}, i == 0 ? 1 : 0.7f)});
    }
    return kind.targets;
}

void AddBlackHeads(const Surgery& surgery, TeethInjuryData& data) {
    // The same angle must go into Reaching and TipAt, or the sites would no longer lie under the
    // tip of the turned tool.
    const float angle = BlackHeads::toolRotation.z;
    const ToolPlan plan =
        ToolPlan{.name = "Black Head", .tweenPrefix = "Black Head Tool", .rest = BlackHeads::toolDefaultPosition}
            .Reaching(InMouth({-92, 104}), BlackHeads::toolPositionForBlackHead[0], angle);
    GameObject& tool = AddInjuryTool(data, plan);
    AddTip(tool, plan.tip);
    AddPicture(tool, Sprite("kit/tools/blackhead_loop"), plan.tip, 0.42f);
    AddShake(tool, "Black Head Tool Shaking", 2, 5);

    Kind kind(data, "Black Head");
    for (const Vec3 working : BlackHeads::toolPositionForBlackHead) {
        GameObject& site = kind.AddSite(plan.TipAt(working, angle));
        GameObject& head = kind.AddTarget(site, Mess("black_head"), Order::kInjury);
        // The plug is drawn in front of the tool, unlike the head itself, and has no size at
        // first.
        AddSprite(head, "Dirt", Mess("plug"), {0, 8 * kPixel}, Order::kTool + 1).SetLocalScale(0);
        data.blackHeadData.push_back({{}, head, AddRing(site, {})});
    }
    surgery.AddHint("Teeth Injury Black Head", {{tool, kind.targets}});
}

/// Returns the pus, which a tissue wipes.
Objects AddPus(const Surgery& surgery, TeethInjuryData& data) {
    // Only the first working position is matched to a chosen pixel; the other sites keep their
    // distances from it as the working positions give them.
    const ToolPlan plan = ToolPlan{.name = "Pimple Pop", .tip = {-0.4, 0.3}, .rest = {-0.5, -1}}.Reaching(
        InMouth({-122, -116}), Pus::pimpleToolPositionForPusFirst[0]);
    GameObject& needle = AddInjuryTool(data, plan);
    AddTip(needle, plan.tip);
    AddPicture(needle, Sprite("kit/tools/lancet"), plan.tip, 0.31f);

    Kind kind(data, "Pus");
    Objects pus;
    for (const Vec3 working : Pus::pimpleToolPositionForPusFirst) {
        GameObject& site = kind.AddSite(plan.TipAt(working));
        // Only the first layer of pus gets the special name, because the list is empty just once.
        // The name must stay unique to it.
        const char* name = pus.empty() ? Teeth_TIssue_Pus_fading::kFirstLayer : "Pus";
        // Only the boil is a target with a box. The hole and the pus start at zero size, so at
        // first only the swelling and the boil show.
        data.teethPusData.push_back({
            .backLayer = AddSprite(site, "Swelling", Mess("swelling"), {}, Order::kMark),
            .frontLayer = kind.AddTarget(site, Mess("boil"), Order::kInjury),
            .holeLayer = AddSprite(site, "Hole", Mess("pierce"), {}, Order::kInjury).SetLocalScale(0),
            .dirtyLayer = AddSprite(site, name, Mess("pus"), {}, Order::kDust).SetLocalScale(0),
            .indication = AddRing(site, {}, 0.9f),
            .handPinchIndication = kit::AddTapHint(site, "Squeeze Hint"),
        });
        pus.push_back(data.teethPusData.back().dirtyLayer);
    }
    surgery.AddHint("Teeth Injury Pimple Pop", {{needle, kind.targets}});
    return pus;
}

Objects AddPimples(TeethInjuryData& data) {
    Kind kind(data, "Pimple");
    for (const Vec3 working : Pimples::tweezerFirstPosition) {
        // The sites follow from the shared tweezer plan, so moving its tip or origin shifts the
        // pimples and the worms alike.
        GameObject& site = kind.AddSite(kTweezer.TipAt(working));
        data.teethPimplesData.push_back({
            .backLayer = kind.AddTarget(site, Mess("pimple"), Order::kInjury),
            .maskLayer = AddSprite(site, "Shine", Mess("pimple_shine"), {}, Order::kInjury),
            .dirtyLayer = AddSprite(site, "Core", Mess("pimple_core"), {}, Order::kInjury),
            .indication = AddRing(site, {}),
        });
    }
    return kind.targets;
}

/// Returns the spots, which a tissue wipes afterwards.
Objects AddSores(const Surgery& surgery, TeethInjuryData& data) {
    // The cap's place is fixed in the tube's own space, and the tube is sized and laid round that.
    constexpr float kToolScale = 0.55f, kPictureScale = 0.62f;
    const Sprite cap("kit/tools/gel_cap"), look = kit::ToolLook("gel", 0);
    const Vec2 capMiddle = cap.Bounds().Centre();
    // Solved from the cap: the picture's place plus the scaled middle of the cap must equal the
    // cap's fixed position, so that the cap sits on the tube as drawn.
    const Vec2 pictureAt = Glue::repairGlueCapDefaultPosition.xy() - capMiddle * kPictureScale;
    const Vec2 nozzle = pictureAt + look.Point("tip") * kPictureScale;
    // The nozzle is measured inside the tube, but the plan works outside it, where the tube is
    // shrunk to 0.55, so the tip is scaled down to match.
    const ToolPlan plan{.name = "Repair Glue",
                        .tip = nozzle * kToolScale,
                        .origin = {0.1, -0.5},
                        .rest = Glue::repairGlueDefaultPosition};

    GameObject& tube = AddInjuryTool(data, plan).SetLocalScale(kToolScale);
    // The cap is pivoted at its middle so that it turns about itself when it comes off, not about
    // the picture's origin.
    GameObject& lid = AddSprite(tube, "Cap", cap.PivotedAt(capMiddle).Scaled(kPictureScale),
                                Glue::repairGlueCapDefaultPosition.xy(), Order::kTool + 1);
    // Dividing by the tool's scale undoes the shrinking: about 65 pixels inside the tube come out
    // as 36.
    AddTip(tube, nozzle, 36 / kToolScale);
    GameObject& picture = AddSprite(tube, "Picture", look, pictureAt, Order::kTool).SetLocalScale(kPictureScale);
    surgery.scene.ui.assetLists.push_back(kit::Looks(InventoryItems::Gel, {picture}));
    SetGrip(tube, {{-0.55, -1.15}, {0.5, 1.1}});
    Animator& animator = AddWaitingAnimator(tube);

    Kind kind(data, "Injury");
    for (const Vec2 pixels : {Vec2(-28, -140), Vec2(-176, 122), Vec2(120, 136)}) {
        GameObject& site = kind.AddSite(InMouth(pixels));
        // The state is chosen by the number of targets so far, so it has to be read before
        // AddTarget adds this one. Each spot needs a name of its own in that table.
        const char* state = Glue::repairGLueAnimationName.at(kind.targets.size());
        GameObject& spot = kind.AddTarget(site, Mess("salve"), Order::kDust, {80, 48});
        SpriteRenderer& salve = *spot.Get<SpriteRenderer>();
        salve.color.a = 0;
        AddSprite(spot, "Sore", Mess("sore").Scaled(0.8f), {}, Order::kMark);
        // The salve fades in from 0.15 s to 0.85 s, the same span in which the tube's clip below
        // keeps the cap off.
        AddWaitingAnimator(spot).AddState("Spread", Clip(1).Alpha(salve, {{0.15f, 0}, {0.85f, 1}}));
        data.repairGlueData.push_back({spot, {}, AddRing(site, {}, 1)});

        // The tool's place that brings the nozzle over this spot. The clip rubs 0.13 units to
        // either side of it and ends where it began.
        const Vec3 middle = plan.PositionFor(InMouth(pixels)), side{0.13, 0}, off{0.9, 0.5};
        animator.AddState(
            state,
            Clip(1)
                .Position(
                    tube,
                    {{0, middle}, {0.2f, middle - side}, {0.5f, middle + side}, {0.8f, middle - side}, {1, middle}})
                .Shift(lid, {{0, {}}, {0.15f, off}, {0.85f, off}, {1, {}}})
                .Angle(lid, {{0, 0}, {0.15f, -50}, {0.85f, -50}, {1, 0}}));
    }
    // The scratches are not targets, so no tool's hint points at them; they are kept apart in
    // injuriesData. Their tilt comes from x: 200 gives -30 degrees.
    for (const Vec2 pixels : {Vec2(200, -104), Vec2(-36, 142), Vec2(-226, -96)}) {
        GameObject& scratch = AddSprite(kind.AddSite(InMouth(pixels)), "Scratch", Mess("scratch"), {}, Order::kMark);
        data.injuriesData.push_back(scratch.SetLocalAngle(pixels.x * -0.15f));
    }
    surgery.AddHint("Teeth Injury Repair Glue", {{tube, kind.targets}});
    return kind.targets;
}

}  // namespace

void BuildInjuries(const Surgery& surgery) {
    TeethInjuryData& data = surgery.data.teethInjuryData;
    data.activityParent = AddHiddenGroup(surgery.root, "Injuries");
    // The glue comes last, because wiping it also clears the marks that the others leave.
    using enum InjuryActivities;
    data.totalActivitiesList = {Worms, BlackHead, Pus, Pimples, Injury};

    GameObject& tweezer = AddInjuryTweezer(data);
    // The list is built from left to right, so the worms are made first, and the guide turns to
    // the pimples when no worm is left.
    surgery.AddHint("Teeth Injury Tweezer", {{tweezer, AddWorms(data)}, {tweezer, AddPimples(data)}});
    AddBlackHeads(surgery, data);
    GameObject& tissue = AddTissue(surgery, *data.activityParent);
    data.injuryToolsList.push_back({"Tissue", tissue});
    // Building the pus and the sores also adds their own tools and hints, all before this hint is
    // made. Both return what the tissue wipes, and the pus comes first in the guide's order.
    surgery.AddHint("Teeth Injury Tissue",
                    {{tissue, AddPus(surgery, data), kTissueRub}, {tissue, AddSores(surgery, data), kTissueRub}});
}

}  // namespace content::teeth
