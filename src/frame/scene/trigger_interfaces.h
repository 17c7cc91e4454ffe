#pragma once

#include "engine/engine.h"

// Through these a dragged tool hands its contacts to what it touches: first the target's own object, then the tool.

template <class T = GameObject>
struct ITriggerEnter2D {
    virtual ~ITriggerEnter2D() = default;
    virtual void ITriggerEnter(T& thisGameObject, T& otherGameObject) = 0;
};

template <class T = GameObject>
struct ITriggerStay2D {
    virtual ~ITriggerStay2D() = default;
    virtual void ITriggerStay(T& thisGameObject, T& otherGameObject) = 0;
};

template <class T = GameObject>
struct ITriggerExit2D {
    virtual ~ITriggerExit2D() = default;
    virtual void ITriggerExit(T& thisGameObject, T& otherGameObject) = 0;
};
