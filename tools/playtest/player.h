#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

#include "app/game.h"
#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "engine/render/scene_painter.h"
#include "playtest/hints.h"
#include "playtest/records.h"

namespace playtest {

/// The play cannot go on.
struct Stall : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Thrown out of whatever the player is doing when `Player::interruption` turns true.
struct Interrupted {};

struct Options {
    unsigned seed = 1;
    int fps = 60;
    bool sloppy = false;
    /// Every stroke goes up to `kFastStride` pixels a frame, whatever its speed.
    bool fastStrokes = false;
    /// Switches the sound effects off in the settings, once the map is up.
    bool soundOff = false;
    std::filesystem::path remote = {};
    /// Empty is a temporary folder that lasts as long as the player.
    std::filesystem::path dataDir = {};
    std::filesystem::path shots = {};
    std::filesystem::path record = {};
    /// A folder for a record of what each level shows, plays, sends and keeps, step by step.
    std::filesystem::path records = {};
    /// Checks each act of the plays against the hints that show.
    bool checkHints = false;
    /// Inside a level, does only what the glove or the ring shows, as a child who copies it, and nothing of the plays.
    bool followGlove = false;
    /// Whether the player reads each picture that comes on the screen. Where every frame is drawn, the drawing does.
    bool lookAtPictures = true;
};

using Condition = std::function<bool()>;
/// A point that may move, asked for anew on every frame.
using Place = std::function<Vec2()>;

/// Someone with eyes and fingers in front of the running game. Plays may read the scene to see what is where, but act
/// only through this. Every call runs the game for as long as the act takes, and throws `Stall` if it cannot be done.
/// Points are on the screen unless a name says otherwise.
class Player {
public:
    /// Starts the game.
    explicit Player(Options options = {});
    ~Player();
    /// Quits and starts the game again on the same data.
    void Restart();
    /// Where the game keeps its data: the store and the analytics file.
    const std::filesystem::path& DataFolder() const { return dataFolder_; }

    const Options options;
    /// The analytics names sent and the links opened so far.
    std::vector<std::string> events, links;
    /// If set, it is asked after every frame; when true it is cleared and `Interrupted` is thrown.
    Condition interruption;
    /// If set, it runs each frame in place of the plain `Game::Step`.
    std::function<void(Game&, double seconds)> frameRunner;
    /// Watches the acts while a level's play runs, if hints are checked.
    HintCheck hints;
    bool inLevel = false;
    /// What the child meets, written down at the end of each step. It outlives the game, which plays into it.
    Records records;

    /// While one lives, the player's presses mean this act, as the glove would show it.
    class Acting {
    public:
        Acting(Player& player, Act act) : player_(player), before_(std::exchange(player.act_, act)) {}
        ~Acting() { player_.act_ = before_; }
        Acting(const Acting&) = delete;
        Acting& operator=(const Acting&) = delete;

    private:
        Player& player_;
        Act before_;
    };
    /// While one lives, the presses are the rules' own unhinted steps, for the reason given.
    class Unhinted {
    public:
        Unhinted(Player& player, std::string why) : player_(player), before_(std::exchange(player.unhinted_, why)) {}
        ~Unhinted() { player_.unhinted_ = before_; }
        Unhinted(const Unhinted&) = delete;
        Unhinted& operator=(const Unhinted&) = delete;

    private:
        Player& player_;
        std::string before_;
    };
    /// While one lives, the presses are what a child does beside the level's needs, and nothing is checked.
    class Aside {
    public:
        explicit Aside(Player& player) : player_(player) { ++player.aside_; }
        ~Aside() { --player_.aside_; }
        Aside(const Aside&) = delete;
        Aside& operator=(const Aside&) = delete;

    private:
        Player& player_;
    };

    // Eyes.

