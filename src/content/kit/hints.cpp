#include "content/kit/hints.h"

#include "content/kit/level_hud.h"

namespace content::kit {
namespace {

using Gesture = GloveHint::Gesture;

/// The order among the sprites of the world of a hint that stands on a canvas drawn among them.
constexpr int kHintOrder = 1000;
/// The order of the canvas of a hint that stands in the world: over all of it, and over the bars and panels that a
/// scene draws on it (up to 60), but under what covers the whole scene for a moment (a fade to black at 70, the
/// celebrations, the finish panel) and under the level's own buttons, whose gloves come over them.
constexpr int kWorldHintOrder = 69;
/// How many arrows mark a swipe's way before the one at its end.
constexpr int kTrailArrows = 3;
/// How far the glove's picture reaches about its fingertip, in pixels at its own size, with the screen's y up; and
/// how near the screen's edge it may come.
constexpr Rect kHand{{-12, -144}, {144, 12}};
constexpr float kEdgeMargin = 4;
/// The largest size the glove is drawn at, hovering, and how far it hovers from the fingertip.
constexpr float kPressedSize = 0.92f, kHoverGrowth = 0.14f;
constexpr Vec2 kHover{14, -22};
/// How far a rub strays from its point.
constexpr Vec2 kRubReach{46, 16};
/// A hold: how long the glove takes to go down and up, and how long it stays down beyond the act's length.
constexpr float kPressSeconds = 0.25f, kHoldMargin = 0.2f, kHoldRest = 0.65f;
/// A swipe: one stroke, the quick flick of a finger, and the rest before the strokes are shown again.
constexpr float kStrokeSeconds = 1.0f, kFlickStart = 0.3f, kFlickSeconds = 0.25f, kSwipeRest = 0.45f;
/// How long one stroke of a rub at the end of a drag takes.
constexpr float kRubStrokeSeconds = 0.32f;
/// How faint the likeness of a tool is.
constexpr float kGhostAlpha = 0.5f;

/// One moment of a gesture.
struct Pose {
    /// From 0 to 1 along the route.
    float along = 0;
    /// In pixels, off the route.
    Vec2 stray = {};
    /// From hovering to touching.
    float press = 1;
    float alpha = 1;
    /// How far the ring has spread; at 1 it is gone.
    float ripple = 1;
    /// How full the ring of a hold is; below 0 it shows no filling.
    float fill = -1;
};

float Between(float t, float start, float end) { return Clamp01((t - start) / (end - start)); }
float Smooth(float t, float start, float end) { return Eased(Ease::InOutSine, Between(t, start, end)); }

Pose TapPose(float t) {
    return {.press = Smooth(t, 0, 0.18f) - Smooth(t, 0.22f, 0.4f), .ripple = t < 0.16f ? 1 : Between(t, 0.16f, 0.7f)};
}

/// A drag that takes `travelSeconds` over the first `approach` of its way, and rubs over the rest.
Pose TravelPose(float age, float travelSeconds, float approach = 1, float rubSeconds = 0) {
    const float reach = 0.4f + travelSeconds, end = reach + rubSeconds, t = std::fmod(age, end + 0.55f);
    return {.along = t < reach ? approach * Smooth(t, 0.4f, reach) : approach + (1 - approach) * Between(t, reach, end),
            .press = Smooth(t, 0.1f, 0.35f) - Smooth(t, end + 0.1f, end + 0.35f),
            .alpha = Between(t, 0, 0.15f) - Between(t, end + 0.25f, end + 0.45f),
            .ripple = t < 0.3f ? 1 : 0.25f + 0.75f * Between(t, end, end + 0.3f)};
}

/// The time at which a hold lifts, from the start of its showing.
float HoldEnd(float holdSeconds) { return kPressSeconds + holdSeconds + kHoldMargin; }

Pose HoldPose(float t, float holdSeconds) {
    const float down = kPressSeconds, up = HoldEnd(holdSeconds);
    // Touching from halfway down to halfway up.
    const bool pressed = t >= down / 2 && t < up + kPressSeconds / 2;
    // The ring stays while the finger is down, and fills in the time that the act takes: a press held, not taps.
    return {.press = Smooth(t, 0, down) - Smooth(t, up, up + kPressSeconds),
            .ripple = pressed ? 0.5f : 1,
            .fill = pressed ? Between(t, down, down + holdSeconds) : -1};
}

Pose SwipePose(float age, int strokes) {
    const float cycle = kStrokeSeconds * static_cast<float>(strokes) + kSwipeRest, t = std::fmod(age, cycle);
    if (t >= kStrokeSeconds * static_cast<float>(strokes)) return {.press = 0, .alpha = 0};
    const float s = std::fmod(t, kStrokeSeconds), end = kFlickStart + kFlickSeconds;
    return {.along = Smooth(s, kFlickStart, end),
            .press = Smooth(s, 0.08f, 0.22f) - Smooth(s, end, end + 0.12f),
            .alpha = Between(s, 0, 0.12f) - Between(s, end + 0.15f, end + 0.35f),
            .ripple = s < 0.2f ? 1 : 0.25f + 0.75f * Between(s, end, end + 0.25f)};
}

float TravelSeconds(float routeLength) { return std::clamp(routeLength / 520, 0.7f, 2.4f); }

float LengthOf(const std::vector<Vec2>& route, std::size_t legs = std::numeric_limits<std::size_t>::max()) {
    float length = 0;
    for (std::size_t i = 1; i < route.size() && i <= legs; ++i) length += (route[i] - route[i - 1]).Length();
    return length;
}

/// How long a drag takes to come to where it rubs, and what share of its way that is.
std::pair<float, float> Approach(const GloveHint& hint, const std::vector<Vec2>& route) {
    const std::size_t legs = route.size() - 1, rubbed = std::min(hint.rubLegs, legs);
    const float whole = LengthOf(route), coming = LengthOf(route, legs - rubbed);
    return {TravelSeconds(coming), whole > 0 && rubbed > 0 ? coming / whole : 1};
}

Pose PoseAt(const GloveHint& hint, float age, const std::vector<Vec2>& route) {
    switch (hint.gesture) {
        case Gesture::Tap:
            return TapPose(std::fmod(age, 0.9f));
        case Gesture::DoubleTap: {
            const float t = std::fmod(age, 1.3f);
            return TapPose(1.4f * (t < 0.3f ? t : t - 0.3f));
        }
        case Gesture::Hold:
            return HoldPose(std::fmod(age, hint.CycleSeconds()), hint.holdSeconds);
        case Gesture::Rub:
            return {.stray = {kRubReach.x * std::sin(age * 8), kRubReach.y * std::cos(age * 2.7f)}, .ripple = 0.25f};
        case Gesture::Swipe:
            return SwipePose(age, std::max(hint.strokes, 1));
        case Gesture::Drag:
            break;
    }
    const auto [travel, approach] = Approach(hint, route);
    return TravelPose(age, travel, approach, approach < 1 ? hint.rubSeconds : 0);
}

Vec2 PointAlong(const std::vector<Vec2>& route, float distance) {
    for (std::size_t i = 1; i < route.size(); ++i) {
        const float leg = (route[i] - route[i - 1]).Length();
        if (distance < leg) return Lerp(route[i - 1], route[i], distance / leg);
        distance -= leg;
    }
    return route.back();
}

float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * kDegreesPerRadian; }

/// How the glove is turned, and whether it is mirrored.
struct Hand {
    float tilt = 0, side = 1;

