/*
 * Builds a clip out of tracks, each a pair of closures: one samples the keyframes at a given time
 * and writes the value to its target, the other writes back the rest value. Every track goes
 * through AddTrack. The ease and the rest value are taken when the track is added, so the order of
 * the building calls matters.
 */
#include "engine/animation/clip.h"

namespace {

template <class T>
T Sample(const Keyframes<T>& keys, Ease ease, float time) {
    // The first key later than the time. With keys -8 at 0 and 8 at 0.3, time 0.15 is halfway,
    // which in-out-sine leaves at a half, giving 0. Of two keys at one time the later wins, and
    // the divisor below stays above 0.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    if (after == keys.begin()) return after->value;
    const Keyframe<T>& before = *(after - 1);
    if constexpr (!std::is_same_v<T, bool> && !std::is_same_v<T, Sprite>) {
        if (after != keys.end())
            return Lerp(before.value, after->value, Eased(ease, (time - before.time) / (after->time - before.time)));
    }
    return before.value;
}

}  // namespace

template <class T, class Apply>
Clip& Clip::AddTrack(Object& target, Keyframes<T> keys, T rest, Apply apply, std::function<Affine()> start) {
    // Sample reads the first key without asking, so an empty list must stop here. The callers
    // guard their own look at the first key so that it gets this far.
    if (keys.empty()) throw ContentError("a track of " + target.Describe() + " has no keyframes");
    tracks_.push_back({target.Id(),
                       [keys = std::move(keys), ease = ease_, apply](float time) { apply(Sample(keys, ease, time)); },
                       [rest, apply] { apply(rest); }, std::move(start)});
    return *this;
}

Clip& Clip::Loop() {
    loops_ = true;
    return *this;
}

Clip& Clip::Easing(Ease ease) {
    ease_ = ease;
    return *this;
}

Clip& Clip::Position(GameObject& object, Keyframes<Vec3> keys) {
    // Read now, because the keys are moved away in the call below.
    const Vec3 first = keys.empty() ? Vec3() : keys.front().value;
    // The closures refer to the object itself and may be called only while it lives; Animator asks
    // the track's target first.
    return AddTrack(
        object, std::move(keys), object.LocalPosition(), [&](Vec3 value) { object.SetLocalPosition(value); },
        [&object, first] { return Affine::From(first, object.LocalEuler(), object.LocalScale()); });
}

Clip& Clip::Shift(GameObject& object, Keyframes<Vec3> keys) {
    // An object at x = 2 with keys 0 and 1 moves from 2 to 3, even if it is moved elsewhere before
    // the clip plays.
    for (Keyframe<Vec3>& key : keys) key.value += object.LocalPosition();
    return Position(object, std::move(keys));
}

Clip& Clip::Euler(GameObject& object, Keyframes<Vec3> keys) {
    const Vec3 first = keys.empty() ? Vec3() : keys.front().value;
    return AddTrack(
        object, std::move(keys), object.LocalEuler(), [&](Vec3 value) { object.SetLocalEuler(value); },
        [&object, first] { return Affine::From(object.LocalPosition(), first, object.LocalScale()); });
}

Clip& Clip::Angle(GameObject& object, Keyframes<float> keys) {
    const float first = keys.empty() ? 0 : keys.front().value;
    return AddTrack(
        object, std::move(keys), object.LocalEuler().z,
        [&](float value) {
            // Turns only z; x and y are read afresh each time, so other code may change them
            // meanwhile.
            object.SetLocalEuler({object.LocalEuler().xy(), value});
        },
        [&object, first] {
            return Affine::From(object.LocalPosition(), {object.LocalEuler().xy(), first}, object.LocalScale());
        });
}

Clip& Clip::Scale(GameObject& object, Keyframes<Vec3> keys) {
    const Vec3 first = keys.empty() ? Vec3() : keys.front().value;
    return AddTrack(
        object, std::move(keys), object.LocalScale(), [&](Vec3 value) { object.SetLocalScale(value); },
        [&object, first] { return Affine::From(object.LocalPosition(), object.LocalEuler(), first); });
}

Clip& Clip::Size(GameObject& object, Keyframes<float> keys) {
    const float first = keys.empty() ? 0 : keys.front().value;
    return AddTrack(
        object, std::move(keys), object.LocalScale().x, [&](float value) { object.SetLocalScale(value); },
        [&object, first] { return Affine::From(object.LocalPosition(), object.LocalEuler(), Vec3::All(first)); });
}

Clip& Clip::Alpha(Renderer& renderer, Keyframes<float> keys) {
    return AddTrack(renderer, std::move(keys), renderer.color.a, [&](float value) { renderer.color.a = value; });
}

Clip& Clip::Tint(Renderer& renderer, Keyframes<Color> keys) {
    return AddTrack(renderer, std::move(keys), renderer.color, [&](Color value) { renderer.color = value; });
}

Clip& Clip::Value(Object& target, Keyframes<float> keys, std::function<void(float)> apply) {
    // There is no way to read the target's present value here, so the first key stands in as the
    // rest value.
    const float rest = keys.empty() ? 0 : keys.front().value;
    return AddTrack(target, std::move(keys), rest, std::move(apply));
}

Clip& Clip::Frames(SpriteRenderer& renderer, Keyframes<Sprite> keys) {
    return AddTrack(renderer, std::move(keys), renderer.sprite, [&](const Sprite& value) { renderer.sprite = value; });
}

Clip& Clip::Frames(Image& image, Keyframes<Sprite> keys) {
    return AddTrack(image, std::move(keys), image.sprite, [&](const Sprite& value) { image.sprite = value; });
}

Clip& Clip::Active(GameObject& object, Keyframes<bool> keys) {
    const bool hidden = !keys.empty() && !keys.front().value;
    AddTrack(object, std::move(keys), object.IsActiveSelf(), [&](bool value) { object.SetActive(value); });
    tracks_.back().hiddenAtStart = hidden;
    return *this;
}

Clip& Clip::At(float time, std::function<void()> event) {
    // An event past the end would never be reached: in a 0.6 s clip, one at 0.9 fires at 0.6.
    time = std::min(time, length_);
    // Animator walks the events by index, so they must stay sorted; those at the same time fire in
    // the order they were added.
    events_.insert(std::ranges::upper_bound(events_, time, {}, &Keyframe<std::function<void()>>::time),
                   {time, std::move(event)});
    return *this;
}
