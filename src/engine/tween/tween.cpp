/*
 * Builds tweens that move, turn, scale, fade or tint objects over time, and gives callers a light
 * handle to steer them. The factories funnel through Begin, which fills a shared TweenState with
 * the end value and a pair of get and set functions, and hands it to the engine's runner. The
 * handle and the runner share that state, so what is chained after a factory, such as an ease or a
 * start value, reaches a tween already registered. Authored tweens keep one such handle each and
 * are started, paused or ended by id through their object.
 */
#include "engine/tween/tween.h"

#include "engine/core/log.h"
#include "engine/runtime.h"
#include "engine/tween/tween_runner.h"

using Numbers = TweenState::Numbers;
using Property = TweenState::Property;

namespace {

// One bit for each entry of Numbers, the lowest for the first: 7 is 1 + 2 + 4, so x, y and z, and
// 8 is the fourth entry, where a colour has its alpha.
constexpr unsigned kX = 1, kY = 2, kXyz = 7, kAlpha = 8, kRgba = 15;

TweenRunner& Runner() { return *Engine::Current().tweens; }

Numbers From3(Vec3 v) { return {v.x, v.y, v.z, 0}; }
// Filling all four entries lets a single number serve whichever axis the mask picks.
Numbers All(float value) { return {value, value, value, value}; }

// The two functions are kept in the state and run after this call has returned, so whatever they
// capture by reference must live as long as the tween uses it.
std::shared_ptr<TweenState> Begin(Object& target, Property property, unsigned axes, Numbers end, float seconds,
                                  std::function<Numbers()> get, std::function<void(const Numbers&)> set) {
    auto tween = std::make_shared<TweenState>();
    tween->target = target;
    tween->property = property;
    tween->axes = axes;
    tween->end = end;
    tween->duration = seconds;
    tween->get = std::move(get);
    tween->set = std::move(set);
    Runner().Add(tween);
    return tween;
}

struct Channel {
    Property property;
    Vec3 (GameObject::*get)() const;
    GameObject& (GameObject::*set)(Vec3);
};
// World and local channels carry the same Property, so a tween's property alone does not tell
// which of the two it drives.
constexpr Channel kPosition{Property::Position, &GameObject::Position, &GameObject::SetPosition};
constexpr Channel kLocalPosition{Property::Position, &GameObject::LocalPosition, &GameObject::SetLocalPosition};
constexpr Channel kEuler{Property::Rotation, &GameObject::Euler, &GameObject::SetEuler};
constexpr Channel kLocalEuler{Property::Rotation, &GameObject::LocalEuler, &GameObject::SetLocalEuler};
constexpr Channel kScale{Property::Scale, &GameObject::LocalScale, &GameObject::SetLocalScale};

// The lambdas hold references to the object and the channel. The channel must therefore be one of
// the constants above; a temporary would be gone by the time they run.
std::shared_ptr<TweenState> OfPose(GameObject& object, const Channel& channel, unsigned axes, Vec3 end, float seconds) {
    return Begin(
        object, channel.property, axes, From3(end), seconds, [&] { return From3((object.*channel.get)()); },
        [&](const Numbers& n) {
            (object.*channel.set)({n[0], n[1], n[2]});
        });
}

// Swings to and fro, ever weaker, and comes back to rest. Each swing is half a sine wave: vibrato
// 10 over 0.5 seconds gives 5 of them, and over 0.1 seconds the floor gives 1, raised to 2. The
// factor 1 - t brings the last one down to zero, and elasticity scales just the swings to the
// negative side, so 0 removes them.
Tween Punch(GameObject& object, const Channel& channel, Vec3 by, float seconds, int vibrato, float elasticity) {
    const auto tween = OfPose(object, channel, kXyz, by, seconds);
    const float swings = std::max(2.0f, std::floor(vibrato * seconds));
    tween->swing = [=](float t) {
        const float wave = std::sin(kPi * swings * t) * (1 - t);
        return wave < 0 ? wave * elasticity : wave;
    };
    return Tween(tween);
}

// The number is held by reference, so it must be a part of the target and not a local of the
// caller.
Tween OfNumber(Object& target, float& number, float end, float seconds) {
    return Tween(Begin(
        target, Property::Amount, kX, All(end), seconds, [&] { return All(number); },
        [&](const Numbers& n) { number = n[0]; }));
}

Tween OfColor(Renderer& renderer, unsigned axes, Color end, float seconds) {
    Color& color = renderer.color;
    return Tween(Begin(
        renderer, Property::Color, axes, {end.r, end.g, end.b, end.a}, seconds,
        [&] {
            return Numbers{color.r, color.g, color.b, color.a};
        },
        [&](const Numbers& n) {
            // Sets the whole colour, whatever the mask, so entries outside it must arrive holding
            // the values to keep.
            color = {n[0], n[1], n[2], n[3]};
        }));
}

// Writes the start at once rather than at the tween's next step. A tween that has ended is left
// alone, so its target does not jump.
void StartFrom(TweenState& tween, Numbers start) {
    if (!tween.IsActive()) return;
    tween.start = start;
    tween.hasStart = true;
    tween.Write(start);
}

// What is not a Component is taken for a GameObject without a check, so a target must be one or
// the other.
bool OutlivesScene(const Object& target) {
    const auto* component = dynamic_cast<const Component*>(&target);
    return (component ? component->gameObject() : static_cast<const GameObject&>(target)).IsPersistent();
}

// An empty id stands for all the object's authored tweens. If none matches it throws before
// anything is acted on.
void ForAuthored(const GameObject& object, std::string_view id, void (AuthoredTween::*act)()) {
    if (!AuthoredTween::Has(object, id))
        throw ContentError(fmt::format("{} has no tween \"{}\"", object.Describe(), id));
    for (const auto& tween : object.GetAll<AuthoredTween>()) {
        if (id.empty() || tween->id == id) (*tween.*act)();
    }
}

}  // namespace