    Vec2 Hover(float hover) const { return Rotated(Vec2(kHover.x * side, kHover.y), tilt) * hover; }
    /// The box that the glove's picture fills on the screen, its fingertip at the point, pressed or hovering.
    Rect Box(Vec2 fingertip) const {
        Rect box{fingertip, fingertip};
        for (const float hover : {0.0f, 1.0f}) {
            const Vec2 at = fingertip + Hover(hover);
            for (const Vec2 corner :
                 {kHand.min, kHand.max, Vec2(kHand.min.x, kHand.max.y), Vec2(kHand.max.x, kHand.min.y)})
                box.Include(at +
                            Rotated(Vec2(corner.x * side, corner.y) * (kPressedSize + kHoverGrowth * hover), tilt));
        }
        return box;
    }
};

/// How far a box sticks out of the screen, less the margin, summed over its sides.
float Overflow(const Rect& box) {
    const Rect inside = Screen::kRect.Grown(-kEdgeMargin);
    return std::max(0.0f, inside.min.x - box.min.x) + std::max(0.0f, box.max.x - inside.max.x) +
           std::max(0.0f, inside.min.y - box.min.y) + std::max(0.0f, box.max.y - inside.max.y);
}

/// The way of holding the glove, nearest to upright and unmirrored, in which it stays inside the screen wherever its
/// fingertip goes on the route; the fingertip always stays where it points.
Hand HandFor(const std::vector<Vec2>& route) {
    Hand best;
    float least = std::numeric_limits<float>::infinity();
    for (const float tilt : {0.0f, 45.0f, -45.0f, 90.0f, -90.0f, 135.0f, -135.0f, 180.0f}) {
        for (const float side : {1.0f, -1.0f}) {
            const Hand hand{tilt, side};
            float over = 0;
            for (const Vec2 point : route) over += Overflow(hand.Box(point));
            if (over < least) best = hand, least = over;
            if (least == 0) return best;
        }
    }
    return best;
}

/// The fingertip moved as little as it takes for the hand to be inside the screen.
Vec2 Inside(const Hand& hand, Vec2 fingertip) {
    const Rect inside = Screen::kRect.Grown(-kEdgeMargin), box = hand.Box(fingertip);
    const auto shift = [](float low, float high, float from, float to) {
        return high - low > to - from ? 0 : std::max(0.0f, from - low) - std::max(0.0f, high - to);
    };
    return fingertip + Vec2(shift(box.min.x, box.max.x, inside.min.x, inside.max.x),
                            shift(box.min.y, box.max.y, inside.min.y, inside.max.y));
}

const Canvas* OutermostCanvas(const GameObject& object) {
    const Canvas* outermost = nullptr;
    for (const GameObject* at = &object; at; at = at->Parent().get()) {
        if (const auto canvas = at->Get<Canvas>()) outermost = canvas.get();
    }
    return outermost;
}

/// A canvas of the hint's own, so that nothing drawn after it among its neighbours, nor a sorting group about it, can
/// hide it: over its overlay, or over the world and all the overlays on it that belong to the level.
GameObject& AddLayer(GameObject& hint) {
    GameObject& layer = hint.AddChild("Glove Layer");
    layer.layer = kNoPhotoLayer;
    const Canvas* outer = OutermostCanvas(hint);
    // Over the canvas it stands on, and over any canvas within that which holds it.
    int order = outer ? outer->sortingOrder : 0;
    for (const GameObject* at = &hint; at; at = at->Parent().get()) {
        if (const auto canvas = at->Get<Canvas>()) order = std::max(order, canvas->sortingOrder);
    }
    order = !outer ? kWorldHintOrder : outer->IsOverlay() ? order + 1 : kHintOrder;
    layer.Add<Canvas>(Canvas::Mode::Overlay, order);
    return layer;
}

Image& AddPart(GameObject& layer, const std::string& name, const std::string& picture = {}) {
    GameObject& part = layer.AddChild(name);
    part.layer = kNoPhotoLayer;
    return part.Add<Image>(Sprite("kit/hints/" + (picture.empty() ? name : picture)));
}

GloveHint& AddHint(GameObject& parent, std::string name, Gesture gesture, Vec2 at, std::vector<Vec2> onwards = {}) {
    GameObject& object = parent.AddChild(std::move(name), at).SetActive(false);
    auto& hint = object.Add<GloveHint>();
    hint.gesture = gesture;
    for (const Vec2 point : onwards) hint.path.push_back(point - at);
    GameObject& layer = AddLayer(object);
    hint.layer = layer;
    // The likeness of a tool goes under the marks and the glove.
    layer.AddChild("Ghost").layer = kNoPhotoLayer;
    if (gesture == Gesture::Swipe) {
        for (int step = 0; step < kTrailArrows; ++step) hint.trail.push_back(AddPart(layer, "trail", "arrow"));
        hint.arrow = AddPart(layer, "arrow");
    }
    // Any hint may be turned into a hold by its scene.
    hint.fill = AddPart(layer, "fill");
    hint.ring = AddPart(layer, "ring");
    hint.glove = AddPart(layer, "glove");
    return hint;
}

/// How much of the hint shows through the groups that fade what it stands on.
float FadedBy(const GameObject& object) {
    float alpha = 1;
    for (const GameObject* at = &object; at; at = at->Parent().get()) {
        if (const auto group = at->Get<CanvasGroup>(); group && group->IsLive()) alpha *= Clamp01(group->alpha);
    }
    return alpha;
}

}  // namespace

