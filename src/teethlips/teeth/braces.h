#pragma once

#include "teethlips/hub/activity_bases.h"

namespace teethlips {

// A row of teeth is called with itself and the braces tool.

template <class T = GameObject>
struct IBottomBracesEnter {
    virtual ~IBottomBracesEnter() = default;
    virtual void OnBottomBracesToolEnter(T& thisObject, T& otherObject) = 0;
};

template <class T = GameObject>
struct IUpBracesEnter {
    virtual ~IUpBracesEnter() = default;
    virtual void OnUpBracesToolEnter(T& thisObject, T& otherObject) = 0;
};

class TeethBracesDrag : public BaseDrag {
public:
    TeethBracesDrag() : BaseDrag({.hint = "Teeth Braces"}) {}
    void OnTriggerEnter(Collider& other) override;
};

class TeethBottomBracesTrigger : public Component, public IBottomBracesEnter<> {
public:
    void OnBottomBracesToolEnter(GameObject& thisObject, GameObject& otherObject) override;
};

class TeethUpBracesTrigger : public Component, public IUpBracesEnter<> {
public:
    void OnUpBracesToolEnter(GameObject& thisObject, GameObject& otherObject) override;
};

/// A tap threads the wire.
class BracesWireSwipe : public Component {
public:
    /// The names of the two wires' objects.
    static constexpr const char* kUpperWire = "Braces Wire (1)";
    static constexpr const char* kBottomWire = "Braces Wire";

    void OnPress() override;
};

/// Slides the braces tool in and arms it, for either row.
void BringInBraces();

}  // namespace teethlips
