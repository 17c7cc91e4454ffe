// The leg level: six steps clean the leg (cream and wax, pimples, shampoo, sponge, shower, towel), and then it takes an
// anklet and a tattoo.

#include "content/gameplay/scene.h"
#include "gameplay/drag_drop_2d.h"
#include "gameplay/leg/leg_cleaning_manager.h"

namespace content::decoration {
namespace {

using namespace gameplay;

/// The layers of the cleaning, from the skin up. A stroke of a tool uncovers or hides the layers of its range. The wax
/// goes on over the mud, and is gone before the mud is washed off.
namespace Order {
inline constexpr int kHair = -16, kPimples = -14, kMud = -13, kCream = -12, kDrops = -11, kLather = -10, kWater = -9;
}

constexpr Vec2 kShinMiddle{-0.7, 0.8};
constexpr Vec2 kTattooStart{-0.6, 0.9};
/// Anklet 0 sits on the foot, the others round the ankle.
constexpr Vec2 kFootPlace{-0.5, -2.02}, kAnklePlace{-0.68, -1.8};
constexpr Vec3 kAnkletRest{1.35, -1.2};
/// From where the cream brush waits to the middle of its picture.
constexpr Vec2 kBrushDrawnFromRest{0.57, 0.82};
constexpr float kAnkletScale = 0.85f;
/// Where a tool waits while its group has not yet slid in.
constexpr float kOffStage = 6;
/// How long the wax strip takes to peel off the shin: its nine rolls and a moment more.
constexpr float kWaxSeconds = 9 * 0.32f + 0.2f;

/// A leg point of the picture's sheet, in pixels from its top left.
constexpr Vec2 OnSheet(float x, float y) { return {(x - 360) / 128, (640 - y) / 128}; }
/// To and fro down the shin from its middle, in the world: how a glove shows a tool that must go all over it.
const std::vector<Vec2> kScrub{{-0.8f, 1.2f}, {0.8f, 0.8f}, {-0.8f, 0.2f}, {0.8f, -0.3f}, {-0.6f, -1.0f}};

/// Once the tool has passed over some of its checkpoints, its glove, shown again at the let-go, scrubs over those that
/// are left: from the one nearest the tool's tip to the next nearest, and so on.
class ScrubWhatIsLeft : public Component {
public:
    Handle<kit::GloveHint> glove;
    Obj group, tip;

    void OnAttach() override {
        glove = gameObject().Get<kit::GloveHint>();
        _first = glove->target;
    }