std::vector<Vec2> GloveHint::Route() const {
    std::vector<Vec2> route{ScreenPointOf(gameObject())};
    for (const Vec2 point : path) route.push_back(ScreenPointOf(gameObject(), point));
    if (!target) return route;
    const Vec2 reached = target->Position().xy() + targetOffset;
    const auto onScreen = [this](Vec2 world) {
        return ScreenPointOf(*target, target->InverseTransformPoint({world, target->Position().z}));
    };
    route.push_back(onScreen(reached));
    for (const Vec2 point : sweep) route.push_back(onScreen(reached + point));
    return route;
}

float GloveHint::CycleSeconds() const {
    switch (gesture) {
        case Gesture::Tap:
            return 0.9f;
        case Gesture::DoubleTap:
            return 1.3f;
        case Gesture::Hold:
            return HoldEnd(holdSeconds) + kPressSeconds + kHoldRest;
        case Gesture::Rub:
            return 2 * std::numbers::pi_v<float> / 8;
        case Gesture::Swipe:
            return kStrokeSeconds * static_cast<float>(std::max(strokes, 1)) + kSwipeRest;
        case Gesture::Drag:
            break;
    }
    const auto [travel, approach] = Approach(*this, Route());
    return 0.95f + travel + (approach < 1 ? rubSeconds : 0);
}

