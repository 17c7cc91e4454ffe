#include "content/teethlips/teeth/surgery.h"

#include "teethlips/hub/activity_bases.h"

namespace content::teeth {
namespace {

/// Outside the full view, and how far a tool slides to be outside the close-up.
constexpr Vec3 kParked{8, -2};
constexpr Vec3 kSlide{2.6, 0};
/// How long a tissue's glove rubs, a little beyond what wiping a stain takes; and from how far the working end of a
/// tool hangs from the finger its likeness shows on the target.
constexpr float kRubSeconds = 2.2f, kFarHang = 0.35f;

bool CanBeTouched(Handle<GameObject> object) {
    const Handle<Collider> collider = object ? object->Get<Collider>() : nullptr;
    return collider && collider->IsLive();
}

/// Whether it is still to be worked on: touchable, and not what a tool has taken and let fall.
bool IsLeft(Handle<GameObject> target) {
    const Handle<Body> body = target ? target->Get<Body>() : nullptr;
    return CanBeTouched(target) && !(body && body->dynamic);
}

class Guide : public Component {
public:
    Guide(std::vector<Lesson> lessons, GameObject& goal) : lessons_(std::move(lessons)), goal_(goal) {}

    void OnEnable() override { Aim(); }
    void OnUpdate() override {
        if (!Aim()) gameObject().SetActive(false);
    }

private:
    /// Where the tool meets its targets: the middle of its tip's box, or else its own place.
    static Vec2 TipOf(const GameObject& tool) {
        const Handle<GameObject> tip = tool.Find("Tip");
        if (!tip) return tool.Position().xy();
        const Handle<Collider> box = tip->Get<Collider>();
        return box ? box->Bounds().Centre() : tip->Position().xy();
    }

    /// A player who has the tool in hand already needs no glove over it; the glove comes back if it is let go.
    static bool IsHeld(const GameObject& tool) {
        const auto drag = tool.Get<BaseDrag>();
        return drag && !drag->IsDoomed() && drag->IsDragging();
    }

    /// While the view moves, the way on the screen is not yet the one to take.
    static bool CameraMoves() {
        const Handle<Camera> camera = Camera::Main();
        return camera && (Tween::IsTweening(camera) || Tween::IsTweening(camera->gameObject()));
    }

    /// The box of the tool's tip, or a point at its place.
    static Rect TipBoxOf(const GameObject& tool) {
        const Handle<GameObject> tip = tool.Find("Tip");
        const Handle<Collider> box = tip ? tip->Get<Collider>() : nullptr;
        return box ? box->Bounds() : Rect{TipOf(tool), TipOf(tool)};
    }

    /// Whether the tip, brought straight to `target`, would touch another of the targets first.
    static bool IsInTheWay(const GameObject& tool, const Objects& targets, const GameObject& target) {
        const Rect tip = TipBoxOf(tool);
        const Vec2 from = tip.Centre(), to = target.Get<Collider>()->Bounds().Centre(), reach = tip.Size() / 2;
        for (const Handle<GameObject>& other : targets) {
            if (other.get() == &target || !IsLeft(other)) continue;
            const Rect box = other->Get<Collider>()->Bounds();
            const Rect touched{box.min - reach, box.max + reach};
            constexpr int kSteps = 40;
            for (int step = 0; step <= kSteps; ++step) {
                if (touched.Contains(Lerp(from, to, step / float(kSteps)))) return true;
            }
        }
        return false;
    }

    /// The first target left; in any order, the first that the tip can be brought to straight, without taking another
    /// on the way, if there is one.
    static Handle<GameObject> NextTarget(const Lesson& lesson) {
        Handle<GameObject> first;
        for (const Handle<GameObject>& target : lesson.targets) {
            if (!IsLeft(target)) continue;
            if (!lesson.anyOrder) return target;
            if (!IsInTheWay(*lesson.tool, lesson.targets, *target)) return target;
            if (!first) first = target;
        }
        return first;
    }

