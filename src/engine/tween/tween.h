#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas.h"

struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A running change of one property. The result may be dropped, set up further, or awaited in a routine:
///
///     Tween::LocalMove(tool, rest, 0.5f).SetEase(Ease::OutBack).SetDelay(1).OnComplete([this] { Arm(); });
///
/// It takes its start value when it starts to move, and from then on silences older tweens of the same property (they
/// still complete). It runs on inactive objects too, and ends silently when its target is destroyed. The target is the
/// first argument: an object, its renderer and its camera are three targets. The default ease is out-quad.
class Tween {
public:
    using Target = Handle<GameObject>;
    static constexpr int kForever = -1;

    static Tween Move(Target object, Vec3 to, float seconds);
    static Tween MoveX(Target object, float to, float seconds);
    static Tween MoveY(Target object, float to, float seconds);
    static Tween LocalMove(Target object, Vec3 to, float seconds);
    static Tween LocalMoveX(Target object, float to, float seconds);
    static Tween LocalMoveY(Target object, float to, float seconds);
    static Tween Scale(Target object, Vec3 to, float seconds);
    static Tween Scale(Target object, float to, float seconds) { return Scale(object, Vec3::All(to), seconds); }
    static Tween ScaleX(Target object, float to, float seconds);
    static Tween ScaleY(Target object, float to, float seconds);
    /// Each angle goes the short way round; a relative one turns by all that it is given.
    static Tween Rotate(Target object, Vec3 euler, float seconds);
    static Tween LocalRotate(Target object, Vec3 euler, float seconds);
    /// A swing that dies away, on top of the local value. `vibrato` is swings a second, and `elasticity` how far they
    /// overshoot to the other side.
    static Tween PunchPosition(Target object, Vec3 by, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Target object, Vec3 by, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(Target object, Vec3 by, float seconds, int vibrato = 10, float elasticity = 1);
    /// For sprites, images and texts alike.
    static Tween Fade(Handle<Renderer> renderer, float alpha, float seconds);
    static Tween Fade(Handle<CanvasGroup> group, float alpha, float seconds);
    static Tween Tint(Handle<Renderer> renderer, Color to, float seconds);
    static Tween Fill(Handle<Image> image, float to, float seconds);
    static Tween CameraSize(Handle<Camera> camera, float to, float seconds);
    /// Hands `apply` the value on every frame.
    static Tween Value(Handle<Object> target, float from, float to, float seconds, std::function<void(float)> apply);

    /// Ends a target's tweens. With `complete` they jump to their ends and call back, unless they loop for ever.
    static void Kill(Handle<Object> target, bool complete = false);
    /// Ends every tween but those of targets that outlive the scene.
    static void KillAll(bool complete = false);
    static bool IsTweening(Handle<Object> target);

    Tween() = default;
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Passes in all, or `kForever`.
    Tween SetLoops(int passes, LoopType type = LoopType::Restart) const;
    /// Jumps to this start value now.
    Tween From(Vec3 start) const;
    Tween From(float start) const;
    /// Takes the end value as a change from the start.
    Tween Relative() const;
    Tween OnComplete(Action<> done) const;

    /// Neither completed nor killed.
    bool IsActive() const;
    void SetPaused(bool paused) const;
    /// Kills this tween alone.
    void Stop(bool complete = false) const;
    /// Until it completes; if it is killed first, the routine that waits ends too.
    operator Wait() const;

    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

private:
    std::shared_ptr<TweenState> state_;
};

/// A tween that content describes and rules start by its id, any number of times. Several may share an object and an
/// id.
///
///     tool.Add<AuthoredTween>("Start", [](GameObject& self) { return Tween::LocalMove(self, {1, -3}, 1); });
class AuthoredTween : public Component {
public:
    using Recipe = std::function<Tween(GameObject&)>;
    AuthoredTween(std::string name, Recipe make, bool playsByItself = false)
        : id(std::move(name)), autoPlay(playsByItself), make_(std::move(make)) {}

    std::string id;
    /// Restarts whenever it is enabled.
    bool autoPlay;
    Event<> onComplete;

    /// From the beginning, and from the present value unless the recipe says `From`.
    void Restart();
    /// Goes on after a pause; otherwise starts, unless it is running.
    void Play();
    void Pause() { tween_.SetPaused(true); }
    void Kill() { tween_.Stop(); }
    const Tween& Current() const { return tween_; }

    /// These act on the object's authored tweens of that id, or on all of them with an empty id. Finding none is a
    /// content error.
    static void Restart(Handle<GameObject> object, std::string_view id = {});
    static void Play(Handle<GameObject> object, std::string_view id = {});
    static void Pause(Handle<GameObject> object, std::string_view id = {});
    static void Kill(Handle<GameObject> object, std::string_view id = {});
    static bool Has(const GameObject& object, std::string_view id);

    void OnEnable() override;
    void OnDestroy() override { Kill(); }

private:
    Recipe make_;
    Tween tween_;
};
