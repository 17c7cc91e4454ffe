#include "playtest/follow.h"

#include <set>

#include "frame/levels/level_data.h"
#include "playtest/steps.h"

namespace playtest {
namespace {

/// How long a child waits for a glove or a ring, while nothing new comes on the screen, in game seconds.
constexpr float kPatience = 10;
/// How long a level may take at the most before it counts as one that does not finish.
constexpr double kLongestLevel = 900;
/// How faint a glove may be and still be seen, and how much of its fingertip may be hidden.
constexpr float kFaintest = 0.3f, kMostHidden = 0.5f;
/// A glove that stays down longer than this goes on for as long as it shows, as a rub does.
constexpr double kStaysDown = 3.5;
/// Lifts shorter than this belong to one act, as the two taps of a double tap.
constexpr double kOneAct = 0.4;
/// A touch whose fingertip moves less than this is no drag, in pixels.
constexpr float kStill = 20;
/// How long a glove that stays down is copied at the most, and how long a ring is worked at.
constexpr double kLongestRub = 8, kRingWork = 3;
/// How long the finger rests in a ring's middle before it lets go there.
constexpr float kRingRest = 0.4f;
/// How long a ring must show with no glove before a child takes it as asking for something: a glove that comes with
/// it says more.
constexpr double kRingSeen = 1.5;
/// How near a ring a glove's motion ends for the two to show one place, in pixels.
constexpr float kNearRing = 200;

using Clock = double;

/// One touch of the glove: where its fingertip was, from the touch to the lift, in seconds from the touch.
struct Touch {
    Clock start = 0;
    std::vector<std::pair<Clock, Vec2>> path;

    Clock Length() const { return path.empty() ? 0 : path.back().first; }
    float Reach() const {
        float most = 0;
        for (const auto& [at, point] : path) most = std::max(most, Distance(point, path.front().second));
        return most;
    }
    /// Where the fingertip was that long after the touch.
    Vec2 At(Clock time) const {
        for (std::size_t i = 1; i < path.size(); ++i) {
            if (path[i].first < time) continue;
            const Clock span = path[i].first - path[i - 1].first;
            return Lerp(path[i - 1].second, path[i].second,
                        span > 0 ? static_cast<float>((time - path[i - 1].first) / span) : 1.0f);
        }
        return path.back().second;
    }
};

/// What one glove was seen to show, once through: its touches, from the first.
struct Showing {
    Handle<GameObject> hand;
    std::vector<Touch> touches;
    /// It was still down when last seen, longer than any touch that lifts.
    bool staysDown = false;
    /// It draws arrows along its way.
    bool arrows = false;
    /// Where rings showed beside it, on the screen.
    std::vector<Vec2> rings;
};

/// A ring that shows with no glove, where it is on the screen; and another on a thing to take, if one shows there
/// too: the two ask for that thing to be brought to the first.
struct Ring {
    Vec2 at;
    std::optional<Vec2> onTool;
};

class Follower {
public:
    explicit Follower(Player& player) : player_(player) {}

    void Play() {
        player_.WaitUntil("the level's scene", [] { return HasPlay(Scenes::Current()); });
        const double opened = Time::RealNow();
        for (int act = 1;; ++act) {
            if (IsOnMap()) return;
            if (Finished()) return Finish();
            if (Time::RealNow() - opened > kLongestLevel)
                throw Stall(fmt::format("the level did not finish in {:.0f} s of copying the glove; the last act {}",
                                        kLongestLevel, lastCopy_));
            player_.Fidget();
            const std::variant<std::monostate, Showing, Ring> seen = Watch();
            if (const auto* showing = std::get_if<Showing>(&seen)) {
                player_.Step(fmt::format("glove {}", act));
                Copy(*showing);
            } else if (const auto* ring = std::get_if<Ring>(&seen)) {
                player_.Step(fmt::format("ring {}", act));
                WorkAt(*ring);
            } else if (!IsOnMap() && !Finished()) {
                throw Stall(
                    fmt::format("no glove nor ring has shown for {:.0f} s, and nothing new came on the "
                                "screen, since {}",
                                kPatience, lastCopy_));
            }
        }
    }

private:
    /// The level's end has shown: the photo, the finish panel, or the spa's last panel.
    static bool Finished() {
        const auto shows = [](const char* name) {
            const Handle<GameObject> found = FindObject(name);
            return found && found->IsActive();
        };
        return shows("Camera Button") || shows("Finish Panel") || shows("All Clean");
    }

