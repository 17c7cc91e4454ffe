/*
 * Builds the tools as small trees of objects: a root that the finger holds, moving parts below it,
 * and a separate tip with a box that starts disabled. The builders return references to the parts,
 * and Tweezer and GlueTube turn those into clips that callers add to an animator. The glue and the
 * tissue get tweens that bring them in from the left wing and take them out to the right. Pictures
 * start with look 0 and are registered in the scene's asset lists, so that the chosen look can
 * replace them.
 */
#include "content/teethlips/lips/tools.h"

#include "content/teethlips/lips/guides.h"
#include "teethlips/hub/position_data.h"

namespace content::lips {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr Vec2 kTipSize{0.2, 0.2};

/// The local x at which `tool` is in the wings.
float WingsX(const GameObject& tool, float side) { return tool.Parent()->InverseTransformPoint({side * kWingsX, 0}).x; }

/// A renderer that the scene's screen dresses when it starts.
void Wear(const MouthScene& scene, GameObject& object, InventoryItems category, std::string_view part, int order) {
    object.Add<SpriteRenderer>(kit::ToolLook(part, 0), order);
    scene.ui.assetLists.push_back(kit::Looks(category, {object}));
}

/// Lets the tray bounce when something lands in it.
class TrayBottom : public Component {
    // Only dynamic bodies count, so a collider without a body, or with one that is not dynamic,
    // passes unnoticed. The sound and the particles are fetched unchecked, so the object needs
    // both, as AddTray provides.
    void OnTriggerEnter(Collider& other) override {
        const auto body = other.gameObject().Get<Body>();
        if (!body || !body->dynamic) return;
        Tween::PunchScale(gameObject().Parent(), {0.04, -0.05}, 0.35f);
        gameObject().Get<AudioSource>()->Play();
        gameObject().Get<ParticleSystem>()->Play();
    }
};

}  // namespace

void AddComeIn(GameObject& tool, std::string id, Vec2 rest) {
    tool.SetLocalPosition({WingsX(tool, -1), rest.y});
    tool.Add<AuthoredTween>(std::move(id), [rest](GameObject& self) {
        // From the wings it comes level with its rest, so that its tip sweeps no target on the way.
        if (std::abs(self.Position().x) > kWingsX - 1) self.SetLocalPosition({WingsX(self, -1), rest.y});
        return Tween::LocalMove(self, rest, kSlideSeconds).SetEase(Ease::OutCubic);
    });
}

void AddComeOut(GameObject& tool, std::string id) {
    tool.Add<AuthoredTween>(std::move(id), [](GameObject& self) {
        // The end is worked out when the tween starts, so the tool leaves at whatever height it
        // has then.
        return Tween::LocalMove(self, {WingsX(self, 1), self.LocalPosition().y}, kSlideSeconds).SetEase(Ease::InCubic);
    });
}

void Tweezer::Pinch(bool closed, float delay) const {
    const float angle = closed ? 1.8f : -2.2f;
    Tween::LocalRotate(jaws, {0, 0, angle}, 0.12f).SetDelay(delay);
    // The left jaw hangs from the right one, so it has to undo that turn and add its own. Closed,
    // the right jaw is at 1.8 and the left at 1.8 - 3.6 = -1.8, its mirror image. It has to stay
    // the first child of `jaws`.
    Tween::LocalRotate(jaws.Child(0), {0, 0, -2 * angle}, 0.12f).SetDelay(delay);
}

Clip Tweezer::Tugging(float from, float seconds) const {
    constexpr int kTugs = 3;
    // Three tugs take seven beats: one of rest, then one out and one back for each. From 0.3 to
    // 1.7 s a beat is 0.2 s, the pulls peak at 0.7, 1.1 and 1.5, and the last key falls on the
    // clip's end. `seconds` must be greater than `from`.
    const float beat = (seconds - from) / (2 * kTugs + 1);
    Keyframes<Vec3> tugs{{from + beat, {}}};
    for (int i = 1; i <= kTugs; ++i) {
        tugs.push_back({from + 2 * i * beat, {i % 2 ? 0.03 : -0.03, 0.02 * i}});
        tugs.push_back({from + (2 * i + 1) * beat, {}});
    }
    // Copies the struct, whose members are references, so that the clip does not depend on the
    // Tweezer it was made from.
    return Clip(seconds).Shift(arm, tugs).At(from, [*this] { Pinch(true); });
}

