#include "content/treatment/coach.h"

#include "content/kit/level_hud.h"
#include "treatment/ear/ear_bud.h"
#include "treatment/framework/touch_handlers.h"

namespace content::salon {

using namespace treatment;

namespace {

constexpr int kMarkerOrder = 2;
constexpr float kSecondsBeforeReminder = 0.6f;

bool CanBeTouched(Thing thing) {
    const Handle<BoxCollider> box = thing ? Fitted<BoxCollider>(thing) : nullptr;
    return box && box->IsLive();
}

bool IsTool(const GameObject& thing) { return thing.Get<drag>() || thing.Get<EarBoundDrag>(); }

/// A tool with clips of its own, as the glue tube, is set to work by the rules at its touch; one without, as the bud,
/// the pad or the tissue, is rubbed there.
bool IsRubbing(const GameObject& tool) { return !tool.Get<Animator>(); }

/// Where a finger takes the tool: its grip, if a thin one has one, or else the middle of its box. A tool held by its
/// working end is taken as near that end as the grip allows a finger, so that it does not leap back to meet it.
Vec2 GripOf(const GameObject& tool) {
    constexpr float kHalfFinger = 0.5f;
    for (GameObject* child : tool.Children()) {
        const Handle<BoxCollider> box = child->Get<BoxCollider>();
        if (child->name != "Grip" || !box) continue;
        if (!tool.Get<HeldByItsEnd>() || tool.Get<EarBoundDrag>()) return box->Bounds().Centre();
        const Vec2 end = child->InverseTransformPoint({WorkingEndOf(tool), 0}).xy() - box->offset;
        const Vec2 room{std::max(0.0f, box->size.x / 2 - kHalfFinger / child->LocalScale().x / tool.LocalScale().x),
                        std::max(0.0f, box->size.y / 2 - kHalfFinger / child->LocalScale().y / tool.LocalScale().y)};
        const Vec2 taken = box->offset + Vec2(std::clamp(end.x, -room.x, room.x), std::clamp(end.y, -room.y, room.y));
        return child->TransformPoint(taken).xy();
    }
    const Handle<TouchArea> area = tool.Get<TouchArea>();
    return tool.TransformPoint(area ? area->offset : Vec2()).xy();
}

/// How far the working end hangs from the finger that carries the tool. A free tool jumps to put its pivot under the
/// finger, or its working end if it is held by it; one bound to the ear keeps the finger where it took hold.
Vec2 HangOf(const GameObject& tool) {
    if (tool.Get<HeldByItsEnd>() && !tool.Get<EarBoundDrag>()) return {};
    const Vec2 held = tool.Get<EarBoundDrag>() ? GripOf(tool) : tool.Position().xy();
    return WorkingEndOf(tool) - held;
}

/// Where on a target the tool's working end is best brought: on a large one such as the tray, its near side, so that
/// the hand that carries the tool stays over it rather than below the screen's edge. Where the target holds the hand
/// as well as the working end, as a box does, the hand lets go over it too, away from its edges.
Vec2 LandingOn(const GameObject& target, Vec2 spot, const GameObject& tool) {
    constexpr float kInwards = 0.4f, kFromTheEdge = 0.4f;
    const Handle<BoxCollider> box = target.Get<BoxCollider>();
    // A tool held by its working end has the hand where the end goes, on the ring.
    if (!box || HangOf(tool) == Vec2()) return spot;
    const Rect bounds = box->Bounds();
    const Vec2 nearSide = Lerp(bounds.Clamp(WorkingEndOf(tool)), bounds.Centre(), kInwards);
    // The places of the working end that leave the hand over the target as well.
    const Vec2 hang = HangOf(tool);
    const Rect both{{std::max(bounds.min.x, bounds.min.x + hang.x), std::max(bounds.min.y, bounds.min.y + hang.y)},
                    {std::min(bounds.max.x, bounds.max.x + hang.x), std::min(bounds.max.y, bounds.max.y + hang.y)}};
    const Vec2 room = both.Size();
    if (room.x < 0 || room.y < 0) return nearSide;
    const Vec2 margin{std::min(kFromTheEdge, room.x / 2), std::min(kFromTheEdge, room.y / 2)};
    const Rect inside{both.min + margin, both.max - margin};
    return Rect{inside.min, {std::max(inside.min.x, inside.max.x), std::max(inside.min.y, inside.max.y)}}.Clamp(
        nearSide);
}

/// How long the glove stays down at a stretch, over one showing.
float DownSeconds(const kit::GloveHint& glove) {
    constexpr float kLook = 0.04f;
    float down = 0, longest = 0;
    for (float age = 0; age < glove.CycleSeconds(); age += kLook) {
        down = glove.IsDownAt(age) ? down + kLook : 0;
        longest = std::max(longest, down);
    }
    return longest;
}

/// Shows the glove taking the tool by its grip, along the way that brings its working end to `spot`, and rubbing there
/// if the work is a rub.
void ShowCarrying(kit::GloveHint& glove, const GameObject& tool, Vec2 spot, bool rubs = false) {
    // As wide as a smear. The rub lasts as long as the bud or the pad takes to clean one, while the carry and the rub
    // together stay short enough for a child to copy in one go; where a copy leaves some of the work, the glove comes
    // back to rub over what is left.
    constexpr Vec2 kRubAcross{0.9, 0.2};
    constexpr float kRubSeconds = 2.2f, kShortestRub = 0.8f, kLongestStroke = 3;
    const Vec2 grip = GripOf(tool);
    glove.gesture = Gesture::Drag;
    glove.path = {spot - HangOf(tool) - grip};
    glove.gameObject().SetPosition(grip).SetActive(true);
    kit::RubAtEnd(glove, {});
    if (!rubs) return;
    const float carry = DownSeconds(glove);
    kit::RubAtEnd(glove, kRubAcross, std::clamp(kLongestStroke - carry, kShortestRub, kRubSeconds));
}

/// Steers the glove and the marker of one hint.
class Pointing : public Component {
public:
    Handle<Coach> coach;
    std::vector<Thing> targets;
    Gesture gesture = Gesture::Tap;
    bool leads = false;
    Handle<kit::GloveHint> glove;
    Thing marker;
    /// While it does not hold, nothing would take the press that the glove shows.
    std::function<bool()> takes;

