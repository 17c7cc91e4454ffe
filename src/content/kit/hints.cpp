#include "content/kit/hints.h"

#include "content/kit/level_hud.h"

namespace content::kit {
namespace {

using Gesture = GloveHint::Gesture;

constexpr int kHintOrder = 1000;
/// How far the glove reaches from its fingertip, to the right and downwards.
constexpr float kGloveReach = 125;
/// How many arrows mark a swipe's way before the one at its end.
constexpr int kTrailArrows = 3;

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
};

float Between(float t, float start, float end) { return Clamp01((t - start) / (end - start)); }
float Smooth(float t, float start, float end) { return Eased(Ease::InOutSine, Between(t, start, end)); }

Pose TapPose(float t) {
    return {.press = Smooth(t, 0, 0.18f) - Smooth(t, 0.22f, 0.4f), .ripple = t < 0.16f ? 1 : Between(t, 0.16f, 0.7f)};
}

Pose TravelPose(float age, float travelSeconds) {
    const float end = 0.4f + travelSeconds, t = std::fmod(age, end + 0.55f);
    return {.along = Smooth(t, 0.4f, end),
            .press = Smooth(t, 0.1f, 0.35f) - Smooth(t, end + 0.1f, end + 0.35f),
            .alpha = Between(t, 0, 0.15f) - Between(t, end + 0.25f, end + 0.45f),
            .ripple = t < 0.3f ? 1 : 0.25f + 0.75f * Between(t, end, end + 0.3f)};
}

Pose PoseAt(Gesture gesture, float age, float routeLength) {
    switch (gesture) {
        case Gesture::Tap:
            return TapPose(std::fmod(age, 0.9f));
        case Gesture::DoubleTap: {
            const float t = std::fmod(age, 1.3f);
            return TapPose(1.4f * (t < 0.3f ? t : t - 0.3f));
        }
        case Gesture::Hold: {
            const float t = std::fmod(age, 2.4f);
            return {.press = Smooth(t, 0, 0.25f) - Smooth(t, 2.05f, 2.3f),
                    .ripple = t < 0.25f || t > 2.05f ? 1 : std::fmod(t - 0.25f, 0.6f) / 0.6f};
        }
        case Gesture::Rub:
            return {.stray = {46 * std::sin(age * 8), 16 * std::cos(age * 2.7f)}, .ripple = 0.25f};
        case Gesture::Swipe:
            return TravelPose(age, 0.5f);
        case Gesture::Drag:
            break;
    }
    return TravelPose(age, std::clamp(routeLength / 520, 0.7f, 2.4f));
}

float LengthOf(const std::vector<Vec2>& route) {
    float length = 0;
    for (std::size_t i = 1; i < route.size(); ++i) length += (route[i] - route[i - 1]).Length();
    return length;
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

Renderer& AddPart(GameObject& hint, const std::string& name, const std::string& picture = {}) {
    GameObject& part = hint.AddChild(name);
    part.layer = kNoPhotoLayer;
    const Sprite sprite("kit/hints/" + (picture.empty() ? name : picture));
    if (hint.GetInParents<Canvas>()) return part.Add<Image>(sprite);
    return part.Add<SpriteRenderer>(sprite, kHintOrder);
}

GloveHint& AddHint(GameObject& parent, std::string name, Gesture gesture, Vec2 at, std::vector<Vec2> onwards = {}) {
    GameObject& object = parent.AddChild(std::move(name), at).SetActive(false);
    auto& hint = object.Add<GloveHint>();
    hint.gesture = gesture;
    for (const Vec2 point : onwards) hint.path.push_back(point - at);
    if (gesture == Gesture::Swipe) {
        for (int step = 0; step < kTrailArrows; ++step) hint.trail.push_back(AddPart(object, "trail", "arrow"));
        hint.arrow = AddPart(object, "arrow");
    }
    hint.ring = AddPart(object, "ring");
    hint.glove = AddPart(object, "glove");
    return hint;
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

void GloveHint::OnEnable() {
    _age = 0;
    // The camera may not be there yet; the first update places the parts.
    for (const Handle<Renderer>& part : {glove, ring, arrow}) {
        if (part) part->color.a = 0;
    }
    for (const Handle<Renderer>& part : trail) part->color.a = 0;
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
    const Pose pose = PoseAt(gesture, _age, length);
    // A glove on a button that is dimmed asks for a press that would do nothing; it waits, unseen, for the button.
    const Handle<Control> button = gameObject().GetInParents<Control>();
    if (button && !button->IsUsable()) _age = 0;
    const float alpha = pose.alpha * Between(_age, 0, 0.2f);
    const Vec2 point = PointAlong(route, pose.along * length) + pose.stray;

    // Near the right and bottom edges the hand comes from another side, so that it stays in view.
    Rect reach{route[0], route[0]};
    for (const Vec2 passed : route) reach.Include(passed);
    const float side = reach.max.x + kGloveReach > Screen::kWidth ? -1 : 1;
    const float tilt = reach.min.y < kGloveReach ? 45 * side : 0;
    const float hover = 1 - pose.press, size = 0.92f + 0.14f * hover;
    Place(*glove, point + Rotated(Vec2(14 * side, -22), tilt) * hover, {size * side, size}, tilt, alpha);

    const float spread = 0.35f + 0.85f * pose.ripple;
    Place(*ring, point, {spread, spread}, 0, alpha * std::min(1.0f, 2 * (1 - pose.ripple)));
    const float angle = AngleOf(route.back() - route.front()), shown = Between(_age, 0, 0.2f);
    if (arrow) Place(*arrow, route.back(), {1, 1}, angle, shown);
    // The trail chases from the start to the arrow, so that the way reads as one stroke, not as a spot to tap.
    for (std::size_t step = 0; step < trail.size(); ++step) {
        const float along = (step + 1.0f) / (trail.size() + 1.0f);
        const float chase = std::fmod(_age * 1.6f - along + 1, 1.0f);
        Place(*trail[step], Lerp(route.front(), route.back(), along), {0.8f, 0.8f}, angle,
              shown * (0.35f + 0.65f * (1 - chase)));
    }
}

void GloveHint::Place(Renderer& part, Vec2 screen, Vec2 scale, float angle, float alpha) {
    // The part's axes as they should look on the screen, taken back into the hint's own space.
    constexpr float kProbe = 100;
    const Vec2 at = LocalPointOf(gameObject(), screen);
    const Vec2 x = (LocalPointOf(gameObject(), screen + Rotated({kProbe, 0}, angle)) - at) / kProbe;
    const Vec2 y = (LocalPointOf(gameObject(), screen + Rotated({0, kProbe}, angle)) - at) / kProbe;
    const float mirror = x.x * y.y < x.y * y.x ? -1 : 1;

    const auto* inWorld = dynamic_cast<const SpriteRenderer*>(&part);
    const float pixelsPerUnit = inWorld ? inWorld->sprite.PixelSize().x / inWorld->sprite.Size().x : 1;
    part.gameObject()
        .SetLocalPosition(at)
        .SetLocalAngle(AngleOf(x))
        .SetLocalScale(Vec3(scale * Vec2(x.Length(), mirror * y.Length()) * pixelsPerUnit, 1));
    part.color.a = alpha;
}

GameObject& AddTapHint(GameObject& parent, std::string name, Vec2 at) {
    return AddHint(parent, std::move(name), Gesture::Tap, at).gameObject();
}

GameObject& AddDoubleTapHint(GameObject& parent, std::string name, Vec2 at) {
    return AddHint(parent, std::move(name), Gesture::DoubleTap, at).gameObject();
}

GameObject& AddHoldHint(GameObject& parent, std::string name, Vec2 at) {
    return AddHint(parent, std::move(name), Gesture::Hold, at).gameObject();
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

GameObject& AddSwipeHint(GameObject& parent, std::string name, Vec2 from, Vec2 to) {
    return AddHint(parent, std::move(name), Gesture::Swipe, from, {to}).gameObject();
}

}  // namespace content::kit
