#pragma once

#include <optional>

#include "content/kit/hints.h"
#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "engine/render/graphics.h"
#include "engine/runtime.h"

// The glove as the player reads it off the screen, and the check that each act of a play is the one it shows.
namespace playtest {

using Gesture = content::kit::GloveHint::Gesture;

std::string_view NameOf(Gesture gesture);

/// A hint that shows just now.
struct SeenHint {
    Handle<GameObject> object;
    Gesture gesture = Gesture::Tap;
    /// Where the fingertip first touches, and where its motion ends, on the screen.
    Vec2 tip, end;
    /// What a press at the fingertip would go to; none where the rules read the touch themselves.
    Handle<GameObject> pointsAt;
    /// A ring that pulses on a target, with no glove: it asks for the tool in play to be brought there.
    bool mark = false;
    /// A motion through more points than two sweeps over an area, and ends nowhere in particular.
    bool sweeps = false;
};

/// A thing as the player sees it on the screen.
struct SeenPicture {
    Handle<GameObject> object;
    /// Its pictures and theirs of its parts, and the box around them; for a thing that is not drawn, the box of its
    /// colliders.
    std::vector<Handle<SpriteRenderer>> pictures;
    Rect area;
    /// The box around what shows of them, where they are not clear, and the box of its colliders, where it takes the
    /// work.
    Rect shown, work;
};

/// A glove as it is drawn just now.
struct GloveSight {
    Handle<Renderer> picture;
    /// What it shows with: the hint, or whatever else holds the picture.
    Handle<GameObject> hand;
    /// Where its fingertip is on the screen, and whether it touches there: a glove that touches is drawn at its
    /// smallest, as it would look pressed against the glass.
    Vec2 tip;
    bool pressed = false;
    float alpha = 0;
};

/// How the picture of a glove is drawn just now.
GloveSight SightOf(const Renderer& glove);
/// Every glove that is drawn, faint or not, with its fingertip on the screen.
std::vector<GloveSight> DrawnGloveSights();
/// The share of the glove's fingertip that what is drawn over it hides, from 0 for none to 1; none where the glove
/// itself is not drawn about its fingertip, as where the drawing leaves out what is wholly under something opaque.
std::optional<float> FingertipHidden(const DrawList& drawn, const Renderer& glove);
/// Whether a ring that pulses on a target is drawn in this picture, with no glove.
bool IsRing(const Sprite& picture);

/// Whether they are one object, or one is a part of the other.
bool SameObjectOrPart(Handle<GameObject> one, Handle<GameObject> other);
/// Whether they are two choices of one row, such as two designs: a glove on one of them stands for the row.
bool OneRow(Handle<GameObject> one, Handle<GameObject> other);
/// Every hint that shows, in no particular order.
std::vector<SeenHint> ShownHints();
/// The shown hint whose fingertip points at the object, or at one of its parts; for a drag, at the thing to move.
std::optional<SeenHint> HintOn(Handle<GameObject> target);
/// The shown hint of that gesture nearest the point, if any.
std::optional<SeenHint> HintShowing(Gesture gesture, std::optional<Vec2> near = {});

/// How a thing is seen on the screen; nothing if it is neither drawn nor touched anywhere there.
std::optional<SeenPicture> PictureOf(Handle<GameObject> thing);

/// The screen boxes in which an object may be hit.
std::vector<Rect> TouchAreas(const GameObject& object);

/// What takes a press about a point, within the reach of a long finger of it.
struct PressArea {
    /// In pixels: the widest disc in which every press goes to what a press at the point takes; never more, and short
    /// by up to 4 px where it is narrow, 8 px where it is plainly wide enough.
    float across = 0;
};
PressArea PressAreaAbout(Handle<GameObject> pressed, Vec2 point);

/// What a play means its finger to do.
enum class Act { Tap, Hold, Drag, Swipe, Pinch };

std::string_view NameOf(Act act);
/// Whether a glove of that gesture asks for the act.
bool Shows(Gesture gesture, Act act);

/// Watches a player's acts against the hints. Each act is one press that the play makes towards what the level needs;
/// mischief is not watched.
class HintCheck {
public:
    struct Counts {
        int actions = 0, hinted = 0, unhinted = 0, faults = 0;
    };

    /// Where the faults are told: the errand, and a folder for their pictures.
    std::string errand;
    std::filesystem::path pictures;
    unsigned seed = 0;
    /// Whether the plays take targets in any order, and so not always the one that a glove leads to.
    bool sloppy = false;

