#include "playtest/player.h"

#include <cstdlib>

#include "engine/backend/desktop.h"
#include "playtest/steps.h"

namespace playtest {
namespace {

using Change = Pointer::Change;

constexpr Rect kReachable = Screen::kRect.Grown(-2);
constexpr float kTapSeconds = 0.08f, kReactionSeconds = 0.15f;
/// How long a child who checks the hints takes to reach for what a hint shows on, moving or not.
constexpr float kReachSeconds = 0.4f;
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
    game_ = std::make_unique<Game>(
        Game::Options{.dataFolder = dataFolder_,
                      .remoteConfigFile = options.remote,
                      .seed = options.seed,
                      .graphics = &OffScreenGraphics(),
                      .browser = [this](const std::string& link) { links.push_back(link); },
                      .onAnalyticsEvent = [this](const std::string& name) { events.push_back(name); }});
}

void Player::Frame() {
    const double seconds = 1.0 / options.fps;
    frameRunner ? frameRunner(*game_, seconds) : game_->Step(seconds);
    if (options.checkHints && inLevel) hints.Watch(finger_, down_, step_);
    // A tenth of a second is about as long as a glance takes.
    if (options.lookAtPictures && ++framesUnseen_ >= std::max(options.fps / 10, 1)) LookAtPictures();
    if (interruption && interruption()) {
        interruption = nullptr;
        throw Interrupted();
    }
}

void Player::LookAtPictures() {
    framesUnseen_ = 0;
    const DrawList seen = eyes_->PaintScreen(Screen::kSize);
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

void Player::Step(std::string name) {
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
    if (finger != 0) {
        secondFinger_ = change != Change::Up ? std::optional(point) : std::nullopt;
        return;
    }
    finger_ = point;
    down_ = change != Change::Up;
    if (!record_.is_open()) return;
    constexpr const char* kPhases[] = {"down", "move", "up"};
    record_ << fmt::format(R"({{"t": {:.3f}, "phase": "{}", "x": {:.0f}, "y": {:.0f}}})", Time::RealNow(),
                           kPhases[static_cast<int>(change)], point.x, Screen::kHeight - point.y)
            << '\n';
}

bool Player::TryPress(Handle<GameObject> target, float seconds, bool waitForRest, const Condition& giveUp) {
    // Something that never stops, such as a bobbing button, is pressed on the move in the end.
    constexpr float kLongestWatch = 2;
    Release();
    std::optional<Vec2> aim;
    float resting = 0, watched = 0, hinted = 0;
    const bool ready = Within(seconds, [&] {
        const std::optional<Vec2> before = std::exchange(aim, Aim(target));
        const bool pressable = aim && !IsGliding(*target);
        const bool still = pressable && before && Distance(*before, *aim) * options.fps <= kRestingSpeed;
        resting = still ? resting + 1.0f / options.fps : 0;
        watched = pressable ? watched + 1.0f / options.fps : 0;
        // A child reaches for what a hint shows on as soon as it is seen, though it may still be coming in.
        hinted = pressable && Checking() && HintOn(target) ? hinted + 1.0f / options.fps : 0;
        if (giveUp && giveUp()) return true;
        return pressable &&
               (!waitForRest || resting >= kReactionSeconds || watched >= kLongestWatch || hinted >= kReachSeconds);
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
    PressAt(point);
    Wait(kTapSeconds);
    Release();
}

void Player::Hold(Handle<GameObject> target, const Condition& done, float seconds) {
    const Acting holding(*this, Act::Hold);
    Press(target);
    if (Sometimes(0.5f) && !Within(Between(0.1f, 0.8f), done)) {
        Release();
        Wait(Between(0, 0.5f));
        TryPress(target, seconds, false, done);
    }
    WaitUntil("the holding to end", done, seconds);
    if (Sometimes(0.3f)) Wait(Between(0.2f, 2));
    Release();
}

void Player::MoveTowards(Vec2 point, float speed) {
    const Vec2 way = kReachable.Clamp(point) - finger_;
    const float stride = speed / options.fps;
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
        MoveTowards(finger_ + OnScreen(wanted) - OnScreen(tip()), kHandSpeed);
    }
    return true;
}

void Player::Use(Handle<GameObject> tool, const Place& tip, const Place& goal, const Condition& done, float rub,
                 float seconds) {
    constexpr float kOneTry = 3, kNear = 30;
    const std::string name = tool ? tool->Describe() : "a tool that is gone";
    const double end = Time::RealNow() + seconds;
    const Acting dragging(*this, Act::Drag);
    bool hasty = false;
    while (!done()) {
        if (Time::RealNow() >= end)
            throw Stall(fmt::format("{} {} for {} s to no end", inHand_ ? "used" : "tried to take", name, seconds));
        if (!inHand_ || inHand_ != tool) {
            // A grab on the move, while the tool still flies back, is a child's haste rather than the glove's ask.
            const bool onTheMove = hasty || Sometimes(0.2f);
            std::optional<Aside> grabbing;
            if (onTheMove) grabbing.emplace(*this);
            if (TryPress(tool, kOneTry, !onTheMove, done) && !onTheMove && FollowGlove(tool, done, rub == 0)) return;
            continue;
        }
        hasty = Sometimes(0.25f);
        if (Steer(tip, goal, done, rub, hasty ? Between(0.1f, 0.9f) : kOneTry)) {
            Arrived(OnScreen(tip()));
            return;
        }
        const float reach = Distance(OnScreen(goal() + Vec2(rub, 0)), OnScreen(goal()));
        const bool arrived = Distance(OnScreen(tip()), OnScreen(goal())) <= reach * 2 + kNear;
        if (hasty || !arrived) Release();
        if (hasty) Wait(Between(0, 0.4f));
    }
}

bool Player::FollowGlove(Handle<GameObject> tool, const Condition& done, bool endsThere) {
    // How long the finger stays at the glove's end for the rules to begin their work.
    constexpr float kDwell = 2.5f;
    // The glove that was seen on the tool as the finger went down.
    std::optional<SeenHint> glove;
    for (const SeenHint& hint : lastSeen_) {
        if (!hint.mark && !hint.sweeps && hint.gesture == Gesture::Drag && SameObjectOrPart(hint.pointsAt, tool))
            glove = hint;
    }
    if (!glove) return false;
    // The work may be done on the way, which proves the way as well as its end would.
    MoveTo(glove->end, kHandSpeed, done);
    if (done()) {
        hints.Abandoned();
        return true;
    }
    // What is rubbed is rubbed on from there.
    if (!endsThere) return false;
    // The rules may take the tool from the hand there and work with it a while: it no longer stays by the finger. Or
    // they wait for the finger to lift, as the glove's does at the end of its way.
    constexpr float kLongestWork = 5;
    const Vec2 held = ScreenPointOf(*tool) - finger_;
    const bool working =
        Within(kDwell, [&] { return done() || !tool || Distance(ScreenPointOf(*tool) - finger_, held) > 30; });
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
        hints.Abandoned();
        return Within(kLongestWork, done);
    }
    if (Checking()) hints.NotDoneAt(glove->end, step_);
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