bool GloveHint::IsDownAt(float age) const { return PoseAt(*this, age, Route()).press >= 0.5f; }

void GloveHint::OnEnable() {
    _age = 0;
    // The camera may not be there yet; the first update places the parts.
    for (const Handle<Renderer>& part : {glove, ring, arrow, fill}) {
        if (part) part->color.a = 0;
    }
    for (const Handle<Renderer>& part : trail) part->color.a = 0;
    for (const Handle<Image>& part : ghost) part->color.a = 0;
}

void GloveHint::OnUpdate() {
    _age += Time::Delta();
    Show();
}

void GloveHint::Show() {
    const std::vector<Vec2> route = Route();
    // Under a popup it waits, and plays from its start once the popup has gone.
    if (ClosesOnBack::Covers(gameObject(), route.front())) {
        OnEnable();
        return;
    }
    const float length = LengthOf(route);
    const Pose pose = PoseAt(*this, _age, route);
    // A glove on a button that is dimmed asks for a press that would do nothing; it waits, unseen, for the button.
    const Handle<Control> button = gameObject().GetInParents<Control>();
    if (button && !button->IsUsable()) _age = 0;
    const float shown = Between(_age, 0, 0.2f) * FadedBy(gameObject()), alpha = pose.alpha * shown;
    // Near an edge of the screen the hand comes from another side, so that it stays wholly in view; a rub keeps its
    // strokes short of the edge.
    const Hand hand = HandFor(route);
    Vec2 point = PointAlong(route, pose.along * length);
    if (pose.stray != Vec2()) point = Inside(hand, point + pose.stray);
    const float hover = 1 - pose.press, size = kPressedSize + kHoverGrowth * hover;
    Place(*glove, point + hand.Hover(hover), {size * hand.side, size}, hand.tilt, alpha);

    const float spread = 0.35f + 0.85f * pose.ripple;
    Place(*ring, point, {spread, spread}, 0, alpha * std::min(1.0f, 2 * (1 - pose.ripple)));
    if (fill) {
        const float full = pose.fill < 0 ? 0 : 0.2f + 0.8f * pose.fill;
        Place(*fill, point, {spread * full, spread * full}, 0, pose.fill < 0 ? 0 : alpha);
    }
    const float angle = AngleOf(route.back() - route.front());
    if (arrow) Place(*arrow, route.back(), {1, 1}, angle, shown);
    // The trail chases from the start to the arrow, so that the way reads as one stroke, not as a spot to tap.
    for (std::size_t step = 0; step < trail.size(); ++step) {
        const float along = (step + 1.0f) / (trail.size() + 1.0f);
        const float chase = std::fmod(_age * 1.6f - along + 1, 1.0f);
        Place(*trail[step], Lerp(route.front(), route.back(), along), {0.8f, 0.8f}, angle,
              shown * (0.35f + 0.65f * (1 - chase)));
    }
    if (ghostOf) {
        // The tool moves with the finger: where the finger reaches the target, before any scrub or rub there, the
        // tool stands that much further on. It shows as the finger comes near.
        const std::size_t after = std::min(route.size() - 1, std::max(rubLegs, target ? sweep.size() : 0));
        const float approach = Approach(*this, route).second;
        ShowGhost(route[route.size() - 1 - after] - route.front(),
                  shown * Smooth(pose.along, 0.55f * approach, approach) * std::min(1.0f, pose.alpha * 2));
    } else {
        for (const Handle<Image>& part : ghost) part->color.a = 0;
    }
}