    void OnEnable() override { OnUpdate(); }

    void OnUpdate() override {
        const Thing target = Target();
        const Thing tool = leads ? coach->ToolInPlay() : nullptr;
        const bool carries = target && tool && !IsHeld(*tool);
        // With the tool in hand, a tap on the target would let go of it: the ring alone shows where it goes.
        const bool inHand = target && tool && IsHeld(*tool) && gesture == Gesture::Tap;
        marker->SetActive(carries || inHand);
        if (!target || IsHeld(*target) || inHand || (takes && !takes())) Hide(glove->gameObject());
        if (!target || IsHeld(*target) || (takes && !takes())) return;

        const Vec2 spot = MiddleOf(*target);
        marker->SetPosition(spot);
        if (inHand) return;
        if (carries) {
            const bool rubs = gesture == Gesture::Rub && IsRubbing(*tool);
            return ShowCarrying(*glove, *tool, LandingOn(*target, spot, *tool), rubs);
        }
        // A tool is not tapped but taken somewhere: to whatever waits for it, and rubbed there if the work is a rub.
        if (IsTool(*target) && gesture == Gesture::Tap) {
            if (const Thing waiting = coach->Waiting()) {
                const bool rubs = coach->IsRubbed(waiting) && IsRubbing(*target);
                return ShowCarrying(*glove, *target, LandingOn(*waiting, MiddleOf(*waiting), *target), rubs);
            }
        }
        glove->gesture = gesture;
        glove->path.clear();
        glove->gameObject().SetPosition(spot).SetActive(true);
    }

    /// The first of the targets that waits for a tool to be brought.
    Thing WaitingTarget() const {
        if (!leads) return nullptr;
        const auto waiting =
            std::ranges::find_if(targets, [](Thing each) { return CanBeTouched(each) && !IsTool(*each); });
        return waiting == targets.end() ? nullptr : *waiting;
    }

private:
    Thing Target() const {
        if (const auto waiting = std::ranges::find_if(targets, CanBeTouched); waiting != targets.end()) return *waiting;
        const auto showing = std::ranges::find_if(targets, [](Thing each) { return each && each->IsActive(); });
        return showing == targets.end() ? nullptr : *showing;
    }