    /// The shared steps out of a level's end; the level may go on in another scene after them.
    void Finish() {
        player_.Release();
        player_.inLevel = false;
        const int load = Scenes::LoadCount();
        if (FindObject("All Clean")) {
            PressNext(player_);
        } else {
            PhotoAndClaim(player_);
        }
        player_.WaitUntil("the next scene", [load] { return Scenes::LoadCount() != load; });
        player_.WaitUntil("the map or a level's scene", [] { return IsOnMap() || HasPlay(Scenes::Current()); });
        player_.inLevel = true;
    }

    /// The gloves that show, with their fingertips on top. What covers them is looked at ten times a second.
    std::vector<GloveSight> Gloves() {
        if (++framesUnlooked_ >= std::max(player_.options.fps / 10, 1) || !drawn_) {
            framesUnlooked_ = 0;
            drawn_ = player_.Look();
            hidden_.clear();
        }
        std::vector<GloveSight> seen;
        for (const GloveSight& glove : DrawnGloveSights()) {
            if (glove.alpha < kFaintest) continue;
            const auto known = hidden_.find(glove.picture.get());
            const float hidden = known != hidden_.end() ? known->second
                                                        : (hidden_[glove.picture.get()] =
                                                               FingertipHidden(*drawn_, *glove.picture).value_or(1));
            if (hidden < kMostHidden) seen.push_back(glove);
        }
        return seen;
    }

    /// The rings that pulse on targets with no glove, where they show.
    static std::vector<Vec2> Rings() {
        std::vector<Vec2> rings;
        if (!Camera::Main()) return rings;
        for (const Handle<SpriteRenderer>& ring : FindComponents<SpriteRenderer>()) {
            if (!ring->IsLive() || ring->IsDoomed() || ring->color.a < kFaintest || !IsRing(ring->sprite) ||
                ring->gameObject().GetInParents<content::kit::GloveHint>())
                continue;
            const Vec2 at = ScreenPointOf(ring->gameObject());
            if (Screen::kRect.Contains(at)) rings.push_back(at);
        }
        return rings;
    }

    /// Whether a picture has come on the screen that was not seen before in this level, or another scene.
    bool SomethingNew() {
        if (Scenes::LoadCount() != loads_) {
            loads_ = Scenes::LoadCount();
            return true;
        }
        if (++framesUnread_ < std::max(player_.options.fps / 4, 1)) return false;
        framesUnread_ = 0;
        bool news = false;
        const auto read = [&](const Renderer& picture, const Sprite& sprite) {
            if (!picture.IsLive() || picture.color.a < kFaintest || !sprite) return;
            news |= pictures_.insert(sprite.Name()).second;
        };
        for (const Handle<SpriteRenderer>& picture : FindComponents<SpriteRenderer>()) read(*picture, picture->sprite);
        for (const Handle<Image>& picture : FindComponents<Image>()) read(*picture, picture->sprite);
        return news;
    }

    static bool HasArrows(const GameObject& hand) {
        constexpr std::string_view kArrow = "kit/hints/arrow";
        const auto drawn = [&](const Renderer& picture, const Sprite& sprite) {
            return picture.IsLive() && picture.color.a >= kFaintest && sprite.Name() == kArrow &&
                   picture.gameObject().IsWithin(hand);
        };
        return std::ranges::any_of(FindComponents<SpriteRenderer>(),
                                   [&](const auto& p) { return drawn(*p, p->sprite); }) ||
               std::ranges::any_of(FindComponents<Image>(), [&](const auto& p) { return drawn(*p, p->sprite); });
    }