void GloveHint::ShowGhost(Vec2 shift, float alpha) {
    std::vector<const SpriteRenderer*> pictures;
    const auto gather = [&pictures](const auto& self, const GameObject& object) -> void {
        if (!object.IsActive() || object.Get<GloveHint>()) return;
        for (const Handle<SpriteRenderer>& picture : object.GetAll<SpriteRenderer>()) {
            if (picture->IsLive() && picture->sprite) pictures.push_back(picture.get());
        }
        for (const GameObject* child : object.Children()) self(self, *child);
    };
    gather(gather, *ghostOf);
    GameObject& under = layer->Child(0);
    for (std::size_t i = 0; i < std::max(ghost.size(), pictures.size()); ++i) {
        if (i >= pictures.size()) {
            ghost[i]->color.a = 0;
            continue;
        }
        const SpriteRenderer& picture = *pictures[i];
        if (i == ghost.size()) {
            GameObject& likeness = under.AddChild("Ghost");
            likeness.layer = kNoPhotoLayer;
            ghost.push_back(likeness.Add<Image>());
        }
        Image& likeness = *ghost[i];
        if (likeness.sprite != picture.sprite) {
            likeness.sprite = picture.sprite;
            likeness.gameObject().SetRectSize(picture.sprite.PixelSize()).SetRectPivot(picture.sprite.Pivot());
        }
        // The picture's axes on the screen, in pixels of its sprite.
        const GameObject& part = picture.gameObject();
        const float perPixel = picture.sprite.Size().x / picture.sprite.PixelSize().x;
        const Vec2 at = ScreenPointOf(part), x = (ScreenPointOf(part, {1, 0}) - at) * perPixel,
                   y = (ScreenPointOf(part, {0, 1}) - at) * perPixel;
        const float mirror = x.x * y.y < x.y * y.x ? -1 : 1;
        const Vec2 flip{picture.flipX ? -1.0f : 1.0f, picture.flipY ? -1.0f : 1.0f};
        Place(likeness, at + shift, Vec2(x.Length(), y.Length() * mirror) * flip, AngleOf(x),
              alpha * kGhostAlpha * picture.color.a);
        likeness.color = picture.color.WithAlpha(likeness.color.a);
    }
}