    void Frame();
    void Wait(float seconds);
    /// Whether `condition` held, or came to hold, within that time.
    bool Within(float seconds, const Condition& condition);
    void WaitUntil(std::string_view what, const Condition& condition, float seconds = 30);
    /// For an active object of that name.
    Handle<GameObject> WaitFor(std::string_view name, float seconds = 30);
    void WaitForScene(std::string_view name, float seconds = 30);
    /// As a child waits for the glove to show what to do: until a glove of that gesture, or of any, has shown long
    /// enough to be seen, or the step is `over`. True if the glove showed.
    bool AwaitGlove(std::string_view what, std::optional<Gesture> gesture, const Condition& over = {},
                    float seconds = 30);
    /// Names what the player is at, for the stall report, and takes a picture.
    void Step(std::string name);
    const std::string& CurrentStep() const { return step_; }
    /// Saves a numbered picture, if pictures were asked for.
    void Shot(std::string_view name);
    /// What is drawn on the screen just now, from the bottom up.
    DrawList Look() { return eyes_->PaintScreen(Screen::kSize); }

    /// A point at which a press would go to this button or object; none if it is covered, off the screen or not
    /// pressable. It prefers the middle of its rectangle or colliders.
    static std::optional<Vec2> Aim(Handle<GameObject> target);
    static bool CanPress(Handle<GameObject> target) { return Aim(target).has_value(); }

    // One finger. Pressing lifts it first if it is down.

    Vec2 Finger() const { return finger_; }
    bool IsDown() const { return down_; }
    /// Waits until the target can be pressed and stands nearly still, and puts the finger down on it.
    void Press(Handle<GameObject> target, float seconds = 30);
    /// Like `Press`, but false if the time runs out or `giveUp` turns true first.
    bool TryPress(Handle<GameObject> target, float seconds, bool waitForRest = true, const Condition& giveUp = {});
    /// On whatever is there: for things that read touches themselves, and for mischief.
    void PressAt(Vec2 point);
    void Release();
    void Tap(Handle<GameObject> target, float seconds = 30);
    /// Taps an active object of that name, as soon as one can be pressed.
    void Tap(std::string_view name, float seconds = 30);
    void TapAt(Vec2 point);
    /// Holds the target until `done`. A sloppy player lets go and presses again on the way.
    void Hold(Handle<GameObject> target, const Condition& done, float seconds = 30);
    /// In a straight line, at so many pixels a second; it stops early if `done`.
    void MoveTo(Vec2 point, float speed = kHandSpeed, const Condition& done = {});
    void Swipe(Vec2 from, Vec2 to, float speed = kHandSpeed);
    /// Presses the thing, takes it to `point` at that speed and lets go.
    void DragTo(Handle<GameObject> thing, Vec2 point, float speed = kHandSpeed);
    /// The drag in hand has done its work, with the finger where it is, and the tool's working end there, if known.
    void Arrived(std::optional<Vec2> tip = {});

    /// With a tool in hand: moves the finger so that the tool's `tip` comes to `goal`, both points of the world, and
    /// then circles it at `rub` world units, until `done`. False if the time runs out first.
    bool Steer(const Place& tip, const Place& goal, const Condition& done, float rub = 0, float seconds = 10);
    /// Takes `tool` unless it is in hand, and steers it until `done`, taking it again if it stops following. The finger
    /// stays down. A sloppy player drops it on the way, and grabs it again while it flies back. `onto` is the thing
    /// that the goal is on, if the play knows it.
    void Use(Handle<GameObject> tool, const Place& tip, const Place& goal, const Condition& done, float rub = 0,
             float seconds = 40, Handle<GameObject> onto = nullptr);

    /// Two fingers, level with `centre`, go from one distance apart to another.
    void Pinch(Vec2 centre, float fromGap, float toGap, float seconds = 0.6f);
    void PressKey(Key key, float seconds = 0.1f);

    // What children do. Unless the player is sloppy, these do nothing.

    /// True at about that share of calls.
    bool Sometimes(float share);
    template <class T>
    std::vector<T> InAnyOrder(std::vector<T> things) {
        if (options.sloppy) std::ranges::shuffle(things, random_);
        return things;
    }
    /// Now and then taps or scribbles about where no widget is, dawdles, or opens and closes the settings.
    void Fidget();
    /// Taps the target; a sloppy player often taps there once more at once, unless another widget has come in its way.
    void TapEagerly(Handle<GameObject> target, float seconds = 30);

    /// The player's own random numbers, sloppy or not; they leave the game's alone.
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(random_); }

