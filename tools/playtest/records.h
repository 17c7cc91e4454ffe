#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace playtest {

/// What the child meets, written down as it comes: as each finger goes down (what shows as the child presses), as it
/// goes up (what the act changed), and at the end of each step of a play, what changed of what shows on the screen, and
/// what was heard, sent and stored. One file for each level or entry played, so that a run can be held against the
/// one before it.
///
/// A thing is what a renderer draws on the screen, named by its path in the scene, and seen where the screen shows
/// it: its picture or words, the middle of its drawn box and the box's size in the screen's pixels, its turn, tint and
/// strength, a text's size, what it is drawn over, the share of it that a tool's strokes lie over where they mask it,
/// and the clip that poses it. What the camera shows is placed as the camera shows it at its scene's start, and where
/// the camera has moved to since is the line of "(the camera)": its zoom, and the point of that first view that it
/// centres. A clip that goes round and round (a blink, a beckon, a pulse) is named once, as "idly in the clip": what it
/// moves is written as its start has it, and its turns are not changes. Particles count while they are given off.
/// Each line begins with a word that says its kind:
///
///     step:    the step whose records follow, up to its "time" line and the changes at its end
///     press    a finger went down: where, on what, the time since the last record, and what changed before it
///     lift     the finger went up: the time since it went down, and the changes that the act made
///     time     how long the step took; the changes at its end follow
///     hinted   a glove or ring showed for the first time in the step: how long after the step's start, where
///     shown    a thing came onto the screen, with all of its look
///     now      a thing on the screen changed: each part of its look that changed, from and to
///     left     a thing went off the screen's edge; it is not told again until it comes back
///     gone     a thing is no longer drawn
///     passed   a thing came and went, or wore a picture (or a share of strokes) for a while, between two records
///     heard    a sound started, in the order started: its loudness and whether it loops
///     stopped  a sound was stopped before its end
///     sent     an analytics event
///     kept     a stored value that changed
///     dropped  a stored value that was removed
///
/// The hints' gloves, arrows and rings are not things: when each first shows is told by `hinted`, and the rest is
/// the hints' own check.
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
    /// A finger goes down at the point, or up. What shows as a finger goes down is written at once, and what its act
    /// changed when it goes up at the next glance, once the game has taken the lift.
    void Touch(bool down, Vec2 point);
    /// Writes the last step, and closes the file: with a line saying so if the errand was played to its end.
    void End(bool finished);

    void Sent(const std::string& event);
    /// An address that the game opened in the browser.
    void Opened(const std::string& address);

    void Start(int channel, const std::filesystem::path& file, bool loop) override;
    void Stop(int channel) override;
    void Set(int channel, float volume, bool paused) override;

    /// How a thing is seen, each part rounded so that it changes only where a child would see it.
    struct Sight {
        std::string picture, place, size, turn, tint, strength, mask, text, over, clip;
        /// Off the screen's edge, rather than drawn.
        bool away = false;
        friend bool operator==(const Sight&, const Sight&) = default;
    };
    /// Everything on the screen just now, by path; at a glance, its pictures only.
    std::map<std::string, Sight> Look(bool glance = false);
    /// Notes what shows just now, for what comes and goes between records, and the hints that show.
    void Glance();

private:
    /// Writes what changed since the last record under `heading`; what is in sight only if `looking`.
    void Write(std::string heading, bool looking = true, std::optional<Vec2> press = {});
    void NoteHints();
    void WriteLift();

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
    /// Each path and picture glanced at since the last record.
    std::set<std::pair<std::string, std::string>> passing_;
    /// The hints that have shown in this step, and when it and the last record began.
    std::set<std::string> hinted_;
    std::vector<std::string> hints_;
    double stepStart_ = 0, lastRecord_ = 0;
    /// When a finger went up, if what it changed is still to be written.
    std::optional<double> lifted_;
    struct Voice {
        std::string clip;
        bool loop;
    };
    std::map<int, Voice> voices_;
    std::map<int, float> volumes_;
    /// Paths of the objects seen at the last look, for the hints to name what they point at.
    std::map<ObjectId, std::string> paths_;
    /// The camera's projection as its scene began, and the scenes loaded then.
    Affine cameraRest_;
    int cameraLoads_ = -1;
    /// Whether the last look saw a hint's art, and the step's heading has been written.
    bool hintsShow_ = false, headed_ = false;
};

}  // namespace playtest
