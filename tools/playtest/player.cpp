#include "playtest/player.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/backend/desktop.h"
#include "playtest/steps.h"

namespace playtest {
namespace {

using Change = Pointer::Change;

constexpr Rect kReachable = Screen::kRect.Grown(-2);
constexpr float kTapSeconds = 0.08f, kReactionSeconds = 0.15f;
/// How long it takes a child to see that a glove has come and what it shows, and to reach for it, moving or not.
constexpr float kSeeingSeconds = 0.4f;
/// How long a player who checks the hints waits for the glove to show what is about to be done.
constexpr float kHintPatience = 2.5f, kUnhintedPatience = 0.5f;
/// Pixels a second at which a thing still counts as standing.
constexpr float kRestingSpeed = 60;

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "pamper-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

std::vector<Rect> PressableAreas(const GameObject& object) { return TouchAreas(object); }

bool IsGliding(const GameObject& object) {
    const auto scroller = object.GetInParents<Scroller>();
    const auto outside = scroller ? scroller->gameObject().Parent() : nullptr;
    return scroller && (scroller->IsMoving() || (outside && IsGliding(*outside)));
}

Handle<GameObject> PressableNamed(std::string_view name) {
    for (const Component* component : detail::AllComponents()) {
        if (component->gameObject().name == name && Player::CanPress(component->gameObject()))
            return component->gameObject();
    }
    return nullptr;
}

}  // namespace

Player::Player(Options given)
    : options(std::move(given)),
      records(options.records),
      dataFolder_(options.dataDir.empty() ? MakeTemporaryFolder() : options.dataDir),
      random_(options.seed) {
    if (!options.record.empty()) record_.open(options.record);
    Restart();
}

Player::~Player() {
    game_.reset();
    std::error_code ignored;
    if (options.dataDir.empty()) std::filesystem::remove_all(dataFolder_, ignored);
}

void Player::Restart() {
    game_.reset();
    eyes_ = std::make_unique<ScenePainter>(nullptr);
    seen_.clear();
    down_ = false;
    secondFinger_.reset();
    game_ = std::make_unique<Game>(Game::Options{.dataFolder = dataFolder_,
                                                 .remoteConfigFile = options.remote,
                                                 .seed = options.seed,
                                                 .graphics = &OffScreenGraphics(),
                                                 .audio = records.IsOn() ? &records : nullptr,
                                                 .browser =
                                                     [this](const std::string& link) {
                                                         links.push_back(link);
                                                         records.Opened(link);
                                                     },
                                                 .onAnalyticsEvent =
                                                     [this](const std::string& name) {
                                                         events.push_back(name);
                                                         records.Sent(name);
                                                     }});
}

void Player::Frame() {
    const double seconds = 1.0 / options.fps;
    frameRunner ? frameRunner(*game_, seconds) : game_->Step(seconds);
    if (options.checkHints && inLevel) hints.Watch(finger_, down_, step_);
    // What is drawn is looked at ten times a second: each new picture, and whether the gloves show on top.
    const bool judging = options.checkHints && inLevel;
    if ((options.lookAtPictures || judging) && ++framesUnseen_ >= std::max(options.fps / 10, 1)) {
        framesUnseen_ = 0;
        const DrawList seen = Look();
        if (options.lookAtPictures) LookAtPictures(seen);
        if (judging) hints.Drawn(seen, step_);
    }
    // What shows for a tenth of a second is seen.
    if (records.IsOn() && ++framesUnrecorded_ >= std::max(options.fps / 10, 1)) {
        framesUnrecorded_ = 0;
        records.Glance();
    }
    if (interruption && interruption()) {
        interruption = nullptr;
        throw Interrupted();
    }
}

void Player::LookAtPictures(const DrawList& seen) {
    for (const auto* batches : {&seen.maskBatches, &seen.batches}) {
        for (const DrawList::Batch& batch : *batches) {
            if (!batch.texture) continue;
            const auto [entry, isNew] = seen_.try_emplace(batch.texture.get(), batch.texture);
            if (!isNew && !entry->second.expired()) continue;
            entry->second = batch.texture;
            batch.texture->Verify();
        }
    }
}

void Player::Wait(float seconds) {
    Frame();
    for (long frames = std::lround(seconds * options.fps); frames > 1; --frames) Frame();
}

bool Player::Within(float seconds, const Condition& condition) {
    for (const double end = Time::RealNow() + seconds; !condition(); Frame()) {
        if (Time::RealNow() >= end) return false;
    }
    return true;
}

void Player::WaitUntil(std::string_view what, const Condition& condition, float seconds) {
    if (!Within(seconds, condition)) throw Stall(fmt::format("waited {} s for {}", seconds, what));
}

Handle<GameObject> Player::WaitFor(std::string_view name, float seconds) {
    WaitUntil(
        fmt::format("\"{}\"", name), [&] { return static_cast<bool>(FindObject(name)); }, seconds);
    return FindObject(name);
}

void Player::WaitForScene(std::string_view name, float seconds) {
    WaitUntil(
        fmt::format("the scene \"{}\"", name), [&] { return Scenes::Current() == name; }, seconds);
}

bool Player::AwaitGlove(std::string_view what, std::optional<Gesture> gesture, const Condition& over, float seconds) {
    std::optional<SeenHint> seen;
    float shown = 0;
    WaitUntil(
        fmt::format("a glove to show {}", what),
        [&] {
            if (over && over()) return true;
            std::optional<SeenHint> now;
            for (const SeenHint& hint : ShownHints()) {
                if (!hint.mark && (!gesture || hint.gesture == *gesture)) now = hint;
            }
            shown = now && seen && now->object == seen->object ? shown + 1.0f / options.fps : 0;
            seen = now;
            return shown >= kSeeingSeconds;
        },
        seconds);
    return shown >= kSeeingSeconds;
}

void Player::Step(std::string name) {
    records.EndStep(name);
    step_ = std::move(name);
    Shot(step_);
}

void Player::Shot(std::string_view name) {
    if (options.shots.empty()) return;
    std::string file = fmt::format("{:03}-{}.png", ++shotCount_, name);
    std::ranges::replace_if(
        file, [](char letter) { return letter == ' ' || letter == '/'; }, '-');
    game_->GetEngine().Screenshot()->SavePng(options.shots / file);
}

std::optional<Vec2> Player::Aim(Handle<GameObject> target) {
    if (!target || !target->IsActive()) return {};
    for (const Rect& area : PressableAreas(*target)) {
        if (!area.Overlaps(kReachable)) continue;
        const Rect seen{kReachable.Clamp(area.min), kReachable.Clamp(area.max)};
        for (const float out : {0.0f, 0.2f, 0.4f}) {
            for (int angle = 0; angle < (out == 0 ? 1 : 360); angle += 45) {
                const Vec2 point = seen.Centre() + Rotated({out, 0}, angle) * seen.Size();
                if (Pointer::TargetAt(point) == target) return point;
            }
        }
    }
    return {};
}

void Player::Feed(Change change, Vec2 point, int finger) {
    game_->GetEngine().pointer->Feed(change, finger, point);
    if (change != Change::Move) records.Touch(change == Change::Down, point);
    if (finger != 0) {
        secondFinger_ = change != Change::Up ? std::optional(point) : std::nullopt;
        return;
    }
    finger_ = point;
    down_ = change != Change::Up;
    if (!record_.is_open()) return;
    constexpr const char* kPhases[] = {"down", "move", "up"};
    record_ << fmt::format(R"({{"t": {:.3f}, "phase": "{}", "x": {:.0f}, "y": {:.0f})", Time::RealNow(),
                           kPhases[static_cast<int>(change)], point.x, Screen::kHeight - point.y);
    if (change == Change::Down) {
        record_ << fmt::format(R"(, "seen": [{}])", fmt::join(SeenAround(point), ", "));
        sentAtDown_ = events.size();
    }
    if (change == Change::Up && doneAtOnce_) record_ << R"(, "done at once": true)";
    if (change == Change::Up && events.size() > sentAtDown_)
        record_ << fmt::format(R"(, "sent": {})", events.size() - sentAtDown_);
    if (change != Change::Move) doneAtOnce_ = false;
    record_ << "}\n";
}

std::vector<std::string> Player::SeenAround(Vec2 point) {
    // What was drawn as the finger went down, before it changed anything: a grid a fingertip wide, row by row from the
    // top left, in the recording's own way up.
    const TexturePtr shot = game_->GetEngine().Screenshot();
    std::vector<std::string> seen;
    if (!shot) return seen;
    for (int row = -kSeenReach; row <= kSeenReach; row += kSeenStride) {
        for (int column = -kSeenReach; column <= kSeenReach; column += kSeenStride) {
            const Color colour = shot->GetPixel(static_cast<int>(point.x) + column, static_cast<int>(point.y) - row);
            const auto byte = [](float channel) { return static_cast<int>(std::lround(Clamp01(channel) * 255)); };
            seen.push_back(fmt::format(R"("{:02X}{:02X}{:02X}")", byte(colour.r), byte(colour.g), byte(colour.b)));
        }
    }
    return seen;
}

bool Player::TryPress(Handle<GameObject> target, float seconds, bool waitForRest, const Condition& giveUp) {
    // Something that never stops, such as a bobbing button, is pressed on the move in the end.
    constexpr float kLongestWatch = 2;
    Release();
    // In a level, a child presses what the glove shows, and nothing where none shows: what the play meant only breaks
    // the tie where several show at once, or picks among the choices of a row that the glove points into.
    if (Led()) {
        const Handle<GameObject> meant = std::exchange(target, nullptr);
        const auto agrees = [&](const SeenHint& hint) {
            return SameObjectOrPart(hint.pointsAt, meant) || OneRow(hint.pointsAt, meant);
        };
        // A glove that leads elsewhere is followed once it has stood long enough to be seen, not as it flickers away.
        // Rings on targets say where the tool in play goes, not which to take: that is the one that a glove took up
        // last, while it lies there, or else the one thing to take on the screen, which may still be on its way in.
        std::optional<SeenHint> cue;
        float steady = 0;
        bool rings = false, remembered = false;
        Handle<GameObject> lying;
        int frames = 0;
        Within(kHintPatience, [&] {
            const std::optional<SeenHint> now = Cue(meant);
            const bool same = now && cue && now->object == cue->object && now->pointsAt == cue->pointsAt;
            steady = same ? steady + 1.0f / options.fps : 0;
            cue = now;
            rings = !cue && act_ == Act::Drag && std::ranges::any_of(ShownHints(), [](const SeenHint& hint) {
                return hint.mark || hint.gesture == Gesture::Rub;
            });
            remembered = rings && lastGloved_ && CanPress(lastGloved_);
            // A look over the whole screen now and then is enough.
            if (rings && !remembered && frames++ % 6 == 0) lying = OnlyThingToTake();
            return (cue && (agrees(*cue) || steady >= kReactionSeconds)) || remembered || (rings && lying) ||
                   (giveUp && giveUp());
        });
        if (cue && agrees(*cue)) {
            target = meant;
            Log::Debug("{}: the glove shows {}", step_, cue->pointsAt->Describe());
        } else if (cue && steady >= kReactionSeconds) {
            Log::Info("{}: the glove leads to {}, not to {}", step_, cue->pointsAt->Describe(),
                      meant ? meant->Describe() : "nothing");
            target = cue->pointsAt;
        } else if (rings) {
            target = remembered ? lastGloved_ : lying ? lying : meant;
            if (!remembered && !lying && Checking()) {
                hints.Unclear(step_,
                              "rings show where a tool goes, but no glove has shown which, and the screen has "
                              "more than one thing to take or none");
            }
            Log::Debug("{}: rings show where {} goes, {}", step_, target ? target->Describe() : "nothing",
                       remembered ? "the tool that a glove took up last"
                       : lying    ? "the one thing to take on the screen"
                                  : "the tool that the play names");
        }
        if (!target) {
            Log::Info("{}: no glove shows what to {}, where the play meant {}", step_, NameOf(act_),
                      meant ? meant->Describe() : "nothing");
        }
    }
    std::optional<Vec2> aim;
    float resting = 0, watched = 0, hinted = 0;
    const bool ready = Within(seconds, [&] {
        const std::optional<Vec2> before = std::exchange(aim, Aim(target));
        const bool pressable = aim && !IsGliding(*target);
        const bool still = pressable && before && Distance(*before, *aim) * options.fps <= kRestingSpeed;
        resting = still ? resting + 1.0f / options.fps : 0;
        watched = pressable ? watched + 1.0f / options.fps : 0;
        // A child reaches for what a hint shows on as soon as it is seen, though it may still be coming in.
        hinted = pressable && Led() && HintOn(target) ? hinted + 1.0f / options.fps : 0;
        if (giveUp && giveUp()) return true;
        return pressable &&
               (!waitForRest || resting >= kReactionSeconds || watched >= kLongestWatch || hinted >= kSeeingSeconds);
    });
    if (!ready || (giveUp && giveUp())) return false;
    // A child looks for the glove before doing what it shows.
    const float patience = unhinted_.empty() ? kHintPatience : kUnhintedPatience;
    if (Checking() && !Within(patience, [&] { return (aim = Aim(target)) && HintCheck::Shown(act_, *aim); })) {
        aim = Aim(target);
        if (!aim) return false;
    }
    // Where the glove's fingertip touches the target, a child puts the finger too.
    if (const std::optional<SeenHint> hint = HintOn(target);
        hint && !hint->mark && Pointer::TargetAt(hint->tip) == target && !IsGliding(*target))
        aim = hint->tip;
    aimed_ = target;
    PressAt(*aim);
    aimed_ = nullptr;
    inHand_ = target;
    return true;
}

std::optional<SeenHint> Player::Cue(Handle<GameObject> meant) const {
    std::optional<SeenHint> first;
    for (const SeenHint& hint : ShownHints()) {
        // A ring on a tool, as one on its handle, asks for the tool to be taken; one on a target, for where it goes.
        const bool onItsTool = hint.mark && act_ == Act::Drag && SameObjectOrPart(hint.object, hint.pointsAt);
        if ((hint.mark && !onItsTool) || !hint.pointsAt || !Shows(hint.gesture, act_) || hint.gesture == Gesture::Rub)
            continue;
        if (SameObjectOrPart(hint.pointsAt, meant) || OneRow(hint.pointsAt, meant)) return hint;
        if (!first) first = hint;
    }
    return first;
}

Handle<GameObject> Player::OnlyThingToTake() {
    // A finger's breadth apart, over the whole screen.
    constexpr float kStep = 24;
    Handle<GameObject> found;
    for (float y = kStep / 2; y < Screen::kHeight; y += kStep) {
        for (float x = kStep / 2; x < Screen::kWidth; x += kStep) {
            const Handle<GameObject> there = Pointer::TargetAt({x, y});
            if (!there || there->Get<Control>() || there->GetInParents<Canvas>()) continue;
            if (!found || SameObjectOrPart(found, there)) {
                if (!found || found->IsWithin(*there)) found = there;
                continue;
            }
            return nullptr;
        }
    }
    return found;
}

Place Player::LedGoal(Handle<GameObject> tool, const Place& tip, const Place& goal) {
    // Where several rings or rubbing gloves show, the play may choose among them: a ring stands for the smear or the
    // area around it.
    constexpr float kAmong = 150;
    return [this, tool, tip, goal] {
        if (!Led() || !Camera::Main()) return goal();
        const Camera& camera = *Camera::Main();
        const Vec2 working = OnScreen(tip()), meant = OnScreen(goal());
        std::optional<Vec2> nearest;
        for (const SeenHint& hint : ShownHints()) {
            // A ring on the tool itself asks for it to be taken, not for where it goes.
            if ((!hint.mark && hint.gesture != Gesture::Rub) || (hint.mark && SameObjectOrPart(hint.object, tool)))
                continue;
            if (Distance(hint.tip, meant) <= kAmong) return goal();
            if (!nearest || Distance(hint.tip, working) < Distance(*nearest, working)) nearest = hint.tip;
        }
        if (nearest) return camera.ScreenToWorld(*nearest);
        // Where the glove went, the finger goes back to after a slip; once it has been there, it goes for what is
        // drawn to be done.
        if (const auto ended = gloveEnds_.find(tool.get()); ended != gloveEnds_.end()) {
            if (Distance(ended->second, finger_) > kAmong)
                return tip() + camera.ScreenToWorld(ended->second) - camera.ScreenToWorld(finger_);
            gloveEnds_.erase(ended);
        }
        return goal();
    };
}

void Player::Press(Handle<GameObject> target, float seconds) {
    const std::string name = target->Describe();
    if (TryPress(target, seconds, true)) return;
    const std::vector<Rect> areas = target ? PressableAreas(*target) : std::vector<Rect>();
    const Handle<GameObject> cover = areas.empty() ? nullptr : Pointer::TargetAt(areas[0].Centre());
    throw Stall(
        fmt::format("could not press {} for {} s{}", name, seconds, cover ? ": it is under " + cover->Describe() : ""));
}

void Player::PressAt(Vec2 point) {
    Release();
    if (!Screen::kRect.Contains(point)) throw Stall(fmt::format("({}, {}) is off the screen", point.x, point.y));
    lastSeen_ = ShownHints();
    // What a glove shows to be dragged, once taken, is the tool in play, however hastily it was taken.
    if (const Handle<GameObject> pressed = Pointer::TargetAt(point); pressed && act_ == Act::Drag) {
        for (const SeenHint& hint : lastSeen_) {
            const bool onItsTool = hint.mark && SameObjectOrPart(hint.object, hint.pointsAt);
            if ((!hint.mark || onItsTool) && hint.gesture == Gesture::Drag && SameObjectOrPart(hint.pointsAt, pressed))
                lastGloved_ = pressed;
        }
    }
    if (Checking() && !aimed_)
        Within(unhinted_.empty() ? kHintPatience : kUnhintedPatience, [&] { return HintCheck::Shown(act_, point); });
    if (Checking()) hints.Pressing(act_, point, aimed_, step_, unhinted_);
    Feed(Change::Down, point);
    Frame();
}

void Player::Release() {
    inHand_ = nullptr;
    hints.Abandoned();
    // A pinch that was cut short, as by Home, has left its second finger down.
    if (secondFinger_) Feed(Change::Up, *secondFinger_, 1);
    if (!down_) return;
    Feed(Change::Up, finger_);
    Frame();
}

void Player::Tap(Handle<GameObject> target, float seconds) {
    Press(target, seconds);
    Wait(kTapSeconds);
    Release();
}

void Player::Tap(std::string_view name, float seconds) {
    WaitUntil(
        fmt::format("\"{}\" to be pressable", name), [&] { return static_cast<bool>(PressableNamed(name)); }, seconds);
    Tap(PressableNamed(name), seconds);
}

void Player::TapAt(Vec2 point) {
    // Where the rules read the touch themselves, the glove still shows where: a child taps at its fingertip.
    if (Led()) {
        std::optional<Vec2> shown;
        Within(kHintPatience, [&] {
            for (const SeenHint& hint : ShownHints()) {
                if (!hint.mark && Shows(hint.gesture, act_) &&
                    (!shown || Distance(hint.tip, point) < Distance(*shown, point)))
                    shown = hint.tip;
            }
            return shown.has_value();
        });
        if (shown) point = *shown;
    }
    PressAt(point);
    Wait(kTapSeconds);
    Release();
}

void Player::Hold(Handle<GameObject> target, const Condition& done, float seconds) {
    // Long enough for a glove that shows a hold to touch and lift once.
    constexpr float kOneHold = 3;
    const Acting holding(*this, Act::Hold);
    // Where the hints are checked, the glove is watched down and up once, to know how long it shows the hold.
    if (Checking()) Within(kOneHold, [&] { return done() || hints.HoldGloveSeenWhole(); });
    Press(target);
    double pressed = Time::RealNow();
    // The hold's work is done once what is held takes a press no more, though the step may go on a while after, as a
    // peeled strip flies off before the next step comes. What slides from under the finger as it is held is still at
    // work.
    Handle<GameObject> held = Pointer::TargetAt(finger_);
    const Condition worked = [&] { return done() || !held || !held->IsActive() || TouchAreas(*held).empty(); };
    if (Sometimes(0.5f) && !Within(Between(0.1f, 0.8f), worked)) {
        Release();
        Wait(Between(0, 0.5f));
        TryPress(target, seconds, false, done);
        pressed = Time::RealNow();
        held = Pointer::TargetAt(finger_);
    }
    WaitUntil("the held work to be done", worked, seconds);
    if (Checking()) hints.Held(Time::RealNow() - pressed, step_);
    WaitUntil("the holding to end", done, seconds);
    doneAtOnce_ = true;
    if (Sometimes(0.3f)) Wait(Between(0.2f, 2));
    Release();
}

void Player::MoveTowards(Vec2 point, float speed) {
    const Vec2 way = kReachable.Clamp(point) - finger_;
    const float stride = options.fastStrokes && down_ ? kFastStride : speed / options.fps;
    const Vec2 next = way.Length() <= stride ? kReachable.Clamp(point) : finger_ + way * (stride / way.Length());
    if (down_ && next != finger_) Feed(Change::Move, next);
    finger_ = next;
    Frame();
}

void Player::MoveTo(Vec2 point, float speed, const Condition& done) {
    while (finger_ != kReachable.Clamp(point) && !(done && done())) MoveTowards(point, speed);
}

void Player::Swipe(Vec2 from, Vec2 to, float speed) {
    const Acting swiping(*this, Act::Swipe);
    PressAt(from);
    MoveTo(to, speed);
    Arrived();
    Release();
}

void Player::DragTo(Handle<GameObject> thing, Vec2 point, float speed) {
    const Acting dragging(*this, Act::Drag);
    Press(thing);
    MoveTo(point, speed);
    Arrived();
    Release();
}

void Player::Arrived(std::optional<Vec2> tip) {
    if (Checking()) hints.Arrived(finger_, tip.value_or(finger_), step_);
    hints.Abandoned();
}

bool Player::Steer(const Place& tip, const Place& goal, const Condition& done, float rub, float seconds) {
    constexpr float kRubDegreesPerSecond = 720;
    for (const double start = Time::RealNow(); !done();) {
        const auto passed = static_cast<float>(Time::RealNow() - start);
        if (passed >= seconds) return false;
        const Vec2 wanted = goal() + Rotated({rub, 0}, passed * kRubDegreesPerSecond);
        Vec2 to = finger_ + OnScreen(wanted) - OnScreen(tip());
        // Quick strokes go through the goal and back, and never rest on it at a frame.
        if (const Vec2 way = to - finger_; options.fastStrokes && way.Length() < kFastStride) {
            if (way.Length() > 1) strokeWay_ = way * (1 / way.Length());
            to += strokeWay_ * (kFastStride / 2);
        }
        tipWas_ = OnScreen(tip());
        MoveTowards(to, kHandSpeed);
    }
    return true;
}

void Player::Use(Handle<GameObject> tool, const Place& tip, const Place& goal, const Condition& done, float rub,
                 float seconds, Handle<GameObject> onto) {
    constexpr float kOneTry = 3, kNear = 30;
    const std::string name = tool ? tool->Describe() : "a tool that is gone";
    const double end = Time::RealNow() + seconds;
    const Acting dragging(*this, Act::Drag);
    // A glove that led this tool to some other target before does not lead it now.
    gloveEnds_.erase(tool.get());
    const Place led = LedGoal(tool, tip, goal);
    bool hasty = false;
    Handle<GameObject> taken;
    while (!done()) {
        if (Time::RealNow() >= end) {
            throw Stall(fmt::format("{} {} for {} s to no end{}", inHand_ ? "used" : "tried to take", name, seconds,
                                    taken && taken != tool ? ", for the glove took " + taken->Describe() : ""));
        }
        if (!inHand_ || inHand_ != tool) {
            // A grab on the move, while the tool still flies back, is a child's haste rather than the glove's ask.
            const bool onTheMove = hasty || Sometimes(0.2f);
            std::optional<Aside> grabbing;
            if (onTheMove) grabbing.emplace(*this);
            if (!TryPress(tool, kOneTry, !onTheMove, done)) continue;
            // The glove may have led the finger to another tool than the play's; that one goes its glove's way, and
            // is judged by where the play's own would go.
            taken = inHand_;
            if (!onTheMove && FollowGlove(taken, tip, onto, done, rub == 0)) {
                doneAtOnce_ = true;
                return;
            }
            if (taken != tool) Release();
            continue;
        }
        hasty = Sometimes(0.25f);
        if (Steer(tip, led, done, rub, hasty ? Between(0.1f, 0.9f) : kOneTry)) {
            doneAtOnce_ = true;
            Arrived(OnScreen(tip()));
            return;
        }
        const float reach = Distance(OnScreen(led() + Vec2(rub, 0)), OnScreen(led()));
        // A quick stroke never rests on the goal: it is there if the working end went over it in the last frame.
        Vec2 tipAt = OnScreen(tip());
        if (options.fastStrokes) {
            const Vec2 way = tipAt - tipWas_, off = OnScreen(led()) - tipWas_;
            const float along = Dot(way, way) > 0 ? std::clamp(Dot(off, way) / Dot(way, way), 0.0f, 1.0f) : 0;
            tipAt = tipWas_ + way * along;
        }
        const bool arrived = Distance(tipAt, OnScreen(led())) <= reach * 2 + kNear;
        if (hasty || !arrived) Release();
        if (hasty) Wait(Between(0, 0.4f));
    }
}

bool Player::FollowGlove(Handle<GameObject> tool, const Place& tip, Handle<GameObject> onto, const Condition& done,
                         bool endsThere) {
    // How long the finger stays at the glove's end for the rules to begin their work.
    constexpr float kDwell = 2.5f;
    // The glove that was seen on the tool as the finger went down.
    std::optional<SeenHint> glove;
    for (const SeenHint& hint : lastSeen_) {
        if (!hint.mark && !hint.sweeps && hint.gesture == Gesture::Drag && SameObjectOrPart(hint.pointsAt, tool))
            glove = hint;
    }
    if (!glove) return false;
    gloveEnds_[tool.get()] = glove->end;
    // What the working end is brought onto, as it is seen before the work, and how the working end hangs from the
    // finger that has taken the tool: the rules may take the tool from the hand before the work is over.
    const std::optional<SeenPicture> destination = PictureOf(onto);
    Vec2 hang = OnScreen(tip()) - finger_, toolWas = ScreenPointOf(*tool), fingerWas = finger_;
    bool following = true;
    const Condition watch = [&] {
        if (done()) return true;
        // Once the rules move the tool by themselves, as to draw it into place, it shows no more how it hangs.
        constexpr float kAlong = 4;
        if (following && tool) {
            const Vec2 toolAt = ScreenPointOf(*tool);
            following = Distance(toolAt - toolWas, finger_ - fingerWas) < kAlong;
            if (following) hang = OnScreen(tip()) - finger_;
            toolWas = toolAt, fingerWas = finger_;
        }
        return false;
    };
    // The work must be done where the finger comes to rest at the glove's end, not only on the way there.
    const auto worked = [&] {
        if (Checking() && destination) hints.WorkedAlong(*glove, hang, *destination, step_);
        hints.Abandoned();
    };
    MoveTo(glove->end, kHandSpeed, watch);
    if (done()) {
        worked();
        return true;
    }
    // What is rubbed is rubbed on from there.
    if (!endsThere) return false;
    // The rules may take the tool from the hand there and work with it a while: it no longer stays by the finger. Or
    // they wait for the finger to lift, as the glove's does at the end of its way.
    constexpr float kLongestWork = 5;
    const Vec2 held = ScreenPointOf(*tool) - finger_;
    const bool working =
        Within(kDwell, [&] { return watch() || !tool || Distance(ScreenPointOf(*tool) - finger_, held) > 30; });
    // A tool that the rules take out of play there has been given to them, whatever they do with it next.
    const Condition accepted = [&] {
        return done() || !tool ||
               std::ranges::none_of(tool->GetAll<Collider>(), [](const auto& collider) { return collider->IsLive(); });
    };
    if (working) Within(kLongestWork, accepted);
    if (!accepted()) {
        Release();
        Within(kLongestWork, accepted);
    }
    // Given to the rules, it may have gone to another target than this play's, which it then takes on as before.
    if (accepted()) {
        if (done()) worked();
        hints.Abandoned();
        return Within(kLongestWork, done);
    }
    if (Checking()) hints.NotDoneAt(glove->end, tool, step_);
    return false;
}

void Player::Pinch(Vec2 centre, float fromGap, float toGap, float seconds) {
    Release();
    if (Checking()) hints.Pressing(Act::Pinch, centre, nullptr, step_, unhinted_);
    const auto both = [&](Change change, float gap) {
        Feed(change, centre - Vec2(gap / 2, 0), 0);
        Feed(change, centre + Vec2(gap / 2, 0), 1);
        Frame();
    };
    // A hand never lands both fingers in the same instant: the first is down alone for a frame.
    Feed(Change::Down, centre - Vec2(fromGap / 2, 0), 0);
    Frame();
    Feed(Change::Down, centre + Vec2(fromGap / 2, 0), 1);
    Frame();
    const int frames = std::max(1, static_cast<int>(seconds * options.fps));
    for (int frame = 1; frame <= frames; ++frame) both(Change::Move, Lerp(fromGap, toGap, 1.0f * frame / frames));
    both(Change::Up, toGap);
}

void Player::PressKey(Key key, float seconds) {
    game_->GetEngine().pointer->FeedKey(key, true);
    Wait(seconds);
    game_->GetEngine().pointer->FeedKey(key, false);
    Frame();
}

bool Player::Sometimes(float share) { return options.sloppy && Between(0, 1) < share; }

void Player::Fidget() {
    const Aside mischief(*this);
    const auto anywhere = [&] { return Vec2{Between(20, Screen::kWidth - 20), Between(20, Screen::kHeight - 20)}; };
    while (Sometimes(0.4f)) {
        Release();
        const Vec2 point = anywhere();
        if (WidgetAt(point)) continue;
        Sometimes(0.3f) ? Swipe(point, anywhere(), 2 * kHandSpeed) : TapAt(point);
    }
    if (Sometimes(0.15f)) Wait(Between(0.2f, 3));
    if (Sometimes(0.06f)) PeekAtSettings(*this);
}

void Player::TapEagerly(Handle<GameObject> target, float seconds) {
    Tap(target, seconds);
    if (!Sometimes(0.5f)) return;
    const Aside again(*this);
    const Handle<GameObject> there = Pointer::TargetAt(finger_);
    if (!there || there == target || !there->Get<Control>()) TapAt(finger_);
}

Place PlaceOf(Handle<GameObject> object, Vec2 local) {
    return [object, local, last = object->TransformPoint(local).xy()]() mutable {
        return last = object ? object->TransformPoint(local).xy() : last;
    };
}

Place ColliderOf(Handle<GameObject> object) {
    const auto collider = object->Get<Collider>();
    return PlaceOf(object, collider ? object->InverseTransformPoint(collider->Bounds().Centre()).xy() : Vec2());
}

}  // namespace playtest