    void OnEnable() override {
        const Obj checkpoints = group->Find("Checkpoints");
        std::vector<Obj> left;
        for (GameObject* point : checkpoints ? checkpoints->Children() : std::vector<GameObject*>{}) {
            if (point->Get<Collider>()->IsEnabled()) left.emplace_back(point);
        }
        if (left.empty() || std::ssize(left) == checkpoints->ChildCount()) {
            glove->target = _first;
            glove->sweep = kScrub;
            return;
        }
        std::vector<Vec2> sweep;
        Vec2 at = tip->Position().xy();
        Obj first;
        while (!left.empty()) {
            const auto next = std::ranges::min_element(left, [at](const Obj& a, const Obj& b) {
                return Distance(a->Position().xy(), at) < Distance(b->Position().xy(), at);
            });
            at = (*next)->Position().xy();
            if (first) {
                sweep.push_back(at - first->Position().xy());
            } else {
                first = *next;
            }
            left.erase(next);
        }
        glove->target = first;
        glove->sweep = std::move(sweep);
    }

private:
    Obj _first;
};

GameObject& AddLayer(GameObject& parent, std::string name, std::string_view art, int order,
                     MaskInteraction masking = MaskInteraction::None) {
    const Sprite sprite = Art(art);
    GameObject& layer = parent.AddChild(std::move(name), sprite.Home());
    layer.Add<SpriteRenderer>(sprite, order).maskInteraction = masking;
    return layer;
}

/// Rows of three points across the leg, each row given by its height and the leg's edges there, on the sheet.
void AddCheckpoints(GameObject& group, std::initializer_list<std::array<float, 3>> rows) {
    GameObject& checkpoints = group.AddChild("Checkpoints");
    for (const auto& [y, left, right] : rows) {
        for (const float share : {0.2f, 0.5f, 0.8f}) {
            GameObject& point = checkpoints.AddChild("Checkpoint", OnSheet(Lerp(left, right, share), y));
            point.SetTag("Tatoo").Add<BoxCollider>(Vec2(0.45, 0.45));
        }
    }
}

/// A burst of the style's particles each time it is played, sized for the whole view.
GameObject& AddBurst(GameObject& parent, std::string name, ParticleStyle style, Vec2 at) {
    style.loop = false;
    style.rate = 0;
    style.duration = 0;
    style.burst = std::max(style.burst, 10);
    GameObject& burst = parent.AddChild(std::move(name), at);
    burst.Add<ParticleSystem>(kit::InWorld(std::move(style), kViewSize), Layer::kMachine + 4);
    return burst;
}

struct MaskingTool {
    GameObject& group;
    GameObject& tool;
};

/// A tool of the given kind that draws strokes over the orders `range`; its group holds it, its strokes and its
/// checkpoints.
MaskingTool AddMaskingTool(GameObject& parent, const char* kind, Sprite sprite, float scale, float width,
                           OrderRange range, GameObject& shin, bool slidesItself) {
    GameObject& group = parent.AddChild(kind, {slidesItself ? kOffStage : 0, 0}).SetActive(false);
    Vec3 rest = DragDrop2D::kRest;
    if (!slidesItself) rest.x = kOffStage;
    GameObject& tool = group.AddChild(std::string(kind) + " Tool", rest).SetLocalScale(scale);
    tool.Add<SpriteRenderer>(sprite, Layer::kMachine);
    AddFingerBox(tool, sprite, scale);
    tool.Add<Body>();

    GameObject& hints = tool.AddChild("Hints");
    hints.AddChild("Spare");
    // Taken by its tip to the shin, it scrubs over the leg, as the step wants.
    GameObject& glove = kit::AddDragHint(hints, "Glove", sprite.Point("tip"), shin);
    glove.Get<kit::GloveHint>()->sweep = kScrub;
    GameObject& tip = tool.AddChild("Tip", sprite.Point("tip"));
    auto& scrub = glove.Add<ScrubWhatIsLeft>();
    scrub.group = group;
    scrub.tip = tip;
    GameObject& check = tool.AddChild("Coverage", sprite.Point("tip"));
    check.Add<CircleCollider>(0.3f / scale);
    tool.AddChild("Spare");
    AddBurst(tool, "Bubbles", kit::RisingBubbles(), sprite.Point("tip"));

    GameObject& lines = group.AddChild("Strokes");
    auto& drag = tool.Add<DragDrop2D>();
    drag.startingPoint = tip;
    drag.lineParent = lines;
    drag.startWidth = drag.endWidth = width;
    drag.line = [range](GameObject& line) {
        line.name = "Stroke";
        line.Add<Stroke>(1, range);
    };
    GameObject& area = group.AddChild("Drawing Area");
    area.AddChild("BL", {-2.4, -2.6});
    area.AddChild("TR", {1.2, 4.2});
    drag.lineDrawArea = area;
    return {group, tool};
}

void AddCoverage(MaskingTool masking, std::initializer_list<std::array<float, 3>> rows) {
    AddCheckpoints(masking.group, rows);
    masking.tool.Child(2).Add<CompleteCheck>().completeCheckGO = masking.group.Find("Checkpoints");
}

/// The rows that the hair covers, and those of the whole leg.
constexpr std::initializer_list<std::array<float, 3>> kShinRows{
    {330, 130, 410}, {430, 120, 400}, {530, 132, 384}, {630, 162, 368}, {730, 192, 352}};
constexpr std::initializer_list<std::array<float, 3>> kLegRows{{200, 110, 445}, {340, 125, 415}, {480, 124, 392},
                                                               {620, 160, 370}, {760, 200, 350}, {900, 190, 350}};

Clip WaxClip(GameObject& wax, GameObject& roll, HairAnimationController& peel) {
    SpriteRenderer& renderer = *wax.Get<SpriteRenderer>();
    Keyframes<Sprite> frames{{0, Art("leg/cream")}};
    Keyframes<Vec3> rolling{{0, Vec3(OnSheet(270, 260)) - wax.LocalPosition()}};
    float time = 0;
    for (const int edge : {300, 370, 440, 510, 580, 650, 720, 790, 860}) {
        time += 0.32f;
        frames.push_back({time, Art(fmt::format("leg/peeled_{}", edge))});
        rolling.push_back({time, Vec3(OnSheet(edge > 700 ? 272 : 262, edge - 30)) - wax.LocalPosition()});
    }
    return Clip(time + 0.2f)
        .Frames(renderer, std::move(frames))
        .Position(roll, std::move(rolling))
        .Active(roll, {{0, true}, {time + 0.1f, false}})
        .At(time + 0.2f, [&peel] { peel.WaitForWaxAnimation(); });
}

void AddHair(LegCleaningManager& leg, GameObject& root, GameObject& shin) {
    leg.hairImage = AddLayer(root, "Hair", "leg/hair", Order::kHair);
    GameObject& wax = AddLayer(root, "Wax", "leg/cream", Order::kCream, MaskInteraction::VisibleInsideMask);
    const Sprite cream = Art("leg/cream");
    wax.Add<BoxCollider>(cream.Size() * 0.85f, cream.Bounds().Centre()).SetEnabled(false);
    GameObject& hint = wax.AddChild("Hint", kShinMiddle - wax.LocalPosition()).SetActive(false);
    hint.Add<Animator>().AddState("Machine Indication", Clip(1).Loop().Size(hint, {{0, 1}, {0.5f, 1.08f}, {1, 1}}));
    // As long as the whole peel: the strip comes off only while the finger stays down.
    kit::AddHoldHint(hint, "Glove", {}, kWaxSeconds).SetActive(true);
    GameObject& roll = wax.AddChild("Roll").SetActive(false).SetLocalScale(0.72f);
    roll.Add<SpriteRenderer>(Art("leg/peel_roll"), Order::kCream + 1);
    auto& peel = wax.Add<HairAnimationController>();
    wax.Add<Animator>().AddState("Idle").AddState("Wax Animation", WaxClip(wax, roll, peel));
    leg.hairLayerImage = wax;

    // The brush waits where the rules put every masking tool, but is drawn up and to the right of that, above its bowl
    // on the cushion, beside the toes.
    constexpr float kBrushScale = 0.55f;
    const Sprite brushArt = Art("machines/cream_brush").PivotedAt(-kBrushDrawnFromRest / kBrushScale);
    MaskingTool brush =
        AddMaskingTool(root, kHairMasking, brushArt, kBrushScale, 0.95f, {Order::kCream, Order::kCream}, shin, true);
    AddCoverage(brush, kShinRows);
    // A stroke draws while the tool's place, not its tip, is inside the area: the area goes with the picture, so that
    // the tip draws over the whole shin and no further.
    for (GameObject* corner : brush.group.Find("Drawing Area")->Children()) {
        corner->SetLocalPosition(corner->LocalPosition() + Vec3(kBrushDrawnFromRest, 0));
    }
    GameObject& bowl = brush.group.AddChild("Cream Bowl", {2.04, -3.14}).SetLocalScale(0.5f);
    bowl.Add<SpriteRenderer>(Art("machines/cream_bowl"), Layer::kMachine - 1);
    leg.hairCreamBowl = bowl;
    leg.hairMachineParent = leg.hairMaskingCompleteObject = brush.group;
}

void AddPimples(LegCleaningManager& leg, GameObject& root) {
    GameObject& spots = root.AddChild("Pimples");
    for (const Vec2 at : {Vec2(-1.2, 1.8), Vec2(-0.5, 0.6), Vec2(-0.95, -0.4)}) {
        GameObject& pimple = spots.AddChild("Pimple Spot", at).AddChild("Pimple").SetTag("Pimple").SetActive(false);
        pimple.Add<SpriteRenderer>(Sprite("kit/mess/pimple"), Order::kPimples);
        pimple.Add<BoxCollider>(Vec2(0.5, 0.5));
        pimple.AddChild("Redness").Add<SpriteRenderer>(Sprite("kit/mess/redness"), Order::kPimples - 1);
        // The pen's tip, which is 0.6 above its pivot, on the pimple.
        pimple.AddChild("Machine Pose", {0, -0.6});
    }
    leg.pippleParent = spots;
    leg.pimpleChangeImage = Sprite("kit/mess/pimple_popped");

    GameObject& holder = root.AddChild("Pimple Machine Holder", {0.9, -2.2});
    GameObject& pen = holder.AddChild("Pipple Machine", {kOffStage, 0}).SetLocalAngle(-24.317f).SetActive(false);
    const Sprite look = Art("machines/pimple_pen");
    pen.SetLocalScale(0.6f).Add<SpriteRenderer>(look, Layer::kMachine).flipX = true;
    AddFingerBox(pen, look, 0.6f);
    pen.Add<Body>();
    GameObject& hint = pen.AddChild("Hint");
    pen.Add<Drag>();
    std::vector<Obj> pimples;
    for (GameObject* spot : spots.Children()) pimples.push_back(spot->Child(0));
    GameObject& glove = kit::AddDragHint(hint, "Glove", look.Point("tip"), *pimples.front()).SetActive(true);
    auto& aim = glove.Add<AimAtOpenTarget>();
    aim.hint = glove.Get<kit::GloveHint>();
    aim.targets = std::move(pimples);
    aim.marker = 0;
    leg.pimpleMachine = pen;
}

void AddShampoo(LegCleaningManager& leg, GameObject& root, GameObject& shin) {
    GameObject& drops = root.AddChild("Shampoo Drops");
    for (const Vec2 at :
         {Vec2(-1.4, 2.4), Vec2(-0.7, 2.4), Vec2(0, 2.4), Vec2(-1.4, 1.5), Vec2(-0.75, 1.5), Vec2(-0.1, 1.5),
          Vec2(-1.2, 0.6), Vec2(-0.65, 0.6), Vec2(-0.1, 0.6), Vec2(-1.1, -0.3), Vec2(-0.65, -0.3), Vec2(-0.2, -0.3)}) {
        GameObject& drop = drops.AddChild("Water Drop", at).SetTag("Water Drop");
        drop.Add<SpriteRenderer>(Art("leg/shampoo_blob"), Order::kDrops).color = Color(1, 1, 1, 0);
        drop.Add<BoxCollider>(Vec2(0.45, 0.45));
        leg.dropLenght.push_back(drop);
    }

    GameObject& holder = root.AddChild("Shampoo Holder", {0.3, -2.3}).SetActive(false);
    GameObject& bottle = holder.AddChild("Shampoo Object", {kOffStage, 0}).SetActive(false).SetLocalScale(0.75f);
    bottle.Add<BoxCollider>(Vec2(1.6, 1.6));
    bottle.Add<Body>();
    GameObject& hint = bottle.AddChild("Hint");
    bottle.Add<SpriteRenderer>(Art("machines/shampoo"), Layer::kMachine);
    // Squeezed while it is held.
    bottle.Add<Animator>().AddState("Idle").AddState(
        "Shampoo Bottle Animation",
        Clip(0.6f).Loop().Scale(bottle, {{0, {0.75, 0.75, 1}}, {0.3f, {0.81, 0.68, 1}}, {0.6f, {0.75, 0.75, 1}}}));
    bottle.Add<Drag>();
    // From the nozzle, so that the glove leaves the bottle in sight.
    GameObject& glove = kit::AddDragHint(hint, "Glove", Art("machines/shampoo").Point("tip"), shin).SetActive(true);
    glove.Get<kit::GloveHint>()->sweep = kScrub;
    leg.ShampooGameObject = bottle;
}

void AddCleaning(LegCleaningManager& leg, GameObject& picture) {
    GameObject& root = picture.AddChild("Cleaning");
    GameObject& shin = picture.AddChild("Shin Middle", kShinMiddle);
    AddHair(leg, root, shin);
    AddPimples(leg, root);
    leg.mudLayer = AddLayer(root, "Mud", "leg/mud", Order::kMud);
    AddShampoo(leg, root, shin);
    leg.spongeLayer = AddLayer(root, "Lather", "leg/lather", Order::kLather, MaskInteraction::VisibleInsideMask);
    leg.showerLayer = AddLayer(root, "Water", "leg/water", Order::kWater, MaskInteraction::VisibleInsideMask);

    // Each of the last three tools waits in a holder that the step before it shows.
    const auto holder = [&root](std::string name) -> GameObject& {
        return root.AddChild(std::move(name)).SetActive(false);
    };
    MaskingTool sponge = AddMaskingTool(holder("Sponge Holder"), kSpongeMasking, Sprite("kit/tools/sponge"), 0.6f, 1.1f,
                                        {Order::kLather, Order::kLather}, shin, false);
    AddCoverage(sponge, kLegRows);
    MaskingTool shower = AddMaskingTool(holder("Shower Holder"), kWaterMasking, Sprite("kit/tools/shower_head"), 0.5f,
                                        1.1f, {Order::kMud, Order::kWater}, shin, false);
    AddCoverage(shower, kLegRows);
    MaskingTool towel = AddMaskingTool(holder("Towel Holder"), kTowelMasking, Sprite("kit/tools/towel"), 0.6f, 1.2f,
                                       {Order::kWater, Order::kWater}, shin, false);
    AddCoverage(towel, kLegRows);
    leg.spongeMachineGameObject = sponge.group;
    leg.showerMAchine = shower.group;
    leg.TowelMachine = towel.group;

    leg.CleaningItems = {
        leg.hairMachineParent, leg.hairLayerImage,    leg.pimpleMachine->Parent(), leg.ShampooGameObject->Parent(),
        sponge.group.Parent(), shower.group.Parent(), towel.group.Parent(),        leg.showerLayer,
        leg.pippleParent};
    leg.TaskCompletePerticles = AddBurst(picture, "Step Sparkle", kit::Sparkle(), kShinMiddle);
    leg.taskCompleteSound = {"jingles/task_1", "jingles/task_2", "jingles/task_3"};
}

void AddAnklet(GameObject& picture) {
    GameObject& worn = picture.AddChild("Anklet", kAnklePlace).SetTag("Payal").SetActive(false);
    worn.SetLocalScale(kAnkletScale).Add<SpriteRenderer>(Sprite(), Layer::kJewel);
    worn.Add<BoxCollider>(Vec2(1.2, 0.8), Vec2(0, -0.3));
    GameObject& places = picture.AddChild("Anklet Places");
    places.AddChild("Foot", kFootPlace);
    places.AddChild("Ankle", kAnklePlace);
    GameObject& prop = AddProp(picture, "Payal Drag Button", kAnkletRest, {1.4, 1.1}, Layer::kProp);
    prop.SetLocalScale(kAnkletScale).Get<BoxCollider>()->offset = {0, -0.3};
    kit::AddDragHint(prop.Child(0), "Glove", {}, worn).SetActive(true);
}

GameObject& AddCleaningButtons(GameObject& panel, LegCleaningManager& leg) {
    GameObject& row = panel.AddChild("Cleaning Buttons");
    const std::array<std::pair<Sprite, void (LegCleaningManager::*)()>, 6> steps{{
        {Art("machines/cream_brush"), &LegCleaningManager::OnPressingHairRemoveButton},
        {Art("machines/pimple_pen"), &LegCleaningManager::OnPressingPimpleRemoveButton},
        {Art("machines/shampoo"), &LegCleaningManager::OnPressingShampooButton},
        {Sprite("kit/tools/sponge"), &LegCleaningManager::OnPressingSpongeButton},
        {Sprite("kit/tools/shower_head"), &LegCleaningManager::OnPressingShowerButton},
        {Sprite("kit/tools/towel"), &LegCleaningManager::OnPressingTowelButton},
    }};
    for (int step = 0; step < 6; ++step) {
        const auto handler = steps[step].second;
        Button& button =
            AddPictureKey(row, fmt::format("Cleaning Step {}", step + 1), steps[step].first, kit::Tone::Sky,
                          {-295 + step * 118.0f, kBarY}, [&leg, handler] { (leg.*handler)(); });
        button.interactable = false;
        // Its glove shows only while it can be pressed.
        auto& hint = button.gameObject().Add<HintWhile>();
        hint.hint = kit::AddTapHint(button.gameObject(), "Hint", {-30, -24});
        hint.when = [&button] { return button.interactable; };
        leg.legUiButtons.push_back(button.gameObject());
    }
    return row;
}

void AddPanel(const DecorationScene& scene, LegCategory& legs, GameObject& picture) {
    UiManager& ui = scene.ui;
    GameObject& panel = scene.bars.AddChild("Leg Panel").SetActive(false);
    legs.LegCategoryPanel = panel;
    auto& leg = panel.Add<LegCleaningManager>();
    AddCleaningButtons(panel, leg);
    AddCleaning(leg, picture);
    leg.loadingScreen = ui.loadingScreen;

    GameObject& decoration = panel.AddChild("Leg Decoration").SetActive(false);
    leg.LegNextCategoryParent = decoration;
    GameObject& buttons = decoration.AddChild("Leg Buttons");
    ui.LegUiButtons = buttons;
    AddPhotoButton(scene, buttons, BarSlot(0));
    ui.LegCategoryButtons = {
        AddPictureKey(buttons, "Leg Tattoo Button", Art("icons/leg_tattoo"), kit::Tone::Pink, BarSlot(1),
                      [&ui] { ui.OpenLegTatoSelectionPanel(); })
            .gameObject(),
        AddPictureKey(buttons, "Anklet Button", Art("anklets/loose_bells"), kit::Tone::Pink, BarSlot(2), [&ui] {
            ui.OpenPayalSelectionPanel();
        }).gameObject()};

    ui.nextButtonForLegCategory =
        kit::AddNextButton(
            panel, [&ui] { ui.OnPressingNextButtonOfLegCategory(); }, "Leg Tattoo Next", kNextPlace)
            .gameObject();
    ui.LevelCompletenextButtonForLegCategory = panel.AddChild("Leg Next").SetActive(false);
    legs.NextButtonForLegPanel = picture.AddChild("Tattoo Placing");
}

}  // namespace

void BuildLeg(const DecorationScene& scene) {
    LegCategory& legs = scene.game.legCategorys;
    legs.sprites = scene.sprites;

    GameObject& picture = CreateObject("Leg Picture").SetActive(false);
    picture.Add<SpriteRenderer>(Art("leg/leg"), Layer::kPicture);
    legs.LegImage = picture;
    AddLayer(picture, "Surround", "leg/surround", Layer::kSurround);
    AddAnklet(picture);
    GameObject& tattoo = AddTattoo(picture, "Leg Tatoo", kTattooStart, 0.6f, true, true).object;
    legs.LegTatooObject = scene.ui.LegTatoObject = tattoo;
    AddPanel(scene, legs, picture);
}

}  // namespace content::decoration
