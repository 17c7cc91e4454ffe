#pragma once

#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas.h"

template <class T>
struct Keyframe {
    float time;
    T value;
};

/// In order of time. The first and last values hold before and after.
template <class T>
using Keyframes = std::vector<Keyframe<T>>;

/// Keyframed tracks over given objects, all in local values. A track whose object is gone is skipped.
///
///     Clip(0.6f).Loop().Angle(worm, {{0, -8}, {0.3f, 8}, {0.6f, -8}}).At(0.3f, [&squeak] { squeak.Play(); })
class Clip {
public:
    /// A clip without tracks leaves everything as it is.
    explicit Clip(float seconds = 0) : length_(seconds) {}

    Clip& Loop();
    /// The ease between the keyframes of the tracks added after this; in-out-sine at first.
    Clip& Easing(Ease ease);

    Clip& Position(GameObject& object, Keyframes<Vec3> keys);
    /// A position, counted from where the object stands now.
    Clip& Shift(GameObject& object, Keyframes<Vec3> keys);
    Clip& Euler(GameObject& object, Keyframes<Vec3> keys);
    Clip& Angle(GameObject& object, Keyframes<float> keys);
    Clip& Scale(GameObject& object, Keyframes<Vec3> keys);
    /// The same scale on every axis.
    Clip& Size(GameObject& object, Keyframes<float> keys);
    Clip& Alpha(Renderer& renderer, Keyframes<float> keys);
    Clip& Tint(Renderer& renderer, Keyframes<Color> keys);
    Clip& Value(Object& target, Keyframes<float> keys, std::function<void(float)> apply);
    // These step from key to key.
    Clip& Frames(SpriteRenderer& renderer, Keyframes<Sprite> keys);
    Clip& Frames(Image& image, Keyframes<Sprite> keys);
    Clip& Active(GameObject& object, Keyframes<bool> keys);
    /// Fires once in each pass, from 0 up to and including the clip's length.
    Clip& At(float time, std::function<void()> event);

    float Length() const { return length_; }

private:
    friend class Animator;

    struct Track {
        ObjectId target;
        std::function<void(float)> pose;
        /// Back to how it was when the track was added.
        std::function<void()> restore;
        /// For a track of a place, turn or scale, the object's own pose as the clip starts it.
        std::function<Affine()> start = {};
        /// For a track that shows and hides the object, whether it is hidden as the clip starts.
        bool hiddenAtStart = false;
    };
    template <class T, class Apply>
    Clip& AddTrack(Object& target, Keyframes<T> keys, T rest, Apply apply, std::function<Affine()> start = {});

    float length_;
    bool loops_ = false;
    Ease ease_ = Ease::InOutSine;
    std::vector<Track> tracks_;
    Keyframes<std::function<void()>> events_;
};
