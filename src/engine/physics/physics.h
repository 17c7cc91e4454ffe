#pragma once

#include <vector>

#include "engine/physics/collider.h"

bool ShapesOverlap(const Collider::Shape& a, const Collider::Shape& b);

/// Lets bodies fall, finds the contacts of one step, and delivers them when all are known.
class Physics {
public:
    void Step();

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

    std::vector<Contact> FindContacts();
    static void Deliver(const Contact& contact, void (Component::*handler)(Collider&));

    std::vector<Contact> contacts_;
    std::vector<Candidate> candidates_;
};
