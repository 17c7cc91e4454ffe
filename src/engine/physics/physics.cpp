/*
 * Runs one physics step: dynamic bodies move first, contacts are then found among the colliders as
 * they stand, and only when that list is complete do handlers hear of exits, enters and stays.
 * FollowFinger records how far a drag moved each collider, and the following steps use up that
 * record share by share through Advance. Candidates and passes hold raw pointers and are rebuilt
 * in each search, before handlers run. The contact list and the unfinished ways carry over from
 * step to step.
 */
#include "engine/physics/physics.h"

#include <box2d/b2_distance.h>

#include <array>
#include <limits>
#include <span>

#include "engine/core/time.h"
#include "engine/runtime.h"

namespace {

constexpr float kGravity = 9.81f;
constexpr float kTouching = 1e-4f;
/// However narrow the body and long its way, it is looked at in no more places than this in one step.
constexpr int kMostPlaces = 64;

Vec2 Where(const Collider& collider) { return collider.gameObject().Position().xy(); }

/// How thin the shape is, across its narrowest way.
float Narrowest(const Collider::Shape& shape) {
    // For each edge it takes the point farthest from the edge's line; the smallest of these
    // distances is the width. A 2 by 1 box gives 1 from its long sides and 2 from its short ones,
    // hence 1.
    const std::vector<Vec2>& points = shape.points;
    float width = 0;
    if (!shape.chain && points.size() >= 3) {
        width = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vec2 edge = points[(i + 1) % points.size()] - points[i];
            const float length = edge.Length();
            if (length <= 0) continue;
            float across = 0;
            for (const Vec2 point : points) {
                const Vec2 to = point - points[i];
                across = std::max(across, std::abs(edge.x * to.y - edge.y * to.x) / length);
            }
            width = std::min(width, across);
        }
    }
    return width + 2 * shape.radius;
}

Collider::Shape Shifted(const Collider::Shape& shape, Vec2 by) {
    Collider::Shape shifted = shape;
    for (Vec2& point : shifted.points) point += by;
    shifted.bounds = {shape.bounds.min + by, shape.bounds.max + by};
    return shifted;
}

// The distance between two convex pieces without their radii, which the caller adds; it is 0 when
// they intersect. The arrays have room for four points, so neither piece may have more. The
// proxies only point at the arrays, which have to outlive the b2Distance call.
float Gap(std::span<const Vec2> a, std::span<const Vec2> b) {
    std::array<b2Vec2, 4> hullA, hullB;
    const auto convert = [](Vec2 point) { return b2Vec2(point.x, point.y); };
    std::ranges::transform(a, hullA.begin(), convert);
    std::ranges::transform(b, hullB.begin(), convert);

    b2DistanceInput input;
    input.proxyA.Set(hullA.data(), static_cast<int>(a.size()), 0);
    input.proxyB.Set(hullB.data(), static_cast<int>(b.size()), 0);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance;
}

// Box2D measures between convex hulls, so a chain is tested one segment at a time: points 0, 1, 2
// become the pairs 0-1 and 1-2. A shape without points overlaps nothing.
template <class Test>
bool AnyConvexPiece(const Collider::Shape& shape, Test test) {
    const std::span points(shape.points);
    if (!shape.chain || points.size() < 2) return !points.empty() && test(points);
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (test(points.subspan(i - 1, 2))) return true;
    }
    return false;
}

void Fall(Body& body) {
    if (!body.dynamic) return;
    body.velocity.y -= kGravity * body.gravityScale * Time::kPhysicsStep;
    if (body.velocity == Vec2()) return;
    body.gameObject().SetPosition(body.gameObject().Position() + body.velocity * Time::kPhysicsStep);
}

}  // namespace

bool ShapesOverlap(const Collider::Shape& a, const Collider::Shape& b) {
    return a.bounds.Overlaps(b.bounds) && AnyConvexPiece(a, [&](auto pieceA) {
               return AnyConvexPiece(
                   b, [&](auto pieceB) { return Gap(pieceA, pieceB) <= a.radius + b.radius + kTouching; });
           });
}