void GloveHint::Place(Renderer& part, Vec2 screen, Vec2 scale, float angle, float alpha) {
    // The part's axes as they should look on the screen, taken back into the layer's own space.
    constexpr float kProbe = 100;
    const GameObject& space = *part.gameObject().Parent();
    const Vec2 at = LocalPointOf(space, screen);
    const Vec2 x = (LocalPointOf(space, screen + Rotated({kProbe, 0}, angle)) - at) / kProbe;
    const Vec2 y = (LocalPointOf(space, screen + Rotated({0, kProbe}, angle)) - at) / kProbe;
    const float mirror = x.x * y.y < x.y * y.x ? -1 : 1;
    part.gameObject()
        .SetLocalPosition(at)
        .SetLocalAngle(AngleOf(x))
        .SetLocalScale(Vec3(scale * Vec2(x.Length(), mirror * y.Length()), 1));
    part.color.a = alpha;
}

GameObject& AddTapHint(GameObject& parent, std::string name, Vec2 at) {
    return AddHint(parent, std::move(name), Gesture::Tap, at).gameObject();
}

GameObject& AddDoubleTapHint(GameObject& parent, std::string name, Vec2 at) {
    return AddHint(parent, std::move(name), Gesture::DoubleTap, at).gameObject();
}

GameObject& AddHoldHint(GameObject& parent, std::string name, Vec2 at, float seconds) {
    GloveHint& hint = AddHint(parent, std::move(name), Gesture::Hold, at);
    hint.holdSeconds = seconds;
    return hint.gameObject();
}

GameObject& AddDragHint(GameObject& parent, std::string name, Vec2 from, Vec2 to) {
    return AddPathHint(parent, std::move(name), {from, to});
}

GameObject& AddDragHint(GameObject& parent, std::string name, Vec2 from, GameObject& target) {
    GloveHint& hint = AddHint(parent, std::move(name), Gesture::Drag, from);
    hint.target = target;
    return hint.gameObject();
}

GameObject& AddPathHint(GameObject& parent, std::string name, std::vector<Vec2> points) {
    const Vec2 start = points.at(0);
    return AddHint(parent, std::move(name), Gesture::Drag, start, {points.begin() + 1, points.end()}).gameObject();
}

GameObject& AddRubHint(GameObject& parent, std::string name, Vec2 at) {
    return AddHint(parent, std::move(name), Gesture::Rub, at).gameObject();
}

GameObject& AddSwipeHint(GameObject& parent, std::string name, Vec2 from, Vec2 to, int strokes) {
    GloveHint& hint = AddHint(parent, std::move(name), Gesture::Swipe, from, {to});
    hint.strokes = strokes;
    return hint.gameObject();
}

void RubAtEnd(GloveHint& hint, Vec2 across, float seconds) {
    if (hint.target) hint.sweep.clear();
    hint.rubLegs = 0;
    hint.rubSeconds = 0;
    if (across == Vec2()) return;
    const int strokes = std::max(2, static_cast<int>(std::round(seconds / kRubStrokeSeconds)));
    std::vector<Vec2> points;
    for (int stroke = 0; stroke < strokes; ++stroke) points.push_back(across * (stroke % 2 == 0 ? 0.5f : -0.5f));
    points.emplace_back();
    hint.rubLegs = points.size();
    hint.rubSeconds = seconds;
    if (hint.target) {
        hint.sweep = std::move(points);
        return;
    }
    // The path is in the hint's own space.
    const GameObject& object = hint.gameObject();
    const Vec2 end = hint.path.empty() ? Vec2() : hint.path.back(), origin = object.InverseTransformPoint({}).xy();
    for (const Vec2 point : points) hint.path.push_back(end + object.InverseTransformPoint({point, 0}).xy() - origin);
}

void ShowToolAtEnd(GameObject& hint, GameObject& tool) { hint.Get<GloveHint>()->ghostOf = tool; }

}  // namespace content::kit