    /// Watches until a glove has shown its act once through, or a ring asks for something; nothing if neither
    /// shows while nothing new comes, for as long as a child waits.
    std::variant<std::monostate, Showing, Ring> Watch() {
        // Times that are not yet are below zero.
        constexpr Clock kNot = -1;
        Clock lastNews = Time::RealNow(), ringSince = kNot, firstSeenDown = kNot, liftedAt = kNot, upSince = kNot,
              restedBefore = kNot;
        Showing showing;
        // Whether the glove watched has been seen up, so that its next touch is seen from its start.
        bool seenUp = false;
        for (;; player_.Frame()) {
            const Clock now = Time::RealNow();
            if (IsOnMap() || Finished()) return {};
            if (SomethingNew()) lastNews = now;
            const std::vector<GloveSight> gloves = Gloves();
            const auto watched = std::ranges::find_if(
                gloves, [&](const GloveSight& glove) { return showing.hand && glove.hand == showing.hand; });
            if (watched == gloves.end()) {
                // The glove has gone: what it showed in full stands.
                if (!showing.touches.empty() && liftedAt >= 0) return showing;
                showing = {};
                seenUp = false;
                firstSeenDown = liftedAt = upSince = kNot;
                if (!gloves.empty()) {
                    const std::size_t pick = player_.options.sloppy
                                                 ? static_cast<std::size_t>(player_.Between(0, 0.999f) * gloves.size())
                                                 : 0;
                    showing.hand = gloves[pick].hand;
                    lastNews = now;
                    continue;
                }
                // A ring with no glove asks for something once it has been seen.
                if (const std::vector<Vec2> rings = Rings(); !rings.empty()) {
                    if (ringSince < 0) ringSince = now;
                    if (now - ringSince >= kRingSeen) return RingToWork(rings);
                    lastNews = now;
                    continue;
                }
                ringSince = kNot;
                if (now - lastNews > kPatience) return {};
                continue;
            }
            lastNews = now;
            const GloveSight& glove = *watched;
            showing.arrows = showing.arrows || HasArrows(*glove.hand);
            if (showing.rings.empty()) showing.rings = Rings();
            if (!glove.pressed) {
                if (upSince < 0) upSince = now;
                // What was seen of a touch that began before the glove was watched is not the whole of it.
                if (!seenUp) {
                    showing.touches.clear();
                    seenUp = true;
                    firstSeenDown = kNot;
                    continue;
                }
                // A first tap that came after a shorter rest than a showing's, from the first look, may be the second
                // of a double tap begun before: the glove is watched on to the start of its next showing.
                if (showing.touches.size() == 1 && liftedAt < 0 && restedBefore < kOneAct &&
                    showing.touches[0].Reach() < kStill && showing.touches[0].Length() < kOneAct) {
                    showing.touches.clear();
                    continue;
                }
                if (!showing.touches.empty() && liftedAt < 0) liftedAt = now;
                if (liftedAt >= 0 && now - liftedAt >= kOneAct) return showing;
                continue;
            }
            if (!seenUp) {
                // Down since it was first seen: a glove that stays down, as a rub, is copied from where it is.
                if (firstSeenDown < 0) firstSeenDown = now;
                if (showing.touches.empty()) showing.touches.push_back({.start = 0});
                showing.touches.back().path.emplace_back(now - firstSeenDown, glove.tip);
                if (now - firstSeenDown >= kStaysDown) {
                    showing.staysDown = true;
                    return showing;
                }
                continue;
            }
            if (showing.touches.empty()) restedBefore = upSince < 0 ? 0 : now - upSince;
            upSince = kNot;
            if (liftedAt >= 0 || showing.touches.empty()) {
                if (showing.touches.empty()) firstTouch_ = now;
                showing.touches.push_back({.start = now - firstTouch_});
                liftedAt = kNot;
                touchStart_ = now;
            }
            Touch& touch = showing.touches.back();
            touch.path.emplace_back(now - touchStart_, glove.tip);
            if (now - touchStart_ >= kStaysDown) {
                showing.staysDown = true;
                return showing;
            }
        }
    }

    /// Moves the finger to the point in one frame, or lets a frame pass where it is there.
    void StepTo(Vec2 point) {
        const float way = Distance(point, player_.Finger());
        if (way < 0.5f) return player_.Frame();
        player_.MoveTo(point, way * static_cast<float>(player_.options.fps) * 1.001f + 1);
    }

