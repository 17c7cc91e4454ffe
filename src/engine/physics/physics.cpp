#include "engine/physics/physics.h"

#include <box2d/b2_distance.h>

#include <array>
#include <span>

#include "engine/core/time.h"
#include "engine/runtime.h"

namespace {

constexpr float kGravity = 9.81f;
constexpr float kTouching = 1e-4f;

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

void Physics::Step() {
    Engine::Current().bodies.ForEach(Fall);
    const std::vector<Contact> before = std::exchange(contacts_, FindContacts());
    for (const Contact& contact : before) {
        if (std::ranges::count(contacts_, contact) == 0) Deliver(contact, &Component::OnTriggerExit);
    }
    for (const Contact& contact : contacts_) {
        Deliver(contact, std::ranges::count(before, contact) ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
    }
}

std::vector<Physics::Contact> Physics::FindContacts() {
    candidates_.clear();
    for (Collider* collider : Engine::Current().colliders.Members()) {
        if (!collider->IsDoomed())
            candidates_.push_back({collider, Body::Of(collider->gameObject()), &collider->WorldShape()});
    }
    std::vector<Contact> contacts;
    for (const Candidate& mover : candidates_) {
        if (!mover.body) continue;
        for (const Candidate& other : candidates_) {
            const bool otherIsOlder = &other < &mover;
            if (other.body == mover.body || (other.body && otherIsOlder)) continue;
            if (!mover.shape->bounds.Overlaps(other.shape->bounds)) continue;
            if (!(mover.collider->isTrigger || other.collider->isTrigger) || !ShapesOverlap(*mover.shape, *other.shape))
                continue;
            Collider* a = otherIsOlder ? other.collider : mover.collider;
            Collider* b = otherIsOlder ? mover.collider : other.collider;
            contacts.push_back({a, b, a->timesEnabled_, b->timesEnabled_});
        }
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
    for (const auto& [own, other] : {std::pair(&*contact.a, &*contact.b), std::pair(&*contact.b, &*contact.a)}) {
        for (Component* component : own->gameObject().Components()) listeners.emplace_back(component, other);
        const Body* body = Body::Of(own->gameObject());
        if (!body || &body->gameObject() == &own->gameObject()) continue;
        for (Component* component : body->gameObject().Components()) listeners.emplace_back(component, other);
    }
    for (const auto& [component, other] : listeners) {
        if (component->IsLive() && !component->IsDoomed())
            Guarded(component->Id(), [&] { (component->*handler)(*other); });
    }
}
