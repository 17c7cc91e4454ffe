/*
 * Builds the common pieces of the ear steps: holders and layers for targets, pulsing marks,
 * throbs, sparkles, and tools with a tip that touches. Work that must watch the scene hangs on an
 * object as a component called on each update, so it lives as long as that object does. A tool
 * comes in two stages: its body with the picture and the press collider, then a tip that carries
 * the contact collider and the drag hint. The callbacks keep references, so what they point at has
 * to outlive the object they run on.
 */
#include "content/earcare/parts.h"

#include <algorithm>

namespace content::earcare {
namespace {

class Repeater : public Component {
public:
    explicit Repeater(std::function<void()> work) : work_(std::move(work)) {}
    void OnUpdate() override { work_(); }

private:
    std::function<void()> work_;
};

/// Half the thickness of what can be pressed of a tool.
constexpr float kGrabRadius = 70 * kPx;

}  // namespace

void EveryFrame(GameObject& object, std::function<void()> work) { object.Add<Repeater>(std::move(work)); }

// `done` lives in the lambda's own state, hence `mutable`. It is set before `work` runs, and from
// then on the condition is no longer evaluated, so it may refer to things that matter only until
// the cue.
void Cue(GameObject& object, std::function<bool()> condition, std::function<void()> work) {
    EveryFrame(object, [condition, work, done = false]() mutable {
        if (done || !condition()) return;
        done = true;
        work();
    });
}

// The outer child takes the item's name and the inner one the index, so the item must be named
// before its targets are built.
GameObject& AddHolder(GameObject& item, int index, Vec2 spot) {
    return (IsOnEar(spot) ? EarFlap() : item).AddChild(item.name).AddChild(std::to_string(index), spot);
}

SpriteRenderer& AddLayer(GameObject& parent, std::string name, Sprite sprite, int sortingOrder, Vec2 at) {
    return parent.AddChild(std::move(name), at).Add<SpriteRenderer>(std::move(sprite), sortingOrder);
}

GameObject& MakeTarget(GameObject& object, std::string tag, Vec2 size) {
    object.Add<BoxCollider>(size).SetEnabled(false);
    return object.SetTag(std::move(tag));
}

GameObject& AddMark(GameObject& parent, Vec2 at, float size) {
    GameObject& mark = parent.AddChild("Mark", at).SetActive(false);
    mark.layer = kit::kNoPhotoLayer;
    auto& ring = mark.Add<SpriteRenderer>(Prop(Sprite("kit/hints/ring"), size), order::kMark);
    // The first and last keys are equal, so the loop closes without a jump. The ring is faintest
    // at its widest.
    mark.Add<Animator>().AddState("pulse", Clip(1.1f)
                                               .Loop()
                                               .Size(mark, {{0, 1.25f}, {0.55f, 1}, {1.1f, 1.25f}})
                                               .Alpha(ring, {{0, 0.55f}, {0.55f, 1}, {1.1f, 0.55f}}));
    return mark;
}

void SparkleWhenGone(GameObject& holder, SpriteRenderer& layer) {
    auto& sparkle =
        holder.AddChild("Sparkle").Add<ParticleSystem>(kit::InWorld(kit::Sparkle(), kViewSize), order::kMark);
    // The handle is tested first because the layer may have been destroyed by then. Scale is not
    // looked at, so a layer still waiting at size 0 does not count as gone.
    const auto gone = [&holder, layer = Handle<SpriteRenderer>(layer)] {
        return !layer || layer->color.a < 0.11f || !layer->gameObject().IsActiveSelf() ||
               Distance(layer->gameObject().Position(), holder.Position()) > 100 * kPx;
    };
    Cue(holder, gone, [&sparkle] { sparkle.Play(); });
}

Animator& AddThrob(GameObject& host, std::string_view parameter, const std::vector<GameObject*>& objects, float swell,
                   std::optional<TrelvicNew::EarsAnimations> except) {
    Clip throb(0.5f);
    throb.Loop();
    for (GameObject* object : objects) throb.Size(*object, {{0, 1}, {0.25f, swell}, {0.5f, 1}});

    // "rest" has no clip, so it holds no keys that would bring a half-swollen object back to size
    // 1. The excepted value gets no transition here, which leaves the caller free to add one. With
    // `except` empty, every value is wired.
    auto& animator = host.Add<Animator>();
    animator.restoresPose = true;
    animator.AddState("rest").AddState("throb", std::move(throb));
    for (int value = 0; value < TrelvicNew::kEarsAnimationCount; ++value) {
        if (except == static_cast<TrelvicNew::EarsAnimations>(value)) continue;
        animator.WhenInteger(std::string(parameter), value, value == 0 ? "rest" : "throb");
    }
    return animator;
}

GameObject& AddMarkers(GameObject& module, const std::vector<Vec2>& points, const std::string& tag) {
    GameObject& parent = module.AddChild("Markers").SetActive(false);
    for (Vec2 point : points) parent.AddChild("Marker", point).SetTag(tag).Add<CircleCollider>(8 * kPx);
    return parent;
}

// `half` is half the view, so shrinking the allowed area by it keeps the view's edges inside that
// area, not just its centre. The spot is first shifted 20 pixels right and 40 down, which leaves
// the target a little up and left of the middle unless the clamp moves it.
Vec2 CloseUpOn(Vec2 spot) {
    const Vec2 half(kCloseUp * Screen::kWidth / Screen::kHeight, kCloseUp);
    const Rect allowed{Px(-30, 1280) + half, Px(750, -30) - half};
    return allowed.Clamp(spot + By(20, -40));
}

ToolArt PadArt(Sprite sprite) { return {std::move(sprite), 0.85f, 8, 62, Px(560, 1150)}; }

ToolBody AddToolBody(GameObject& module, const ToolArt& art) {
    GameObject& tool = module.AddChild("Tool", art.Berth().away.position);
    GameObject& moving = tool.AddChild("Art");
    auto& picture = AddLayer(moving, "Picture", art.Fitted(art.sprite), order::kTool);
    picture.gameObject().SetLocalAngle(art.tilt);

    const Rect bounds = picture.LocalBounds();
    // A picture 100 wide and 120 high stays under 1.3 and gets a circle of radius 60. At 200 high
    // it gets a thick line from the tip down the handle, turned by the tilt because the collider's
    // object is not tilted itself. The line stops half a radius short of the picture's lower end,
    // so its round cap passes that end by 35 pixels.
    if (bounds.Size().y < 1.3f * bounds.Size().x) {
        tool.Add<CircleCollider>(bounds.Size().x * 0.6f);
    } else {
        tool.Add<EdgeCollider>(std::vector<Vec2>{{}, Rotated({0, bounds.min.y + kGrabRadius / 2}, art.tilt)},
                               kGrabRadius);
    }
    return {tool, moving, picture};
}

GameObject& AddTip(TrelvicNew::ToolController& controller, const ToolArt& art, Vec2 firstTarget) {
    GameObject& tool = controller.gameObject();
    // The tool keeps the finger where it took hold, so the finger ends as far from the target as it began from the tip.
    const Vec2 grip = Rotated(By(0, -50), art.tilt);
    controller.indication = kit::AddDragHint(tool, "Hint", grip, firstTarget - art.rest + grip);
    GameObject& tip = tool.AddChild("Tip");
    tip.Add<Body>();
    tip.Add<CircleCollider>(art.reach * kPx);
    return tip;
}

void LetDraw(TrelvicNew::StrokeController& controller, GameObject& nozzle, float width, OrderRange orders) {
    controller.line = [=](GameObject& line) { line.Add<Stroke>(width * kPx, orders); };
    // The lines hang beside the tool, not under it, so strokes already drawn stay put when it
    // moves. The controller's object therefore needs a parent.
    controller.lineParent = controller.gameObject().Parent()->AddChild("Lines");
    controller.startingPoint = nozzle;
    controller.threshold = 3 * kPx;
}

namespace {

/// On a sweep's glove: from its second showing on, its way goes over the markers that are left, nearest first.
class SweepsWhatIsLeft : public Component {
public:
    Handle<kit::GloveHint> glove;
    Handle<TrelvicNew::StrokeController> controller;
    Handle<TrelvicNew::MarkerTrigger> trigger;

