#pragma once

#include <functional>
#include <vector>

#include "engine/physics/collider.h"

bool ShapesOverlap(const Collider::Shape& a, const Collider::Shape& b);

/// Lets bodies fall, finds the contacts of one step, and delivers them when all are known.
///
/// A collider that the finger drags goes, in the physics, the whole way that the finger took between frames, spread
/// over the steps of the frame, and not in one leap to where the finger now is: in each step it is in contact with all
/// that it passes over on its share of the way, each pair once, as it would be at a slow finger.
class Physics {
public:
    /// `stepsLeft` counts this step and those still due in this frame.
    void Step(int stepsLeft = 1);
    /// Runs a drag's handlers. The colliders that they move, the finger moves, and the next steps take them along the
    /// way.
    void FollowFinger(const std::function<void()>& drag);

private:
    struct Contact {
        Handle<Collider> a, b;
        /// A collider that has been off since the last step enters anew.
        unsigned timesA, timesB;

        bool operator==(const Contact& other) const {
            return a.Id() == other.a.Id() && b.Id() == other.b.Id() && timesA == other.timesA && timesB == other.timesB;
        }
    };
    struct Candidate {
        Collider* collider;
        const Body* body;
        const Collider::Shape* shape;
    };

    /// A straight move of a collider by the finger, in the world.
    struct Leg {
        Vec2 from, to;
    };
    /// The moves of one collider that the steps have yet to take.
    struct Way {
        Handle<Collider> collider;
        std::vector<Leg> legs;
    };
    /// Where a collider on its way passes in this step, as offsets from where it stands.
    struct Pass {
        const Collider* collider;
        std::vector<Vec2> offsets;
    };

    std::vector<Contact> FindContacts(int stepsLeft);
    /// Takes each collider on its way a share of what is left, and notes where it passes.
    void Advance(int stepsLeft);
    const Pass* PassOf(const Collider* collider) const;
    static void Deliver(const Contact& contact, void (Component::*handler)(Collider&));

    std::vector<Contact> contacts_;
    std::vector<Candidate> candidates_;
    std::vector<Way> ways_;
    std::vector<Pass> passes_;
    std::vector<std::pair<Handle<Collider>, Vec2>> beforeDrag_;
    std::vector<std::pair<std::size_t, Contact>> met_;
};
