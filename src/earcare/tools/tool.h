#pragma once

#include <string>

#include "earcare/module.h"
#include "frame/audio/ear_category_audio_manager.h"

// A tool's module has four parts. Its controller is on the tool, its trigger on the tool's tip, its position data on
// the module above them, and they find each other from there. Its data is on one of the level's items.

namespace TrelvicNew {

/// A local position, and a local angle in degrees.
struct Pose {
    Vec3 position = {};
    float angle = 0;
};

/// Where a tool waits off screen, and where it rests on it.
struct Berth {
    Pose away, rest;
};

class ToolPositions : public Component {
public:
    virtual Berth ToolBerth() const = 0;
};

class ToolPositionData : public ToolPositions {
public:
    Pose toolDefaultPosition, toolStartPosition;
    Berth ToolBerth() const override { return {toolDefaultPosition, toolStartPosition}; }
};

/// What all triggers have, whichever component they derive from.
struct ToolContact {
    virtual ~ToolContact() = default;

    bool isTriggerEnable = false;
    /// The tag that the targets carry.
    std::string toolTag;

    bool Accepts(const Collider& other) const { return isTriggerEnable && other.gameObject().tag == toolTag; }
};

/// A tool that flies in, is dragged, and flies out before it hands back to the driver.
class ToolController : public Drag, public IBaseController {
public:
    /// False while it flies, and while it works on a target by itself.
    bool isDragEnable = false;
    /// The hint on the tool, until it is first touched.
    Handle<GameObject> indication;

    void OnStart() override { StartActivity(); }
    void OnPress() override;
    void OnDrag() override;
    void OnRelease() override;
    void StartActivity() override;
    /// Only the first call counts.
    void EndActivity() override;

    virtual Berth ToolBerth() const { return gameObject().GetInParents<ToolPositions>()->ToolBerth(); }

protected:
    /// `activity` names it in the log.
    explicit ToolController(std::string activity) : _activity(std::move(activity)) {}

    /// Lets the targets be touched, and shows their hints.
    virtual void OpenTargets() = 0;
    /// Starts or stops what goes on while it is held.
    virtual void SetHeld(bool /*held*/) {}
    /// It has left the screen, and is about to hand back.
    virtual void OnGone() {}

    bool TakesTouches() const;
    /// Shows the hints and gives the tool to the player.
    void BecomeReady();
    void LogCompletion() const;

    /// The pause before it flies out.
    float _lingers = 0;
    /// Whether it comes and goes with a swish.
    bool _swishes = true;
    /// Whether its hint is all that shows the work: then a let-go that leaves work shows it again after a while.
    bool _remindsAfterLetGo = false;

    /// Shows the hint again a while after a let-go, unless the tool is pressed, put to work or put away by then.
    void RemindLater();
    void ForgetReminder() { CancelCalls(kReminder); }

private:
    static constexpr std::string_view kReminder = "reminder";

    void Arm(bool armed) const;

    std::string _activity;
    bool _ended = false;
};

/// A trigger that takes the tool from the player and runs a sequence on the target that it has touched.
class TargetTrigger : public Component, public ToolContact {
public:
    void OnTriggerEnter(Collider& other) override;

protected:
    /// By then the trigger is disarmed, and the target's collider is gone.
    virtual void Work(GameObject& other) = 0;

    template <class Controller = ToolController>
    Controller& Tool() const {
        return *gameObject().GetInParents<Controller>();
    }
    template <class Data>
    Data& Positions() const {
        return *gameObject().GetInParents<Data>();
    }
    GameObject& ToolObject() const { return Tool().gameObject(); }
    Tween ReturnTool() const;
};

/// How long a tool lies let go, with work left, before its hint shows again.
inline constexpr float kHintAgainAfter = 1.0f;
/// The usual length of a tool's or the camera's move.
inline constexpr float kBeat = 0.5f;
/// What is carried off lies above the ear and under the tool.
inline constexpr int kCarriedOrder = 29;

Tween FlyIn(GameObject& object, const Berth& berth);
Tween FlyOut(GameObject& object, const Berth& berth);
void MoveAndTurn(GameObject& object, const Pose& to);
void Straighten(GameObject& tool);
void MoveCamera(Vec3 position, float size, Ease ease = Ease::OutBack);
/// Lets go of an item, which falls out of sight.
void Drop(GameObject& item);
void BringForward(GameObject& item);
/// These two pass over an object that has no such component.
void SetTouchable(GameObject& target, bool touchable);
void SetAnimated(GameObject& object, bool running);
/// Whether a finger is on the screen, or S went down; either squeezes a pimple.
bool SqueezeRequested();

EarCategoryAudioData& ToolSounds();
void SetPlaying(Handle<AudioSource> source, bool playing);
void SetPlaying(std::string_view namedSound, bool playing);

}  // namespace TrelvicNew
