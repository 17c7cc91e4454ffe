#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"

namespace playtest {

/// What the child meets, written down step by step: at the end of each step of a play, each thing that came into
/// sight, went out of it, or changed its picture, its strength or its place; each sound started and each loop stopped;
/// each analytics event; and each stored value that changed. One file for each level or entry played, so that a run
/// can be held against the one before it.
///
/// A thing is what a renderer draws on an active object, named by its path in the scene. The hints' gloves, arrows and
/// rings are left out: they are checked by the hints themselves, and when they come and go belongs to the moment, not
/// to the rules. A picture or a pose that a playing clip steps through is told by the clip's name.
class Records : public AudioOutput {
public:
    /// Nothing is written while the folder is empty.
    explicit Records(std::filesystem::path folder) : folder_(std::move(folder)) {}

    bool IsOn() const { return !folder_.empty(); }
    /// Ends the errand before, and starts the file of this one ("level-06", "category-face").
    void Begin(const std::string& name);
    /// Removes the file of an errand about to be played, so that none is left from a run before.
    void Forget(const std::string& name);
    /// Writes what changed in the step just over, and names the next.
    void EndStep(const std::string& next);
    /// Writes the last step, and closes the file: with a line saying so if the errand was played to its end.
    void End(bool finished);

    void Sent(const std::string& event);
    /// An address that the game opened in the browser.
    void Opened(const std::string& address);

    void Start(int channel, const std::filesystem::path& file, bool loop) override;
    void Stop(int channel) override;
    void Set(int channel, float volume, bool paused) override;

    /// How a thing is seen: its picture, its strength and its place, rounded so that they change only where a child
    /// would see it.
    struct Sight {
        std::string picture, strength, place;
        friend bool operator==(const Sight&, const Sight&) = default;
    };
    /// Everything drawn just now, by path; at a glance, without places.
    static std::map<std::string, Sight> Look(bool glance = false);
    /// Notes what shows just now, for what comes and goes within a step.
    void Glance();

private:
    /// Writes the step just over; what is in sight only if `looking`.
    void Write(bool looking = true);

    std::filesystem::path folder_;
    std::ofstream file_;
    std::string step_ = "starting";
    std::map<std::string, Sight> seen_;
    /// The scenes loaded when what was in sight was last written.
    int loads_ = 0;
    std::map<std::string, std::string> kept_;
    /// A sound or an event, with the scenes loaded when it came.
    struct Heard {
        int loads;
        std::string what;
    };
    std::vector<Heard> heard_, sent_, opened_;
    /// Each path and picture glanced at in the step.
    std::set<std::pair<std::string, std::string>> passing_;
    struct Voice {
        std::string clip;
        bool loop;
    };
    std::map<int, Voice> voices_;
    std::map<int, float> volumes_;
};

}  // namespace playtest