Tween Tween::Move(Target object, Vec3 to, float seconds) {
    return Tween(OfPose(*object, kPosition, kXyz, to, seconds));
}
Tween Tween::MoveX(Target object, float to, float seconds) {
    return Tween(OfPose(*object, kPosition, kX, {to, 0}, seconds));
}
Tween Tween::MoveY(Target object, float to, float seconds) {
    return Tween(OfPose(*object, kPosition, kY, {0, to}, seconds));
}
Tween Tween::LocalMove(Target object, Vec3 to, float seconds) {
    return Tween(OfPose(*object, kLocalPosition, kXyz, to, seconds));
}
Tween Tween::LocalMoveX(Target object, float to, float seconds) {
    return Tween(OfPose(*object, kLocalPosition, kX, {to, 0}, seconds));
}
Tween Tween::LocalMoveY(Target object, float to, float seconds) {
    return Tween(OfPose(*object, kLocalPosition, kY, {0, to}, seconds));
}
Tween Tween::Scale(Target object, Vec3 to, float seconds) { return Tween(OfPose(*object, kScale, kXyz, to, seconds)); }
Tween Tween::ScaleX(Target object, float to, float seconds) {
    return Tween(OfPose(*object, kScale, kX, {to, 0}, seconds));
}
Tween Tween::ScaleY(Target object, float to, float seconds) {
    return Tween(OfPose(*object, kScale, kY, {0, to}, seconds));
}

Tween Tween::Rotate(Target object, Vec3 euler, float seconds) {
    // Without a parent there is no rotation to add to the object's own, so the local angles serve.
    return Tween(OfPose(*object, object->Parent() ? kEuler : kLocalEuler, kXyz, euler, seconds));
}

Tween Tween::LocalRotate(Target object, Vec3 euler, float seconds) {
    return Tween(OfPose(*object, kLocalEuler, kXyz, euler, seconds));
}

// Works on the local position, so the object can shake while its parent moves.
Tween Tween::PunchPosition(Target object, Vec3 by, float seconds, int vibrato, float elasticity) {
    return Punch(*object, kLocalPosition, by, seconds, vibrato, elasticity);
}

Tween Tween::PunchRotation(Target object, Vec3 by, float seconds, int vibrato, float elasticity) {
    return Punch(*object, kLocalEuler, by, seconds, vibrato, elasticity);
}

Tween Tween::PunchScale(Target object, Vec3 by, float seconds, int vibrato, float elasticity) {
    return Punch(*object, kScale, by, seconds, vibrato, elasticity);
}

Tween Tween::Fade(Handle<Renderer> renderer, float alpha, float seconds) {
    // The mask leaves just the alpha in play; the red, green and blue of this default colour are
    // not aimed for.
    return OfColor(*renderer, kAlpha, Color().WithAlpha(alpha), seconds);
}
Tween Tween::Fade(Handle<CanvasGroup> group, float alpha, float seconds) {
    return OfNumber(*group, group->alpha, alpha, seconds);
}
Tween Tween::Tint(Handle<Renderer> renderer, Color to, float seconds) { return OfColor(*renderer, kRgba, to, seconds); }
Tween Tween::Fill(Handle<Image> image, float to, float seconds) {
    return OfNumber(*image, image->fillAmount, to, seconds);
}
Tween Tween::CameraSize(Handle<Camera> camera, float to, float seconds) {
    return OfNumber(*camera, camera->orthographicSize, to, seconds);
}