Tweezer AddTweezer(const MouthScene& scene, GameObject& parent, std::string name, Vec2 reach, Vec2 gripOnTip) {
    constexpr float kSize = 0.39f, kTipScale = 0.1f;
    GameObject& tool = parent.AddChild(std::move(name));
    const Vec3 stretch = parent.WorldScale();
    // Cancels the parent's scale, so that `reach` and the sizes below hold in world units. No
    // component of that scale may be zero.
    tool.SetLocalScale({1 / stretch.x, 1 / stretch.y, 1 / stretch.z});
    AddIdleBox(tool, {1, 1}, reach * 0.1f);
    GameObject& arm = tool.AddChild("Arm");

    // Shifted back by the grip, scaled as the tip is, so that the point `gripOnTip` in the tip's
    // space falls exactly on `reach`.
    GameObject& tip = arm.AddChild("Tip", reach - gripOnTip * kTipScale).SetLocalScale(kTipScale);
    AddIdleBox(tip, kTipSize / kTipScale, gripOnTip);

    const Sprite right = kit::ToolLook("tweezer_right", 0);
    GameObject& points = arm.AddChild("Points", reach).SetLocalScale(kSize);
    // The angle that turns straight up towards `reach`: (0, 1) gives 0 and (1, 0) gives -90.
    points.SetLocalAngle(std::atan2(-reach.x, reach.y) * kDegreesPerRadian);
    // This angle and the left jaw's 4.4 are the open pose of Pinch(false), so the first pinch
    // starts without a jump.
    GameObject& jaws = points.AddChild("Jaws", {0, 0.1f - right.Point("tip").y}).SetLocalAngle(-2.2f);
    jaws.Add<SpriteRenderer>(right, Order::kTool);
    jaws.AddChild("Left Jaw")
        .SetLocalAngle(4.4f)
        .Add<SpriteRenderer>(kit::ToolLook("tweezer_left", 0), Order::kTool + 1);

    AssetList looks = kit::Looks(InventoryItems::Tweezer, {jaws});
    for (int look = 0; look < kit::kLookCount; ++look) {
        looks.asset.at(look).assetSprite_1 = kit::ToolLook("tweezer_left", look);
        looks.asset.at(look).assetSprite_2 = kit::ToolLook("tweezer_right", look);
    }
    scene.ui.assetLists.push_back(std::move(looks));
    // Comes after the arm, which has to remain the tool's first child.
    MarkHandle(tool);
    return {tool, arm, tip, jaws};
}

Clip GlueTube::Squeezing(Vec2 from, Vec2 to, float flowSeconds) const {
    // The tool's space is uniformly scaled.
    const Vec3 nozzle = tube.LocalPosition();
    const float scale = tool.LocalScale().x;
    // `reach` goes from the tool's space to its parent's, so it is multiplied by the scale;
    // `along` goes the other way and is divided. At a scale of 0.2, a stroke of 1.36 is 6.8 for
    // the tube.
    const Vec3 along = Vec3(to - from, 0) / scale, reach = nozzle * scale;
    const float stop = kFlowStart + flowSeconds, end = stop + 0.3f;
    // The approach is a tween, because where the tool will be when the clip starts is not known
    // here. The stroke then moves only the tube, which ends back at the nozzle position and
    // upright, while the tool stays put.
    return Clip(end)
        .At(0, [&tool = tool, from, reach] { Tween::LocalMove(tool, from - reach, kFlowStart); })
        .Position(tube, {{kFlowStart, nozzle}, {stop, nozzle + along}, {end, nozzle}})
        .Angle(tube, {{0, 0}, {kFlowStart, 130}, {stop, 140}, {end, 0}})
        .Scale(tube, {{kFlowStart, {1, 1, 1}}, {stop, {0.78, 1.04, 1}}, {end, {1, 1, 1}}});
}