    void OnEnable() override {
        // The first showing is the step's own sweep.
        if (std::exchange(_shows, _shows + 1) == 0) return;
        std::vector<Vec2> left = trigger->Uncovered();
        if (left.empty()) return;
        GameObject& hint = gameObject();
        const Vec2 from = hint.Position().xy();
        // Where the finger must be for the nozzle to be on a spot.
        const Vec2 hang = controller->startingPoint->Position().xy() - from;
        // Always goes to the nearest spot still left. With the nozzle at 0 and spots at 5, 2 and
        // -3 along a line, the order is 2, 5, -3. Each spot less `hang` is the finger's place,
        // stored in the hint's own coordinates.
        std::vector<Vec2> path;
        Vec2 at = from + hang;
        while (!left.empty()) {
            const auto next =
                std::ranges::min_element(left, [at](Vec2 a, Vec2 b) { return Distance(a, at) < Distance(b, at); });
            // Copied before the erase, which makes `next` invalid.
            at = *next;
            left.erase(next);
            path.push_back(hint.InverseTransformPoint({at - hang, hint.Position().z}).xy());
        }
        glove->path = std::move(path);
    }

private:
    int _shows = 0;
};

}  // namespace

void SweepOverWhatIsLeft(GameObject& hint, TrelvicNew::StrokeController& controller,
                         TrelvicNew::MarkerTrigger& trigger) {
    auto& sweeps = hint.Add<SweepsWhatIsLeft>();
    // All three handles must be set before the second showing, the first that reads them.
    sweeps.glove = hint.Get<kit::GloveHint>();
    sweeps.controller = controller;
    sweeps.trigger = trigger;
}

Animator& AddHeldClip(GameObject& object, Clip clip) {
    auto& animator = object.Add<Animator>();
    animator.AddState("work", std::move(clip)).SetEnabled(false);
    return animator;
}

}  // namespace content::earcare