    /// Just before the finger goes down at `point`, for `act`; `target` is what the play aims at, if it knows.
    /// `unhinted` names why the rules show nothing here, if they deliberately do not.
    void Pressing(Act act, Vec2 point, Handle<GameObject> target, const std::string& step, const std::string& unhinted);
    /// Whether a hint that shows just now asks for this act at this point.
    static bool Shown(Act act, Vec2 point);
    /// The drag that began with the last press has done its work, with the finger and the tool's working end here.
    void Arrived(Vec2 finger, Vec2 tip, const std::string& step);
    /// The drag that took the glove's way has done its work, on the way or at the glove's end, with the tool's working
    /// end hanging so from the finger; `onto` is what the play brings the working end to, as it was drawn.
    void WorkedAlong(const SeenHint& glove, Vec2 hang, const SeenPicture& onto, const std::string& step);
    /// The finger went the glove's way to its end, and the work was not done there.
    void NotDoneAt(Vec2 end, Handle<GameObject> tool, const std::string& step);
    /// What is on the screen leaves the player unable to tell what the hints ask for.
    void Unclear(const std::string& step, const std::string& what) { Fault(step, what); }
    /// The rules have shown that they took the last tap, though its glove may show again at once for the next.
    void Taken() { tap_.reset(); }
    /// The drag is let go of before it did its work.
    void Abandoned() { drag_.reset(); }
    /// After every frame.
    void Watch(Vec2 finger, bool down, const std::string& step);
    /// Now and then, with what is drawn: a glove is seen only where it is drawn on top, and one that stays hidden
    /// under something for more than a moment is a fault.
    void Drawn(const DrawList& drawn, const std::string& step);
    /// The hold that began with the last press was done that long after it.
    void Held(double seconds, const std::string& step);
    /// Whether a glove that shows a hold has been seen to lift once since it came.
    bool HoldGloveSeenWhole() const;

    const Counts& Totals() const { return counts_; }
    /// The narrowest press area of each thing pressed since the last call, narrowest first, at most `count`.
    std::vector<std::pair<std::string, float>> TakeNarrowest(std::size_t count);
    /// Since the last call.
    Counts Take();

private:
    struct Pending {
        SeenHint hint;
        Act act;
        std::string step;
        double since;
        Vec2 press, toolAt;
        Handle<GameObject> tool;
        bool moved = false;
        /// Where the glove's motion ended at the press, and how near the finger has come to that or to where it ends
        /// now.
        Vec2 endAtPress;
        float nearest = std::numeric_limits<float>::infinity();
        /// A double tap's first tap is taken only with its second.
        bool firstOfTwo = false;
        /// The marks that showed at the press, and how near the finger has come to any that showed since.
        std::vector<Vec2> marks;
        float nearestMark = std::numeric_limits<float>::infinity();
        /// The hints that showed at the press; and whether a tap was since shown to the hand that carries the tool.
        std::vector<Handle<GameObject>> shownAtPress;
        bool toldToTap = false;
        /// Where the working end of a tool drawn with the glove was drawn to come at the drag's end, at the press.
        std::optional<Vec2> toolEnd;
    };

    void Fault(const std::string& step, const std::string& what);
    /// Whether a glove has come up since the press that asks the hand carrying the tool to tap.
    void CarriedToATap(Pending& drag, const std::vector<SeenHint>& hints);
    static bool Matches(const SeenHint& hint, Act act, Vec2 point, Handle<GameObject> pressed);

    /// How a glove that shows a hold was last seen down, and for how long at most between touching and lifting.
    struct HoldGlove {
        std::optional<double> downSince;
        std::optional<double> longest;
    };
    /// A hold done, to be held against its glove's time down once that is seen.
    struct HoldDone {
        Handle<GameObject> hint;
        double seconds;
        std::string step;
    };
    void JudgeHold(const HoldDone& hold, double down);

    Counts counts_, taken_;
    std::map<const GameObject*, HoldGlove> holdGloves_;
    Handle<GameObject> lastHold_;
    std::optional<HoldDone> holdUnjudged_;
    /// The steps and hints whose glove was told to be hidden under what is drawn over it, and since when each glove
    /// that is has been.
    std::vector<std::string> hidden_;
    std::map<const Renderer*, double> hiddenSince_;
    /// Whether each glove that is drawn has been seen with its fingertip on top at some look since it came.
    std::map<const Renderer*, bool> onTop_;
    std::map<std::string, float> narrowest_;
    /// Since when two gloves have shown at once, and the step at which that was last told.
    std::optional<double> twoGlovesSince_;
    std::string twoGlovesStep_;
    /// The steps and hints whose glove was told to end off its ring.
    std::vector<std::string> offRing_;
    std::optional<Pending> tap_, drag_;
    int pictureCount_ = 0, gloveCount_ = 0;
    std::string picturedStep_;
};

}  // namespace playtest