    bool Aim() {
        for (const Lesson& lesson : lessons_) {
            if (!CanBeTouched(lesson.tool)) continue;
            const Handle<GameObject> target = NextTarget(lesson);
            if (!target) continue;
            gameObject().SetPosition(lesson.tool->Position());
            auto& glove = *gameObject().Get<kit::GloveHint>();
            // The glove goes to the middle of the target's box, which is where the tip must come, however the target
            // is turned or drawn off its place.
            goal_->SetPosition({target->Get<Collider>()->Bounds().Centre(), target->Position().z});
            glove.target = goal_;
            // The tool's place follows the finger, so the finger stops short of the target by as much as its tip
            // stands out.
            glove.targetOffset = lesson.tool->Position().xy() - TipOf(*lesson.tool);
            kit::RubAtEnd(glove, lesson.rubAcross, kRubSeconds);
            // A tool held far from its working end shows that end where it must go, not only the finger.
            glove.ghostOf = glove.targetOffset.Length() > kFarHang ? lesson.tool : nullptr;
            // Nor while the tool still slides or turns back to its rest, where the way from it is not yet the one to
            // take.
            const bool waits = !IsHeld(*lesson.tool) && !Tween::IsTweening(lesson.tool) && !CameraMoves();
            for (GameObject* part : gameObject().Children()) part->SetActive(waits);
            return true;
        }
        return false;
    }

    std::vector<Lesson> lessons_;
    Handle<GameObject> goal_;
};

class Beacon : public Component {
public:
    Beacon(GameObject& target, GameObject& ring) : target_(target), ring_(ring) {}
    void OnUpdate() override { ring_.SetActive(CanBeTouched(target_)); }

private:
    Handle<GameObject> target_;
    GameObject& ring_;
};

class Pincers : public Component {
public:
    Pincers(GameObject& tip, GameObject& left, GameObject& right) : tip_(tip), left_(left), right_(right) {}

