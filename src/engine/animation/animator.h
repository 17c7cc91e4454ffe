#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/animation/clip.h"

/// Plays one named clip at a time, the first one added to begin with. Disabled, it holds its pose and place; when its
/// object has been deactivated it begins again with the first. A clip that has run out poses nothing more, so rules
/// and tweens may move its objects. An unknown state or parameter is a content error.
class Animator : public Component {
public:
    float speed = 1;
    /// On leaving a state, puts what its clip moved back as it was when the clip was made.
    bool restoresPose = false;

    /// `next` follows when a clip that does not loop has run out.
    Animator& AddState(std::string name, Clip clip = Clip(), std::string next = {});
    /// Setting the parameter so leads to state `to`: from state `from` only, or from any if that is empty. A trigger
    /// stays set until it has led somewhere, and restarts `to`; a bool or integer leads there once for each change.
    Animator& WhenTrigger(std::string trigger, std::string to, std::string from = {});
    Animator& WhenBool(std::string parameter, bool value, std::string to, std::string from = {});
    Animator& WhenInteger(std::string parameter, int value, std::string to, std::string from = {});

    /// From its start; it is posed when the animator next runs.
    void Play(std::string_view state);
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    void SetBool(std::string_view parameter, bool value) { SetInteger(parameter, value); }
    void SetInteger(std::string_view parameter, int value);
    bool GetBool(std::string_view parameter) const { return GetInteger(parameter) != 0; }
    int GetInteger(std::string_view parameter) const;

    bool HasState(std::string_view name) const;
    const std::string& CurrentState() const { return states_.at(current_).name; }
    /// Seconds into the present pass, and the length of one.
    float StateTime() const { return time_; }
    float StateLength() const { return states_.at(current_).clip.Length(); }
    /// Whether the present clip has run out.
    bool IsFinished() const { return finished_; }
    /// What the present clip poses while it plays: objects, and the renderers whose pictures, strength or tint it
    /// steps through. Nothing once it has run out or the animator is off.
    std::vector<ObjectId> Posing() const;
    /// Whether the present clip goes round until something else is played.
    bool Loops() const { return !states_.empty() && states_.at(current_).clip.loops_; }
    /// The objects whose place, turn or scale the present clip moves, each with its own pose at the clip's start.
    std::vector<std::pair<ObjectId, Affine>> StartPoses() const;
    /// The objects that the present clip shows and hides, and that are hidden as it starts.
    std::vector<ObjectId> HiddenAtStart() const;

    void Advance(float seconds);
    void OnEnable() override;
    void OnDisable() override;

private:
    struct State {
        std::string name;
        Clip clip;
        std::string next;
    };
    struct Parameter {
        int value = 0;
        bool isTrigger = false;
        /// Changed, and not yet followed.
        bool fresh = false;
    };
    struct Transition {
        std::string parameter;
        int value;
        std::string to, from;
    };

    Parameter& Find(std::string_view parameter);
    void RewindIfDeactivated();
    void Enter(std::size_t state);
    void FollowTransitions();
    void Pose(float time);

    std::deque<State> states_;
    std::map<std::string, Parameter, std::less<>> parameters_;
    std::vector<Transition> transitions_;
    std::size_t current_ = 0, nextEvent_ = 0;
    float time_ = 0;
    bool finished_ = false;
    unsigned entries_ = 0, deactivations_ = 0;
};