GlueTube AddGlueTube(const MouthScene& scene, GameObject& parent, Vec2 rest) {
    constexpr float kSize = 0.38f;
    // The rules put the nozzle this far from the finger, in the tool's space; the tool's space is small, so that the
    // tube is held near its nozzle.
    constexpr Vec3 kNozzle = teethlips::Positions::GlueTubeRestPosition;
    constexpr float kHold = 0.2f;
    GameObject& tool = parent.AddChild("Repair Glue").SetLocalScale(kHold);
    // Taken anywhere on the tube, from its nozzle down: a box that the rules give it fits this sprite, which shows
    // nothing.
    const Rect grip = Rect::Around(Vec2(0, -0.15) / kHold, Vec2(0.5, 0.9) / kHold);
    tool.Add<SpriteRenderer>(Sprite(Sprite::Data{.size = grip.Size(),
                                                 .pivot = {-grip.min.x / grip.Size().x, -grip.min.y / grip.Size().y}}))
        .SetEnabled(false);
    GameObject& tube = tool.AddChild("Tube", kNozzle);
    // Offset by the picture's own tip, so that the tip lies at the tube's origin and the tube
    // tilts about its nozzle.
    GameObject& picture =
        tube.AddChild("Picture", kit::ToolLook("gel", 0).Point("tip") * (-kSize / kHold)).SetLocalScale(kSize / kHold);
    Wear(scene, picture, InventoryItems::Gel, "gel", Order::kTool);
    // A child of the tool and not of the tube, so the box does not follow the tilt or the stroke.
    GameObject& tip = tool.AddChild("Tip", kNozzle);
    AddIdleBox(tip, kTipSize / kHold);
    AddComeIn(tool, "Bottom Lips Repair Glue Come In", rest);
    AddComeOut(tool, "Bottom Lips Repair Glue Come Out");
    MarkHandle(tool);
    return {tool, tube, tip};
}

// No separate tip is made; the tissue can itself be passed as the tip, as AddCracks does.
GameObject& AddTissue(const MouthScene& scene, GameObject& parent, Vec2 rest) {
    GameObject& tissue = parent.AddChild("Tissue").SetLocalScale(0.38f);
    Wear(scene, tissue, InventoryItems::Tissue, "tissue", Order::kTool);
    AddComeIn(tissue, "Bottom Lips Tissue Come In", rest);
    AddComeOut(tissue, "Bottom Lips Tissue Come Out");
    MarkHandle(tissue);
    return tissue;
}

GameObject& AddTray(const MouthScene& scene, GameObject& parent, Vec2 at, float angle) {
    constexpr float kSize = 0.46f;
    GameObject& tray = parent.AddChild("Tray", at).SetLocalScale(kSize).SetLocalAngle(angle);
    Wear(scene, tray, InventoryItems::Tray, "tray", Order::kTray);
    // Takes `at` by value, since the tween is made after this function has returned.
    const auto slideUp = [at](GameObject& self) {
        return Tween::LocalMove(self, at, kSlideSeconds).From(at - Vec2(0, 1));
    };
    tray.Add<AuthoredTween>("Tray Come In", slideUp, true);

    GameObject& bin = tray.AddChild("Bin");
    AddIdleBox(bin, {8, 2}, {0, -1.3});
    bin.Add<AudioSource>("effects/tray_drop");
    bin.Add<ParticleSystem>(kit::InWorld(kit::Sparkle(), 2.3f / kSize), Order::kTool - 1);
    bin.Add<TrayBottom>();
    return bin;
}

}  // namespace content::lips