    static Vec2 MiddleOf(const GameObject& object) {
        const Handle<TouchArea> area = object.Get<TouchArea>();
        return object.TransformPoint(area ? area->offset : Vec2()).xy();
    }
};

}  // namespace

bool IsHeld(const GameObject& tool) {
    if (const Handle<EarBoundDrag> bound = tool.Get<EarBoundDrag>()) return bound->isDraging;
    const Handle<drag> free = tool.Get<drag>();
    return free && free->isDragging;
}

Vec2 WorkingEndOf(const GameObject& tool) {
    for (GameObject* child : tool.Children()) {
        const Handle<BoxCollider> box = child->Get<BoxCollider>();
        if (child->name.ends_with(" Tip") && box) return box->Bounds().Centre();
    }
    return tool.Position().xy() + TipOffset(tool);
}

Vec2 TipOffset(const GameObject& tool) {
    const Sprite& sprite = tool.Get<SpriteRenderer>()->sprite;
    return sprite.HasPoint("tip") ? tool.ToWorld().Direction(sprite.Point("tip")).xy() : Vec2();
}

GameObject& AddMarker(GameObject& parent, std::string name, Vec2 at) {
    GameObject& marker = parent.AddChild(std::move(name), at).SetActive(false);
    marker.layer = kit::kNoPhotoLayer;
    marker.Add<SpriteRenderer>(Sprite("kit/hints/ring"), kMarkerOrder);
    marker.Add<Animator>().AddState("Pulse", Clip(1).Loop().Size(marker, {{0, 0.85f}, {0.5f, 1.15f}, {1, 0.85f}}));
    return marker;
}

GameObject& HoldFor(GameObject& hint, float seconds) {
    hint.GetInChildren<kit::GloveHint>()->holdSeconds = seconds;
    return hint;
}

void Coach::OnAttach() { _reminder = kit::AddDragHint(CreateObject("Reminder"), "Glove", {}, Vec2()); }

void Coach::OnUpdate() {
    const Thing tool = ToolInPlay();
    const bool guided = std::ranges::any_of(gameObject().Children(), &GameObject::IsActiveSelf);
    const bool lying = tool && !IsHeld(*tool) && !Tween::IsTweening(tool);
    const Thing waiting = lying ? Waiting() : nullptr;
    _unguidedFor = waiting && !guided ? _unguidedFor + Time::Delta() : 0;
    if (_unguidedFor > kSecondsBeforeReminder) {
        const Handle<TouchArea> area = waiting->Get<TouchArea>();
        const Vec2 middle = waiting->TransformPoint(area ? area->offset : Vec2()).xy();
        ShowCarrying(*_reminder->Get<kit::GloveHint>(), *tool, LandingOn(*waiting, middle, *tool),
                     IsRubbed(waiting) && IsRubbing(*tool));
    } else {
        _reminder->SetActive(false);
    }
}

Thing Coach::Waiting() const {
    for (const GameObject* hint : gameObject().Children()) {
        const Handle<Pointing> pointing = hint->Get<Pointing>();
        if (const Thing target = pointing ? pointing->WaitingTarget() : nullptr) return target;
    }
    return nullptr;
}

bool Coach::IsRubbed(Thing target) const {
    return std::ranges::any_of(gameObject().Children(), [target](const GameObject* hint) {
        const Handle<Pointing> pointing = hint->Get<Pointing>();
        return pointing && pointing->gesture == Gesture::Rub && pointing->WaitingTarget() == target;
    });
}

Thing Coach::ToolInPlay() const {
    for (const Thing& tool : tools) {
        if (CanBeTouched(tool) && (Fitted<drag>(tool) || Fitted<EarBoundDrag>(tool))) return tool;
    }
    return nullptr;
}

GameObject& Coach::PointAt(std::vector<Thing> things, Gesture gesture) {
    return AddHint(std::move(things), gesture, false);
}

GameObject& Coach::TapAt(Vec2 spot, std::function<bool()> takes) {
    GameObject& hint = PointAt({CreateObject("Spot", spot)});
    hint.Get<Pointing>()->takes = std::move(takes);
    return hint;
}

GameObject& Coach::LeadTo(std::vector<Thing> targets, Gesture gesture) {
    return AddHint(std::move(targets), gesture, true);
}

GameObject& Coach::AddHint(std::vector<Thing> targets, Gesture gesture, bool leads) {
    GameObject& hint = gameObject().AddChild("Hint: " + (targets.empty() ? "unused" : targets.front()->name));
    Pointing& pointing = hint.SetActive(false).Add<Pointing>();
    pointing.coach = this;
    pointing.targets = std::move(targets);
    pointing.gesture = gesture;
    pointing.leads = leads;
    pointing.glove = kit::AddDragHint(hint, "Glove", {}, Vec2()).Get<kit::GloveHint>();
    pointing.marker = AddMarker(hint, "Marker");
    return hint;
}

}  // namespace content::salon