    void Copy(const Showing& showing) {
        float reach = 0;
        Clock longest = 0;
        for (const Touch& touch : showing.touches) {
            reach = std::max(reach, touch.Reach());
            longest = std::max(longest, touch.Length());
        }
        const bool moves = reach >= kStill;
        const Act act = moves                                 ? (showing.arrows ? Act::Swipe : Act::Drag)
                        : longest >= 0.5 || showing.staysDown ? Act::Hold
                                                              : Act::Tap;
        // A glove that has moved on since, with what it points at, shows its act elsewhere now: it is watched again.
        constexpr float kMovedOn = 40;
        for (const GloveSight& glove : DrawnGloveSights()) {
            if (glove.hand == showing.hand && glove.alpha >= kFaintest &&
                Distance(glove.tip, showing.touches.front().path.front().second) > kMovedOn)
                return;
        }
        const Player::Acting acting(player_, act);
        const Clock began = Time::RealNow();
        const Touch& first = showing.touches.front();
        lastCopy_ = fmt::format(
            "the glove of {} showed a {} at ({:.0f}, {:.0f}){} in {} touch{} over {:.1f} s, copied so",
            showing.hand ? showing.hand->Describe() : "nothing", NameOf(act), first.path.front().second.x,
            first.path.front().second.y,
            moves ? fmt::format(" to ({:.0f}, {:.0f})", first.path.back().second.x, first.path.back().second.y) : "",
            showing.touches.size(), showing.touches.size() == 1 ? "" : "es",
            showing.touches.back().start + showing.touches.back().Length());
        if (showing.staysDown) lastCopy_ += ", staying down while it showed";
        for (std::size_t index = 0; index < showing.touches.size(); ++index) {
            const Touch& touch = showing.touches[index];
            if (touch.path.empty()) continue;
            while (Time::RealNow() - began < touch.start) player_.Frame();
            const Handle<GameObject> pressed = Pointer::TargetAt(touch.path.front().second);
            const Vec2 pressedAt = pressed ? ScreenPointOf(*pressed) : Vec2();
            player_.PressAt(touch.path.front().second);
            // A sloppy child lets go half way now and then, and looks at the glove again.
            const Clock letGo = player_.Sometimes(0.3f) ? touch.Length() * player_.Between(0.3f, 0.7f) : 1e9;
            const Clock touched = Time::RealNow();
            const bool last = index + 1 == showing.touches.size();
            if (showing.staysDown && last) {
                KeepUp(showing, touch, letGo);
            } else {
                bool letGoEarly = false;
                for (Clock at = Time::RealNow() - touched; at < touch.Length(); at = Time::RealNow() - touched) {
                    if ((letGoEarly = at >= letGo)) break;
                    StepTo(touch.At(at));
                }
                if (letGoEarly) {
                    Learn(showing, touch, pressed, pressedAt);
                    return player_.Release();
                }
                StepTo(touch.path.back().second);
            }
            if (moves) player_.Arrived();
            Learn(showing, touch, pressed, pressedAt);
            player_.Release();
        }
    }

    /// What came along with the finger is the tool in play, for the rings to come; and the finger goes as far from a
    /// ring as the glove's end was from the ring nearest it, if one showed there.
    void Learn(const Showing& showing, const Touch& touch, Handle<GameObject> pressed, Vec2 pressedAt) {
        if (!pressed || touch.Reach() < kStill || Distance(ScreenPointOf(*pressed), pressedAt) < kStill) return;
        tool_ = pressed;
        grip_ = touch.path.front().second - pressedAt;
        const Vec2 end = touch.path.back().second;
        offRing_ = Vec2();
        for (const Vec2 ring : showing.rings) {
            if (Distance(ring, end) <= kNearRing && Distance(ring, end) < offRing_->Length()) offRing_ = end - ring;
        }
    }

    /// Of the rings that show, the one to work at, and the one on a thing to take, if any. A ring drawn over what a
    /// finger could take stands on a tool.
    static Ring RingToWork(const std::vector<Vec2>& rings) {
        std::optional<Vec2> onTool, onTarget;
        for (const Vec2 ring : rings) {
            const Handle<GameObject> under = Pointer::TargetAt(ring);
            const bool tool = under && !under->Get<Control>();
            if (tool && !onTool) onTool = ring;
            if (!tool && !onTarget) onTarget = ring;
        }
        if (!onTarget) return {.at = *onTool};
        return {.at = *onTarget, .onTool = onTool};
    }

    /// A glove that stays down is followed where it goes while it shows, and its way is gone over again where it no
    /// longer does, until it lifts, goes, or has been copied long enough.
    void KeepUp(const Showing& showing, const Touch& touch, Clock letGo) {
        const Clock touched = Time::RealNow();
        const Vec2 from = touch.path.front().second;
        bool gone = false;
        for (Clock at = 0; at < kLongestRub && at < letGo; at = Time::RealNow() - touched) {
            if (IsOnMap() || Finished()) return;
            std::optional<GloveSight> now;
            for (const GloveSight& glove : DrawnGloveSights()) {
                if (glove.hand == showing.hand && glove.alpha >= kFaintest) now = glove;
            }
            if (now && !now->pressed) return;
            if (now && !gone) {
                StepTo(now->tip);
                continue;
            }
            // Gone with the touch: the way it showed, over and over, from where the finger went down.
            gone = true;
            const Clock loop = std::max(touch.Length(), 0.1);
            StepTo(from + touch.At(std::fmod(at, loop)) - touch.path.front().second);
            if (touch.Reach() < kStill && now) return;
        }
    }