// There is no property to read back, so the getter always answers `from`, copied because it
// outlives the call. The target serves as the owner by which Kill finds the tween.
Tween Tween::Value(Handle<Object> target, float from, float to, float seconds, std::function<void(float)> apply) {
    return Tween(Begin(
        *target, Property::Own, kX, All(to), seconds, [from] { return All(from); },
        [action = Action<float>(std::move(apply))](const Numbers& n) { action(n[0]); }));
}

void Tween::Kill(Handle<Object> target, bool complete) {
    Runner().StopWhere([&](const TweenState& tween) { return tween.target.Id() == target.Id(); }, complete);
}

// Spares tweens whose object is persistent.
void Tween::KillAll(bool complete) {
    Runner().StopWhere([](const TweenState& tween) { return !OutlivesScene(*tween.target); }, complete);
}

bool Tween::IsTweening(Handle<Object> target) { return Runner().IsTweening(target.Id()); }

// Const because it changes the shared state and not the handle: copies of the handle see the
// change too. An empty handle ignores it.
Tween Tween::SetEase(Ease ease) const {
    if (state_) state_->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (state_) state_->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int passes, LoopType type) const {
    if (!state_) return *this;
    // A negative count repeats without end, and 0 is raised to 1: -1 gives kForever, 0 gives 1, 3
    // stays 3.
    state_->passes = passes < 0 ? kForever : std::max(passes, 1);
    state_->loopType = type;
    return *this;
}

Tween Tween::From(Vec3 start) const {
    if (state_) StartFrom(*state_, From3(start));
    return *this;
}

Tween Tween::From(float start) const {
    if (state_) StartFrom(*state_, All(start));
    return *this;
}

Tween Tween::Relative() const {
    if (state_) state_->relative = true;
    return *this;
}

// Adds to the callbacks already there. On a tween that has ended the callback is dropped, not
// called.
Tween Tween::OnComplete(Action<> done) const {
    if (IsActive()) state_->done.Add(std::move(done));
    return *this;
}

bool Tween::IsActive() const { return state_ && state_->IsActive(); }

void Tween::SetPaused(bool paused) const {
    if (state_) state_->paused = paused;
}

void Tween::Stop(bool complete) const {
    // The copy keeps the state while its callback replaces this very tween.
    if (const auto state = state_) Runner().Stop(*state, complete);
}

// An empty handle counts as completed, so waiting on it ends at once. A tween that stops being
// active in any phase but Completed is reported as abandoned, so the waiter is not left hanging.
Tween::operator Wait() const {
    const auto completed = [state = state_] { return !state || state->phase == TweenState::Phase::Completed; };
    return {.until = completed, .abandoned = [completed, tween = *this] { return !completed() && !tween.IsActive(); }};
}

// The running tween is ended before tween_ is overwritten, since the handle to it is lost then.
void AuthoredTween::Restart() {
    Kill();
    tween_ = make_(gameObject()).OnComplete({*this, [this] { onComplete(); }});
}

// Resumes a paused tween where it stood and leaves a running one as it is; one that has ended
// starts afresh.
void AuthoredTween::Play() { tween_.IsActive() ? tween_.SetPaused(false) : Restart(); }

// Enabling again starts from the beginning and does not resume.
void AuthoredTween::OnEnable() {
    if (autoPlay) Restart();
}

void AuthoredTween::Restart(Handle<GameObject> object, std::string_view id) {
    // The parameter type of ForAuthored picks the member overload without arguments, not this
    // static one.
    ForAuthored(*object, id, &AuthoredTween::Restart);
}
void AuthoredTween::Play(Handle<GameObject> object, std::string_view id) {
    ForAuthored(*object, id, &AuthoredTween::Play);
}
void AuthoredTween::Pause(Handle<GameObject> object, std::string_view id) {
    ForAuthored(*object, id, &AuthoredTween::Pause);
}
void AuthoredTween::Kill(Handle<GameObject> object, std::string_view id) {
    ForAuthored(*object, id, &AuthoredTween::Kill);
}

bool AuthoredTween::Has(const GameObject& object, std::string_view id) {
    return std::ranges::any_of(object.GetAll<AuthoredTween>(),
                               [&](auto tween) { return id.empty() || tween->id == id; });
}