void Physics::Step(int stepsLeft) {
    Engine::Current().bodies.ForEach(Fall);
    // The search is finished before the old list is swapped out. Advance divides by the number of
    // steps, hence at least 1.
    const std::vector<Contact> before = std::exchange(contacts_, FindContacts(std::max(stepsLeft, 1)));
    // Exits go out before enters. A collider switched off and on again since the last step has
    // another count, so its old contact exits here and the new one enters below.
    for (const Contact& contact : before) {
        if (std::ranges::count(contacts_, contact) == 0) Deliver(contact, &Component::OnTriggerExit);
    }
    for (const Contact& contact : contacts_) {
        Deliver(contact, std::ranges::count(before, contact) ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
    }
}

// Compares positions around the drag instead of asking what it moved, so a collider carried along
// by its parent gets a way too. Further drags add legs to a way not yet used up.
void Physics::FollowFinger(const std::function<void()>& drag) {
    beforeDrag_.clear();
    for (Collider* collider : Engine::Current().colliders.Members())
        beforeDrag_.emplace_back(collider, Where(*collider));
    drag();
    for (const auto& [collider, from] : beforeDrag_) {
        if (!collider || !collider->IsLive() || Where(*collider) == from) continue;
        auto way = std::ranges::find(ways_, collider.Id(), [](const Way& each) { return each.collider.Id(); });
        if (way == ways_.end()) way = ways_.insert(ways_.end(), {collider, {}});
        way->legs.push_back({from, Where(*collider)});
    }
}

// Needs `candidates_` to be filled, since the shapes come from there. Each step takes the
// remaining length divided by the steps left: 6 units over 3 steps go as 2 of 6, 2 of 4, then all
// that is left.
void Physics::Advance(int stepsLeft) {
    passes_.clear();
    std::erase_if(ways_, [&](Way& way) {
        // Moved by anything but the finger since, it goes on from where that put it.
        if (!way.collider || !way.collider->IsLive() || way.legs.empty() || Where(*way.collider) != way.legs.back().to)
            return true;
        const auto candidate = std::ranges::find(candidates_, &*way.collider, &Candidate::collider);
        if (candidate == candidates_.end()) return true;
        float length = 0;
        for (const Leg& leg : way.legs) length += Distance(leg.from, leg.to);
        // Half its width at a time, it passes over all that lies in its way.
        const float stride = std::max({Narrowest(*candidate->shape) / 2, length / kMostPlaces, 1e-6f});

        // The collider already stands at the end of its way, so offsets point back along it. Moved
        // from x 0 to 6 with three steps left, it ends this step's share at x 2, which is offset
        // -4.
        const Vec2 at = Where(*way.collider);
        Pass& pass = passes_.emplace_back(Pass{&*way.collider, {}});
        float share = length / static_cast<float>(stepsLeft);
        // The last step takes every leg whole, whatever rounding has left of the share, so that
        // the way ends there.
        while (!way.legs.empty() && (share > 0 || stepsLeft == 1)) {
            Leg& leg = way.legs.front();
            const float legLength = Distance(leg.from, leg.to);
            const bool whole = stepsLeft == 1 || share >= legLength;
            const float taken = whole ? legLength : share;
            const Vec2 end = whole ? leg.to : leg.from + (leg.to - leg.from) * (taken / legLength);
            const int places = std::max(1, static_cast<int>(std::ceil(taken / stride)));
            for (int place = 1; place < places; ++place)
                pass.offsets.push_back(leg.from + (end - leg.from) * (1.0f * place / places) - at);
            pass.offsets.push_back(end - at);
            share -= taken;
            if (whole) {
                way.legs.erase(way.legs.begin());
            } else {
                leg.from = end;
            }
        }
        return way.legs.empty();
    });
}

const Physics::Pass* Physics::PassOf(const Collider* collider) const {
    const auto found = std::ranges::find(passes_, collider, &Pass::collider);
    return found == passes_.end() ? nullptr : &*found;
}

std::vector<Physics::Contact> Physics::FindContacts(int stepsLeft) {
    candidates_.clear();
    for (Collider* collider : Engine::Current().colliders.Members()) {
        if (!collider->IsDoomed())
            candidates_.push_back({collider, Body::Of(collider->gameObject()), &collider->WorldShape()});
    }
    Advance(stepsLeft);
    static const std::vector<Vec2> kWhereItStands{{}};
    std::vector<Contact> contacts;
    Collider::Shape shifted;
    for (const Candidate& mover : candidates_) {
        if (!mover.body) continue;
        const Pass* pass = PassOf(mover.collider);
        met_.clear();
        for (const Candidate& other : candidates_) {
            // Both point into `candidates_`, so this compares places in the list. When both have
            // bodies, each gets a turn as mover and only the earlier one's turn counts. A collider
            // without a body is never a mover, so it is accepted from either side.
            const bool otherIsOlder = &other < &mover;
            if (other.body == mover.body || (other.body && otherIsOlder)) continue;
            if (!(mover.collider->isTrigger || other.collider->isTrigger)) continue;
            // Where the other is on its way, the mover goes the other way past it; where both are, they go together.
            const Pass* otherPass = PassOf(other.collider);
            const std::vector<Vec2>& offsets = pass && !otherPass   ? pass->offsets
                                               : otherPass && !pass ? otherPass->offsets
                                                                    : kWhereItStands;
            // If the other passed at offset -4, shifting the resting mover by +4 gives the same
            // relative position.
            const float sense = otherPass ? -1 : 1;
            for (std::size_t place = 0; place < offsets.size(); ++place) {
                const Vec2 offset = offsets[place] * sense;
                const Rect bounds{mover.shape->bounds.min + offset, mover.shape->bounds.max + offset};
                if (!bounds.Overlaps(other.shape->bounds)) continue;
                if (offset != Vec2()) shifted = Shifted(*mover.shape, offset);
                if (!ShapesOverlap(offset != Vec2() ? shifted : *mover.shape, *other.shape)) continue;
                // The earlier candidate becomes `a` whichever of the two is the mover, so that the
                // pair compares equal to its contact from the last step.
                Collider* a = otherIsOlder ? other.collider : mover.collider;
                Collider* b = otherIsOlder ? mover.collider : other.collider;
                // Once, at the first place on the way that meets it.
                met_.emplace_back(place, Contact{a, b, a->timesEnabled_, b->timesEnabled_});
                break;
            }
        }
        // In the order in which the way comes to them.
        std::ranges::stable_sort(met_, {}, &std::pair<std::size_t, Contact>::first);
        for (const auto& [place, contact] : met_) contacts.push_back(contact);
    }
    return contacts;
}

void Physics::Deliver(const Contact& contact, void (Component::*handler)(Collider&)) {
    // An earlier handler of this step may have put either collider out of play.
    const auto inPlay = [&](const Handle<Collider>& collider) {
        return collider && !collider->IsDoomed() && (collider->IsLive() || handler == &Component::OnTriggerExit);
    };
    if (!inPlay(contact.a) || !inPlay(contact.b)) return;

    // Both sides hear of it, whatever the first does about it.
    std::vector<std::pair<Component*, Collider*>> listeners;
    // The list is complete before the first call, so a handler that adds components or moves
    // objects does not change who is asked.
    for (const auto& [own, other] : {std::pair(&*contact.a, &*contact.b), std::pair(&*contact.b, &*contact.a)}) {
        for (Component* component : own->gameObject().Components()) listeners.emplace_back(component, other);
        const Body* body = Body::Of(own->gameObject());
        // With the body on the collider's own object, those components are in the list already and
        // would hear twice.
        if (!body || &body->gameObject() == &own->gameObject()) continue;
        for (Component* component : body->gameObject().Components()) listeners.emplace_back(component, other);
    }
    for (const auto& [component, other] : listeners) {
        if (component->IsLive() && !component->IsDoomed())
            Guarded(component->Id(), [&] { (component->*handler)(*other); });
    }
}