    void OnUpdate() override {
        constexpr float kOpen = 2, kShut = -2.2f;
        angle_ = Lerp(angle_, tip_.ChildCount() > 0 ? kShut : kOpen, Clamp01(Time::Delta() * 18));
        left_.SetLocalAngle(angle_);
        right_.SetLocalAngle(-angle_);
    }

private:
    GameObject &tip_, &left_, &right_;
    float angle_ = 0;
};

/// A child of the tool, laid so that the sprite would have its tip at `tip` and run back through the finger.
GameObject& AddFrame(GameObject& tool, const Sprite& sprite, Vec2 tip, float scale) {
    const float angle = std::atan2(-tip.x, tip.y) * kDegreesPerRadian;
    const Vec2 at = tip - Rotated(sprite.Point("tip") * scale, angle);
    SetGrip(
        tool,
        Affine::From(at, {0, 0, angle}, Vec3::All(scale)).Bounds(sprite.Bounds()).Grown(0.1f * tip.Length() / 0.55f));
    return tool.AddChild("Picture", at).SetLocalAngle(angle).SetLocalScale(scale);
}

}  // namespace

void Surgery::AddHint(std::string id, std::vector<Lesson> lessons) const {
    GameObject& goal = root.AddChild(id + " Goal");
    scene.Register(kit::AddDragHint(root, std::move(id), {}, goal)).Add<Guide>(std::move(lessons), goal);
}

GameObject& AddHiddenGroup(GameObject& parent, std::string name) {
    return parent.AddChild(std::move(name)).SetActive(false);
}

GameObject& AddSprite(GameObject& parent, std::string name, const Sprite& sprite, Vec2 at, int order, float alpha) {
    GameObject& object = parent.AddChild(std::move(name), at);
    object.Add<SpriteRenderer>(sprite, order).color.a = alpha;
    return object;
}

void AddTargetBox(GameObject& target, Vec2 pixels, Vec2 centre) {
    target.Add<BoxCollider>(pixels * kPixel, centre).SetEnabled(false);
}

GameObject& AddRing(GameObject& parent, Vec2 at, float scale) {
    GameObject& ring = AddSprite(parent, "Ring", Sprite("teeth/mess/ring"), at, Order::kRing).SetActive(false);
    ring.Add<Animator>().AddState("Pulse", Clip(1)
                                               .Loop()
                                               .Size(ring, {{0, scale}, {0.5f, scale * 1.15f}, {1, scale}})
                                               .Easing(Ease::Linear)
                                               .Angle(ring, {{0, 0}, {1, -30}}));
    return ring;
}

void AddBeacon(GameObject& parent, GameObject& target, float scale) {
    parent.Add<Beacon>(target, AddRing(parent, parent.InverseTransformPoint(target.Position()).xy(), scale));
}

Animator& AddWaitingAnimator(GameObject& object) {
    Animator& animator = object.Add<Animator>();
    animator.SetEnabled(false);
    return animator;
}

ToolPlan ToolPlan::Reaching(Vec2 target, Vec3 working, float angle) const {
    ToolPlan plan = *this;
    plan.origin += target - TipAt(working, angle);
    return plan;
}

GameObject& AddTool(GameObject& parent, const ToolPlan& plan) {
    GameObject& tool = parent.AddChild(plan.name + " Stand", plan.origin).AddChild(plan.name, kParked);
    tool.Add<AuthoredTween>(
        plan.tweenPrefix + " Come In", [rest = plan.rest, delay = plan.slideDelay](GameObject& self) {
            return Tween::LocalMove(self, rest, 0.45f).From(rest + kSlide).SetDelay(delay).SetEase(Ease::OutCubic);
        });
    AddSlideOut(tool, plan.tweenPrefix + " Come Out");
    return tool;
}

void AddSlideOut(GameObject& tool, std::string id) {
    tool.Add<AuthoredTween>(std::move(id), [](GameObject& self) {
        return Tween::LocalMove(self, {-4.5, self.LocalPosition().y - 1}, 0.6f).SetEase(Ease::InQuad);
    });
}

GameObject& AddTip(GameObject& tool, Vec2 at, float pixels) {
    GameObject& tip = tool.AddChild("Tip", at);
    AddTargetBox(tip, {pixels, pixels});
    return tip;
}

GameObject& AddPicture(GameObject& tool, const Sprite& sprite, Vec2 tip, float scale) {
    GameObject& picture = AddFrame(tool, sprite, tip, scale);
    picture.Add<SpriteRenderer>(sprite, Order::kTool);
    return picture;
}

GameObject& AddTweezers(GameObject& tool, Vec2 tip) {
    const auto look = [](const char* part) { return kit::ChosenLook(InventoryItems::Tweezer, part); };
    GameObject& picture = AddFrame(tool, look("tweezer"), tip, 0.4f);
    const Vec2 hinge = look("tweezer").Point("hinge");
    GameObject& right = AddSprite(picture, "Right", look("tweezer_right").PivotedAt(hinge), hinge, Order::kTool);
    GameObject& left = AddSprite(picture, "Left", look("tweezer_left").PivotedAt(hinge), hinge, Order::kTool);
    picture.Add<Pincers>(tool.Child(0), left, right);
    return picture;
}

void SetGrip(GameObject& tool, Rect grip) {
    // A box that the rules add fits the object's sprite, so this one is all size and no picture.
    const Vec2 size = grip.Size();
    SpriteRenderer& renderer = tool.GetOrAdd<SpriteRenderer>();
    renderer.sprite = Sprite(Sprite::Data{.size = size, .pivot = {-grip.min.x / size.x, -grip.min.y / size.y}});
    renderer.SetEnabled(false);
}

GameObject& AddTissue(const Surgery& surgery, GameObject& parent) {
    GameObject& tissue = AddTool(parent, {.name = "Tissue", .rest = {0.24, -2.1}}).SetLocalScale(0.34f);
    tissue.Add<SpriteRenderer>(kit::ToolLook("tissue", 0), Order::kTool);
    AddSlideOut(tissue, "Tissue Come Ot");
    surgery.scene.ui.assetLists.push_back(kit::Looks(InventoryItems::Tissue, {tissue}));
    return tissue;
}

void AddShake(GameObject& tool, std::string id, float seconds, float degrees) {
    tool.Add<AuthoredTween>(std::move(id), [=](GameObject& self) {
        return Tween::PunchRotation(self, {0, 0, degrees}, seconds, 9);
    });
}

}  // namespace content::teeth
