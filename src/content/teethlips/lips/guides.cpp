/*
 * Points the player at tools and targets through small closures that are run again on every frame.
 * FrameHook runs them, EveryFrame attaches them, and ShowWhile builds on that to grow and shrink
 * the ring markers. The hints choose their target anew each time from the colliders' state,
 * through IsArmed, FirstArmed and NextFor, so nothing has to notify them when a target is
 * finished. The closures hold references to scene objects, which therefore have to outlive the
 * object that carries the hook.
 */
#include "content/teethlips/lips/guides.h"

#include "teethlips/hub/activity_bases.h"

namespace content::lips {
namespace {

// Also updates on enabling, so that an object which has just been shown is already in the right
// place and not where it was last seen.
class FrameHook : public Component {
public:
    explicit FrameHook(std::function<void()> update) : update_(std::move(update)) {}
    void OnEnable() override { update_(); }
    void OnUpdate() override { update_(); }

private:
    std::function<void()> update_;
};

bool IsWaitingToBePickedUp(const GameObject& tool) {
    const auto drag = tool.Get<teethlips::BaseDrag>();
    return drag && !drag->IsDragging();
}

Vec2 MiddleOf(const GameObject& object) {
    const auto box = object.Get<BoxCollider>();
    return object.TransformPoint(box ? box->offset : Vec2()).xy();
}

Handle<GameObject> FirstArmed(const Targets& targets) {
    const auto found = std::ranges::find_if(targets, IsArmed);
    return found != targets.end() ? *found : nullptr;
}

/// The box of a thing in the world, or a point at its middle.
Rect BoxOf(const GameObject& object) {
    const auto box = object.Get<BoxCollider>();
    return box ? box->Bounds() : Rect{MiddleOf(object), MiddleOf(object)};
}

/// Whether `tip`, brought straight to `target`, would touch another armed target first.
bool IsInTheWay(const GameObject& tip, const Targets& targets, const GameObject& target) {
    // Instead of moving the tip's box, this grows the other box by half the tip's size and moves a
    // point. For a tip 0.2 wide, a box from 1.0 to 1.4 becomes 0.9 to 1.5, and the tip touches it
    // just when its centre lies within.
    const Rect reach = BoxOf(tip);
    const Vec2 from = reach.Centre(), to = MiddleOf(target), half = reach.Size() / 2;
    for (const Handle<GameObject>& other : targets) {
        if (other.get() == &target || !IsArmed(other)) continue;
        const Rect box = BoxOf(*other);
        const Rect touched{box.min - half, box.max + half};
        constexpr int kSteps = 40;
        for (int step = 0; step <= kSteps; ++step) {
            // The cast keeps this from being an integer division, which would give 0 up to the
            // last step. A path 2 units long is tested every 0.05, both ends included.
            if (touched.Contains(Lerp(from, to, step / float(kSteps)))) return true;
        }
    }
    return false;
}

/// The first armed target that the tip reaches straight, without passing over another; else the first armed.
Handle<GameObject> NextFor(const GameObject& tip, const Targets& targets) {
    // The order of the list is the order of preference. The fallback keeps a hint on screen even
    // when every armed target is behind another.
    for (const Handle<GameObject>& target : targets) {
        if (IsArmed(target) && !IsInTheWay(tip, targets, *target)) return target;
    }
    return FirstArmed(targets);
}

GameObject& AddHint(const MouthScene& scene, std::string id) {
    return scene.Register(CreateObject(std::move(id)).SetActive(false));
}

GameObject& AddHintOnTarget(const MouthScene& scene, std::string id, Targets targets) {
    GameObject& hint = AddHint(scene, std::move(id));
    // `targets` is copied because the closure outlives this call. When none is armed, the hint
    // stays where it was.
    EveryFrame(hint, [&hint, targets] {
        if (const auto target = FirstArmed(targets)) hint.SetPosition(MiddleOf(*target));
    });
    return hint;
}

}  // namespace

// A null handle, an object without a box and a doomed box all count as not armed, so callers can
// pass list entries unchecked.
bool IsArmed(Handle<GameObject> target) {
    const Handle<BoxCollider> box = target ? target->Get<BoxCollider>() : nullptr;
    return box && box->IsLive() && !box->IsDoomed();
}

void EveryFrame(GameObject& object, std::function<void()> update) { object.Add<FrameHook>(std::move(update)); }

void ShowWhile(GameObject& object, std::function<bool()> wanted, float seconds) {
    // The size is taken now, so an object has to be scaled before it is passed in. Hiding works by
    // scale alone, because a deactivated object would get no more updates and could not come back.
    EveryFrame(object, [&object, wanted, seconds, size = object.LocalScale(), shown = -1.0f]() mutable {
        const float goal = wanted() ? 1 : 0, step = Time::Delta() / seconds;
        // The -1 marks the first run, which jumps to the goal without a transition. After that
        // each frame moves by one step at most: at 0.02 s a frame and 0.2 s in all, that is 0.1,
        // or ten frames.
        shown = shown < 0 ? goal : std::clamp(goal, shown - step, shown + step);
        object.SetLocalScale(size * Eased(Ease::OutQuad, shown));
    });
}

GameObject& AddMarker(GameObject& parent, Vec2 at) {
    GameObject& marker = parent.AddChild("Marker", at);
    GameObject& ring = AddSprite(marker, "Ring", "kit/hints/ring", Order::kMarker);
    // The clip sizes the ring and leaves the marker's own scale to ShowWhile, so the two do not
    // overwrite each other.
    ring.Add<Animator>().AddState("Throb", Clip(0.9f).Loop().Size(ring, {{0, 0.46f}, {0.45f, 0.56f}, {0.9f, 0.46f}}));
    return marker.SetActive(false);
}

void MarkWhileArmed(GameObject& parent, Vec2 at, GameObject& target) {
    ShowWhile(AddMarker(parent, at).SetActive(true), [target = Handle<GameObject>(target)] { return IsArmed(target); });
}

void MarkHandle(GameObject& tool) {
    GameObject& marker = AddMarker(tool, {}).SetActive(true);
    // Dividing by the tool's scale gives all rings one size: a tool scaled to 0.2 gets a marker of
    // 6, which is 1.2 in the world. This has to come before ShowWhile, which remembers the scale.
    marker.SetLocalScale(1.2f / tool.WorldScale().y);
    marker.GetInChildren<SpriteRenderer>()->sortingOrder = Order::kTool + 5;
    ShowWhile(marker, [&tool] { return IsWaitingToBePickedUp(tool); });
}

void AddCarryHint(const MouthScene& scene, std::string id, GameObject& tool, GameObject& tip, Targets targets,
                  Vec2 rubAcross) {
    // A little beyond what wiping a spot takes; and from how far the tip hangs from the finger its likeness shows.
    constexpr float kRubSeconds = 2.2f, kFarHang = 0.35f;
    GameObject& hint = AddHint(scene, std::move(id));
    GameObject& goal = hint.AddChild("Goal");
    GameObject& glove = kit::AddDragHint(hint, "Glove", {}, goal);
    kit::RubAtEnd(*glove.Get<kit::GloveHint>(), rubAcross, kRubSeconds);
    // The hook sits on the hint and not on the glove, so it goes on running while the glove is
    // switched off.
    EveryFrame(hint, [&, targets] {
        glove.Get<kit::GloveHint>()->ghostOf = &tip != &tool && Distance(MiddleOf(tip), tool.Position().xy()) > kFarHang
                                                   ? Handle<GameObject>(tool)
                                                   : nullptr;
        // The rules show a hint half a second late, by when a quick player may be using the tool already.
        const Handle<GameObject> target = NextFor(tip, targets);
        glove.SetActive(target && IsWaitingToBePickedUp(tool));
        if (!target) return;
        // The hint moves first: the goal is its child and would be carried along if it were placed
        // before.
        hint.SetPosition(tool.Position());
        // The finger stops short of the target by as much as the tip hangs from it. With the tool
        // at (0, -1), its tip at (0, -0.4) and the target at (0.5, 0.2), the goal is (0.5, -0.4).
        goal.SetPosition(tool.Position() + MiddleOf(*target) - MiddleOf(tip));
    });
}

void AddArrowHint(const MouthScene& scene, std::string id, Targets targets) {
    GameObject& hint = AddHintOnTarget(scene, std::move(id), std::move(targets));
    GameObject& arrow = AddSprite(hint, "Arrow", "kit/hints/arrow", Order::kTool - 1, {0, 0.42});
    arrow.SetLocalAngle(-90).SetLocalScale(0.45f);
    // The clip moves the arrow inside the hint, while the frame hook moves the hint itself.
    hint.Add<Animator>().AddState("Bob", Clip(0.7f).Loop().Shift(arrow, {{0, {}}, {0.35f, {0, 0.12}}, {0.7f, {}}}));
}

void AddRubHint(const MouthScene& scene, std::string id, Targets targets) {
    kit::AddRubHint(AddHintOnTarget(scene, std::move(id), std::move(targets)), "Glove").SetActive(true);
}

}  // namespace content::lips