    /// Brings the tool in play to a ring and works it about there; with none in play, presses on the ring.
    void WorkAt(const Ring& ring) {
        if (ring.onTool && !SameObjectOrPart(Pointer::TargetAt(*ring.onTool), tool_)) {
            tool_ = Pointer::TargetAt(*ring.onTool);
            offRing_.reset();
        }
        // The tool is taken where its ring is, or where a glove took it before.
        if (ring.onTool) grip_ = *ring.onTool - ScreenPointOf(*tool_);
        const std::optional<Vec2> grip = tool_ ? std::optional(ScreenPointOf(*tool_) + grip_) : std::nullopt;
        if (!grip || !Screen::kRect.Contains(*grip) || !SameObjectOrPart(Pointer::TargetAt(*grip), tool_)) {
            // With nothing in play that a ring could ask for, a child tries the ring itself: a guess, not what it
            // shows.
            const Player::Aside guessing(player_);
            lastCopy_ = fmt::format("a ring showed at ({:.0f}, {:.0f}), with no tool in play, and was tapped",
                                    ring.at.x, ring.at.y);
            player_.PressAt(ring.at);
            player_.Wait(0.08f);
            player_.Release();
            return;
        }
        // A ring on the tool asks for it; one on a target alone asks for whatever is in play, and the tool that a
        // glove led last is a child's own guess at that, which the rules may since have put out of play.
        const bool asked = ring.onTool && SameObjectOrPart(Pointer::TargetAt(*ring.onTool), tool_);
        std::optional<Player::Aside> guessing;
        if (!asked) guessing.emplace(player_);
        const Player::Acting dragging(player_, Act::Drag);
        lastCopy_ = fmt::format("a ring showed at ({:.0f}, {:.0f}), and {} was brought there and worked about it",
                                ring.at.x, ring.at.y, tool_->Describe());
        const Vec2 toolWas = ScreenPointOf(*tool_), fingerWas = *grip;
        player_.PressAt(*grip);
        // As far from the ring as the glove's end was from the ring beside it; where no glove has shown the tool's
        // way, its end away from the finger is what works, as a child sees a tool.
        Vec2 hang;
        if (offRing_) {
            hang = -*offRing_;
        } else if (const std::optional<SeenPicture> tool = PictureOf(tool_)) {
            const Rect box = tool->shown;
            for (Vec2 side : {Vec2(box.min.x, box.Centre().y), Vec2(box.max.x, box.Centre().y),
                              Vec2(box.Centre().x, box.min.y), Vec2(box.Centre().x, box.max.y)}) {
                if (Distance(side, player_.Finger()) > hang.Length()) hang = side - player_.Finger();
            }
        }
        player_.MoveTo(ring.at - hang);
        // A guess that stays where it lay as the finger goes is no tool in play: a child lets go and looks again.
        constexpr float kCameAlong = 20, kWent = 80;
        if (!asked && tool_ && Distance(player_.Finger(), fingerWas) >= kWent &&
            Distance(ScreenPointOf(*tool_), toolWas) < kCameAlong) {
            lastCopy_ += fmt::format(", but it stayed where it lay");
            tool_ = nullptr;
            offRing_.reset();
            player_.hints.Abandoned();
            return player_.Release();
        }
        const Clock began = Time::RealNow();
        constexpr float kCircle = 40, kTurnsPerSecond = 1.5f;
        while (Time::RealNow() - began < kRingWork && !Rings().empty() && !IsOnMap()) {
            const float turn = static_cast<float>(Time::RealNow() - began) * kTurnsPerSecond * 360;
            StepTo(ring.at - hang + Rotated({kCircle, 0}, turn));
        }
        // And lets go with it in the ring's middle.
        player_.MoveTo(ring.at - hang);
        player_.Wait(kRingRest);
        player_.Arrived();
        player_.Release();
    }

    Player& player_;
    std::optional<DrawList> drawn_;
    std::map<const Renderer*, float> hidden_;
    int framesUnlooked_ = 0, framesUnread_ = 0, loads_ = Scenes::LoadCount();
    std::set<std::string> pictures_;
    Clock touchStart_ = 0, firstTouch_ = 0;
    Handle<GameObject> tool_;
    Vec2 grip_;
    /// How far from a ring the glove's end was, where a glove has shown the tool in play its way.
    std::optional<Vec2> offRing_;
    /// What the glove or ring showed last, and what was done.
    std::string lastCopy_ = "the level opened";
};

}  // namespace

void FollowToClaim(Player& player) {
    struct Watching {
        Player& player;
        ~Watching() { player.inLevel = false; }
    } watching{player};
    player.inLevel = true;
    player.hints.Abandoned();
    player.hints.Taken();
    Follower(player).Play();
}

void PlayThrough(Player& player) { player.options.followGlove ? FollowToClaim(player) : PlayToClaim(player); }

}  // namespace playtest
