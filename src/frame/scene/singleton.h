#pragma once

#include "engine/engine.h"

/// The base of a T of which a scene has one. A second destroys its whole object.
template <class T, class Base = Component>
class Singleton : public Base {
public:
    static inline Handle<T> Instance;

    void OnCreate() override { ClaimInstance(Instance, static_cast<T&>(*this), this->gameObject()); }
};