    static constexpr float kHandSpeed = 900;
    static constexpr float kFastStride = 300;
    /// The grid of what a press saw, in pixels from the finger to the grid's edge and from one of its points to the
    /// next.
    static constexpr int kSeenReach = 16, kSeenStride = 8;

private:
    void Feed(Pointer::Change change, Vec2 point, int finger = 0);
    /// The colours drawn on a grid around a point of the screen, for the recording of a press: a replay of it waits
    /// until the window shows them there.
    std::vector<std::string> SeenAround(Vec2 point);
    /// One frame's worth of the way.
    void MoveTowards(Vec2 point, float speed);
    bool Checking() const { return options.checkHints && inLevel && aside_ == 0; }
    /// Whether the finger goes where the glove leads rather than where the play would: in a level, for what it needs,
    /// at a step that the rules do not leave without a hint.
    bool Led() const { return inLevel && aside_ == 0 && unhinted_.empty(); }
    /// The glove that asks for the act just now: the one on `meant` or another of its row if it shows, or else the
    /// first that shows. A ring on a tool counts; rings on targets and rubs do not say what to take.
    std::optional<SeenHint> Cue(Handle<GameObject> meant) const;
    /// The one thing in the scene, apart from the buttons, that a finger could take just now; none if there are more.
    static Handle<GameObject> OnlyThingToTake();
    /// Where a tool in hand is to be brought: to the ring nearest its working end, where a rubbing glove shows it,
    /// or where the glove that took it up ended; the play's own `goal` only where none of these has shown.
    Place LedGoal(Handle<GameObject> tool, const Place& tip, const Place& goal);
    /// Takes the tool in hand the way that the glove on it went; true if that did the work. Unless the work
    /// `endsThere`, it is only the way to where it begins.
    bool FollowGlove(Handle<GameObject> tool, const Place& tip, Handle<GameObject> onto, const Condition& done,
                     bool endsThere);
    /// Sees each picture on the screen once, as the game would draw it: one that cannot be read is a logged error,
    /// as it is in the game's window.
    void LookAtPictures(const DrawList& seen);

    std::filesystem::path dataFolder_;
    std::unique_ptr<Game> game_;
    std::mt19937 random_;
    std::ofstream record_;
    std::string step_ = "starting";
    int shotCount_ = 0;
    Vec2 finger_;
    /// Which way a quick stroke through a goal goes, on the screen.
    Vec2 strokeWay_{1, 0};
    /// Where the working end of the tool in hand was before the last frame of steering, on the screen.
    Vec2 tipWas_;
    bool down_ = false;
    /// Whether the finger lets go the frame that the work it does is seen done. The recording says so: a replay in a
    /// window whose frames and physics steps fall elsewhere may need the finger down a moment longer for that work.
    bool doneAtOnce_ = false;
    /// The analytics sent when the finger last went down. The recording says how many more were sent before it lifts:
    /// a replay keeps the finger down until the window's game has sent as many, as the work that the finger held is
    /// done there too.
    std::size_t sentAtDown_ = 0;
    /// Where the second finger is down, if it is.
    std::optional<Vec2> secondFinger_;
    Handle<GameObject> inHand_, aimed_;
    Act act_ = Act::Tap;
    std::string unhinted_;
    int aside_ = 0;
    /// The hints that showed as the finger last went down.
    std::vector<SeenHint> lastSeen_;
    /// What a glove last asked to be dragged: the tool in play, where only rings show.
    Handle<GameObject> lastGloved_;
    /// Where the glove that took each tool up for the work in hand ended its motion, on the screen.
    std::map<const GameObject*, Vec2> gloveEnds_;
    std::unique_ptr<ScenePainter> eyes_;
    int framesUnseen_ = 0, framesUnrecorded_ = 0;
    std::map<const Texture*, std::weak_ptr<const Texture>> seen_;
};

/// Whether `condition` has held at any call so far: a target that has waited for the player, though it waits no more.
inline Condition Ever(Condition condition) {
    return [condition = std::move(condition), held = false]() mutable { return held |= condition(); };
}

/// Where an object stands in the world, or a point of its own space does; where it last stood, once it is gone.
Place PlaceOf(Handle<GameObject> object, Vec2 local = {});
/// The middle of an object's first collider, or else where it stands.
Place ColliderOf(Handle<GameObject> object);
inline Place FixedPlace(Vec2 world) {
    return [world] { return world; };
}
inline Vec2 OnScreen(Vec2 world) { return Camera::Main()->WorldToScreen(world); }

}  // namespace playtest
