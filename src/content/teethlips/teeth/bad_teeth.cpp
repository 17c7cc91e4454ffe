/*
 * Builds the four bad teeth and the stages that treat them: finding the pain, marking, pulling and
 * packing the sockets. One table places the tooth, nerve, mark and socket of each. AddBadTeeth
 * fills the shared data that the marker's and the pliers' lessons read afterwards, so it has to
 * run before them, and the parents of the pain check and the marking have to exist before it.
 */
#include "teethlips/teeth/bad_teeth.h"

#include "content/teethlips/teeth/surgery.h"
#include "teethlips/teeth/teeth_animation_events.h"

namespace content::teeth {
namespace {

/// In pixels, each row from the right of the screen to its left.
constexpr std::array<Vec2, 23> kHealthyTeeth{{
    {241, -65},   {212, -59},  {180, -56},  {164, -113}, {86, -58},  {29, -52},  {-34, -58}, {-92, -58},
    {-180, -106}, {-192, -56}, {-229, -61}, {239, 24},   {212, 35},  {183, 44},  {111, 56},  {70, 59},
    {25, 60},     {-21, 60},   {-66, 59},   {-108, 62},  {-176, 44}, {-198, 35}, {-222, 24},
}};

// The order of the table is the order of marking and of the sockets, whereas checkerIndex picks
// the slot in the pain checker's lists. The two differ: the second row here has checker index 2.
struct BadTooth {
    BrokenTeeth place;
    Vec2 pixels;
    const char* sprite;
    /// The pain checker numbers the teeth along each row; the other tools go down each side, as this list does.
    int checkerIndex;

    // Pixels count downwards from the middle of the mouth, so upper teeth have a negative y.
    Vec2 At() const { return InMouth(pixels); }
    /// 1 for an upper tooth and -1 for a lower.
    float Up() const { return pixels.y < 0 ? 1 : -1; }
    // Points up for an upper tooth and down for a lower one, 44 pixels either way.
    Vec2 TowardsGum() const { return {0, Up() * 44 * kPixel}; }
};

// Her own right is the left of the screen.
constexpr std::array<BadTooth, 4> kBadTeeth{{
    {BrokenTeeth::RightTop, {-146, -58}, "teeth/mouth/chipped", 0},
    {BrokenTeeth::RightBottom, {-146, 52}, "teeth/mouth/holed", 2},
    {BrokenTeeth::LeftTop, {140, -58}, "teeth/mouth/holed", 1},
    {BrokenTeeth::LeftBottom, {149, 52}, "teeth/mouth/chipped", 3},
}};

/// Lets a tooth's roots slide out of the gum as the tooth is pulled from its place.
class Roots : public Component {
public:
    // The roots sit at the tooth's own origin, so their starting place is also the tooth's. It
    // must be read before the tooth moves.
    void OnStart() override { socket_ = gameObject().Position(); }
    void OnUpdate() override {
        // A pull of 0.09 shows half the roots and 0.18 or more shows them whole. Taking the
        // maximum keeps them out when the tooth shakes back towards its place.
        out_ = std::max(out_, Clamp01(Distance(gameObject().Position(), socket_) / 0.18f));
        gameObject().SetLocalScale({1, out_, 1});
    }

private:
    Vec3 socket_;
    float out_ = 0;
};

GameObject& AddOuch(GameObject& parent, Vec2 at) {
    GameObject& ouch = AddSprite(parent, "Ouch", Sprite("teeth/mess/ouch"), at, Order::kRing).SetActive(false);
    kit::Beckon(ouch);
    return ouch;
}

void AddBadTeeth(const Surgery& surgery) {
    TeethPainCheckerAndMarkerData& check = surgery.data.teethPainCheckerAndMarkerData;
    // Among the dirt, so that they are there as soon as the open mouth is.
    GameObject& group = surgery.data.dirtyData.dirtActivityParent->AddChild("Bad Teeth");
    // The same group serves as the teeth's parent and as the pulling stage's activity.
    surgery.data.brokenTeethParent = surgery.data.brokenTeethData.activityParent = group;
    // These two lists are written by checkerIndex, in the order 0, 2, 1, 3, and so need their full
    // size beforehand. The others grow in table order.
    check.markerHint.resize(kBadTeeth.size());
    check.brokenTeeth.resize(kBadTeeth.size());

    int number = 0;
    for (const BadTooth& bad : kBadTeeth) {
        const std::string name = std::to_string(++number);
        const float scale = bad.Up() > 0 ? 1 : 0.84f;
        GameObject& tooth = AddSprite(group, name, Sprite(bad.sprite).Scaled(scale), bad.At(), Order::kBadTooth);
        GameObject& roots = AddSprite(tooth, "Roots", Sprite("teeth/mouth/roots").Scaled(scale), {}, Order::kRoots);
        // Tooth and roots are flipped together, since the roots must point into the lower gum.
        tooth.Get<SpriteRenderer>()->flipY = roots.Get<SpriteRenderer>()->flipY = bad.Up() < 0;
        roots.SetLocalScale({1, 0, 1}).Add<Roots>();
        AddTargetBox(tooth, {60, 64});
        surgery.data.brokenTeethData.brokenTeeth.push_back({bad.place, tooth});

        // The pain goes with the tooth.
        GameObject& nerve = tooth.AddChild(std::to_string(bad.checkerIndex + 1));
        AddOuch(nerve, bad.TowardsGum());
        nerve.Add<EdgeCollider>(std::vector<Vec2>{{0, -0.07}, {0, 0.07}}, 0.06f);
        nerve.Add<Broken_Teeth_Trigger>();
        check.brokenTeeth[bad.checkerIndex] = {bad.place, nerve};

        // The mark starts transparent inside a box of its own under the marking group, so it does
        // not depend on the tooth object. AddMarker later finds this box as the mark's parent.
        GameObject& toMark = check.markerParent->AddChild(name, bad.At());
        AddTargetBox(toMark, {60, 64});
        check.markerData.push_back(
            {bad.place, AddSprite(toMark, "Mark", Sprite("teeth/mess/cross"), {}, Order::kMark, 0)});
        AddBeacon(*check.markerParent, toMark, 0.95f);
        check.markerHint[bad.checkerIndex] = AddOuch(*check.markerParent, bad.At() + bad.TowardsGum());
    }
    // The pliers come up from below the mouth, and would pass over a lower tooth on their way to the one above it:
    // the lower teeth are taken first.
    std::ranges::stable_partition(surgery.data.brokenTeethData.brokenTeeth, [](const Teeth& tooth) {
        return tooth.brokenTeeth == BrokenTeeth::RightBottom || tooth.brokenTeeth == BrokenTeeth::LeftBottom;
    });
}

void AddHealthyTeeth(TeethPainCheckerAndMarkerData& data) {
    for (const Vec2 pixels : kHealthyTeeth) {
        // The size is read before the push, so the names run from "1" to "23" in the order of
        // kHealthyTeeth.
        GameObject& tooth =
            data.painCheckerParent->AddChild(std::to_string(data.unBrokenTeeth.size() + 1), InMouth(pixels));
        tooth.Add<EdgeCollider>(std::vector<Vec2>{{0, -0.03}, {0, 0.03}});
        tooth.Add<UnBroken_Teeth_Trigger>();
        data.unBrokenTeeth.push_back(tooth);
    }
}

/// From the machine, the probe feels its way along one row and finds that row's two bad teeth.
Clip ScanOfRow(GameObject& probe, const ToolPlan& plan, Vec2 dock, int firstTooth) {
    // The probe's place when its tip is in the dock. The lift is in fact a dip of 0.06, and gives
    // the path its small bobs.
    const Vec3 docked = plan.PositionFor(dock), lift{0, -0.06};
    // A row's two teeth are neighbours in the checker's numbering: 0 and 1 above, 2 and 3 below.
    // The even one is on the left of the screen.
    const ToolPositions &left = Broken_Teeth_Trigger::kPositions.at(firstTooth),
                        &right = Broken_Teeth_Trigger::kPositions.at(firstTooth + 1);
    const auto between = [&](float t) { return Lerp(left.toolSecondPosition, right.toolSecondPosition, t); };
    // The controller must already be on the probe when the clip is made, since the pointer is
    // followed at once.
    auto& events = *probe.Get<TeethAnimationEventController>();
    const auto found = [&events] { events.OnPlayBetweenAnimation(); };
    // The probe rests on the left tooth from 1.5 to 2 seconds and on the right from 3.7 to 4.3.
    // Each event falls 0.05 seconds into a rest, so the probe is already in place when the find is
    // reported.
    return Clip(5.1f)
        .Position(probe, {{0, docked + lift},
                          {0.2f, docked},
                          {0.6f, docked},
                          {1.3f, left.toolFirstPosition},
                          {1.5f, between(0)},
                          {2, between(0)},
                          {2.25f, between(0.2f) + lift},
                          {2.5f, between(0.38f)},
                          {2.75f, between(0.5f) + lift},
                          {3, between(0.62f)},
                          {3.5f, right.toolFirstPosition + lift},
                          {3.7f, between(1)},
                          {4.3f, between(1)},
                          {5.1f, plan.rest}})
        .At(1.55f, found)
        .At(3.75f, found);
}

void AddPainChecker(const Surgery& surgery) {
    TeethPainCheckerAndMarkerData& data = surgery.data.teethPainCheckerAndMarkerData;
    // Ties a spot in the mouth to the rules' tool position for it. {29, -52} is kHealthyTeeth[5],
    // hence kPositions[5]; reordering the teeth would break the pair.
    const ToolPlan plan = ToolPlan{.name = "Pain Checker", .tip = {0.1, 0.55}, .rest = kProbeRest}.Reaching(
        InMouth({29, -52}), UnBroken_Teeth_Trigger::kPositions[5].toolSecondPosition);
    GameObject& probe = AddTool(*data.painCheckerParent, plan);
    AddTip(probe, plan.tip, 20);
    AddPicture(probe, Sprite("teeth/tools/probe"), plan.tip);
    data.painCheckerTool = probe;

    constexpr Vec2 kMachineAt{-0.45, -2.55}, kAway{-2.2, -2.55};
    const Sprite look("teeth/tools/scanner");
    GameObject& machine = AddSprite(*data.painCheckerParent, "Machine", look, kAway, Order::kWire);
    GameObject& dock = machine.AddChild("Dock", look.Point("dock"));
    AddTargetBox(dock, {150, 200}, {0, -60 * kPixel});
    AddBeacon(machine, dock, 1.1f);
    data.painCheckerTrigger = dock;
    for (const auto& [id, to] : {std::pair{"Pain Checker Come In", kMachineAt}, {"Pain Checker Come Out", kAway}}) {
        // The tween is registered on the probe but moves the machine, so it ignores the object it
        // is given. The target is copied because the list it comes from ends with the loop.
        probe.Add<AuthoredTween>(id, [&machine, to = to](GameObject&) { return Tween::LocalMove(machine, to, 0.45f); });
    }

    probe.Add<TeethAnimationEventController>();
    const auto& runs = TeethPainCheckerTriggerDetecteion::kRuns;
    // Worked out from where the machine will stand, because at this point it is still parked at
    // kAway and the dock's own position would be wrong.
    const Vec2 docked = kMachineAt + look.Point("dock");
    AddWaitingAnimator(probe)
        .AddState(runs[0], ScanOfRow(probe, plan, docked, 0))
        .AddState(runs[1], ScanOfRow(probe, plan, docked, 2));
    surgery.AddHint("Teeth Pain Checker", {{probe, {dock}}});
}

Lesson AddMarker(TeethPainCheckerAndMarkerData& data) {
    const ToolPlan plan = ToolPlan{.name = "Marker", .tip = {-0.07, 0.145}, .rest = kProbeRest}.Reaching(
        kBadTeeth[0].At() - Vec2(0.03, 0), Marker_Teeth_Trigger::kPositions[0].toolSecondPosition);
    GameObject& pen = AddTool(*data.markerParent, plan);
    AddTip(pen, plan.tip);
    AddPicture(pen, Sprite("teeth/tools/marker"), plan.tip);
    data.markerTool = pen;

    Lesson lesson{pen, {}};
    // The targets are the boxes around the marks, in the order of the table.
    for (const Teeth& mark : data.markerData) lesson.targets.push_back(mark.teeth->Parent());
    return lesson;
}

Lesson AddPliers(const Surgery& surgery) {
    BrokenTeethData& data = surgery.data.brokenTeethData;
    // The rules turn the pliers over for a lower tooth and hold them as far above it as they hold them below an upper
    // one: the rows lie that far apart only if the jaws reach this far from the finger.
    const ToolPlan plan =
        ToolPlan{.name = "Pliers",
                 .tweenPrefix = "Piler",
                 .tip = {0, 0.569},
                 .rest = Piler_Teeth_Trigger::toolDefaultPosition}
            .Reaching(kBadTeeth[0].At() - Vec2(0.01, 0), Piler_Teeth_Trigger::kPositions[0].toolFirstPosition);
    GameObject& pliers = AddTool(surgery.root, plan);
    AddTip(pliers, plan.tip);
    AddPicture(pliers, Sprite("teeth/tools/pliers"), plan.tip);
    AddShake(pliers, "PilerTool Shaking", 1, 4);
    data.brokenTeethTool = pliers;

    Lesson lesson{pliers, {}};
    // This list has already been partitioned, so the lesson points to the lower teeth first, as
    // the pulling does.
    for (const Teeth& tooth : data.brokenTeeth) lesson.targets.push_back(tooth.teeth);
    return lesson;
}

Lesson AddSockets(const Surgery& surgery) {
    using Socket = Teeth_Tweezer_Tissue_Trigger_Detection;
    TissueTeethData& data = surgery.data.tissueTeethData;
    GameObject& group = AddHiddenGroup(surgery.root, "Sockets");
    data.activityParent = group;
    for (const BadTooth& bad : kBadTeeth) {
        // Counts from "0", unlike the teeth, whose names begin at "1".
        const std::string name = std::to_string(data.simpleTissueLayer.size());
        GameObject& socket = AddSprite(group, name, Sprite("teeth/mess/wad"), bad.At(), Order::kInjury, 0);
        AddBeacon(group, socket, 0.85f);
        data.simpleTissueLayer.push_back(socket);
        // Lies on the clean wad at the same index, also transparent at first, so the two lists
        // must stay in step.
        data.redTissueLayer.push_back(
            AddSprite(group, "Soaked", Sprite("teeth/mess/wad_soaked"), bad.At(), Order::kMark, 0));
    }

    const ToolPlan plan =
        ToolPlan{.name = "Tweezer", .tip = {-0.095, 0.13}, .rest = Socket::toolDefaultPosition + Vec3(0, -0.1)}
            .Reaching(kBadTeeth[0].At() - Vec2(0.015, 0), Socket::toolFirstPosition[0]);
    GameObject& tweezer = AddTool(group, plan);
    data.tool = tweezer;
    // The wad hangs from the tip, so it travels with the tweezer, and is drawn one order below the
    // tool.
    data.toolTissue = AddSprite(AddTip(tweezer, plan.tip), "Tissue", Sprite("teeth/mess/wad"), {}, Order::kTool - 1);
    AddTweezers(tweezer, plan.tip);
    return {tweezer, data.simpleTissueLayer};
}

}  // namespace

void BuildBadTeeth(const Surgery& surgery) {
    TeethPainCheckerAndMarkerData& check = surgery.data.teethPainCheckerAndMarkerData;
    check.painCheckerParent = AddHiddenGroup(surgery.root, "Pain Check");
    check.markerParent = AddHiddenGroup(surgery.root, "Marking");
    AddBadTeeth(surgery);
    AddHealthyTeeth(check);
    AddPainChecker(surgery);
    // The list is evaluated from left to right, so the tools are built in the order in which the
    // hint teaches them. AddMarker and AddPliers copy their targets now and would not see a tooth
    // added later.
    surgery.AddHint(kBadTeethHint, {AddMarker(check), AddPliers(surgery), AddSockets(surgery)});
}

}  // namespace content::teeth
