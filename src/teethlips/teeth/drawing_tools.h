#pragma once

#include <string_view>

#include "engine/physics/collider.h"
#include "gameplay/drag_drop_2d.h"

// The glue, its sucker and the cleaner stick. Each draws a trail that uncovers or hides a layer, and is done when its
// complete check has touched every one of a set of points.

namespace teethlips {

class TeethDrawingDrag : public gameplay::DragDrop2D {
public:
    TeethDrawingDrag(std::string_view hintId, std::string_view soundId) : hint(hintId), heldSound(soundId) {}

    const std::string_view hint, heldSound;
    /// The corners of the rectangle in which it draws. They share the tool's parent.
    Handle<GameObject> Bl, Tr;

    void OnStart() override;
    void OnPress() override;
    void OnDrag() override { FollowAndDraw(); }
    void OnRelease() override;
};

class TeethGlueDrag : public TeethDrawingDrag {
public:
    TeethGlueDrag() : TeethDrawingDrag("Teeth Glue", "Glue Applying") {}
};

/// Its third child, the suction, shows while it is held.
class TeethGlueSuckerDrag : public TeethDrawingDrag {
public:
    TeethGlueSuckerDrag() : TeethDrawingDrag("Teeth Glue Sucker", "Cleaning With Water Machine") {}
    void OnPress() override;
    void OnRelease() override;
};

class TeethCleanerStickDrag : public TeethDrawingDrag {
public:
    TeethCleanerStickDrag() : TeethDrawingDrag("Teeth Cleaning", "Cleaning With Bud") {}
    void OnDrag() override;
    void OnRelease() override;
};

// The last point collected is called, with itself and the object of the complete check.

template <class T = GameObject>
struct IGlueEnter {
    virtual ~IGlueEnter() = default;
    virtual void OnGlueToolEnter(T& thisObject, T& otherObject) = 0;
};

template <class T = GameObject>
struct IGlueSuckerEnter {
    virtual ~IGlueSuckerEnter() = default;
    virtual void OnGlueSuckerToolEnter(T& thisObject, T& otherObject) = 0;
};

template <class T = GameObject>
struct ITeethCleanerEnter {
    virtual ~ITeethCleanerEnter() = default;
    virtual void OnTeethCleanerToolEnter(T& thisObject, T& otherObject) = 0;
};

class TeethGlueTrigger : public Component, public IGlueEnter<> {
public:
    void OnGlueToolEnter(GameObject& thisObject, GameObject& otherObject) override;
};

class TeethGlueSuckerTrigger : public Component, public IGlueSuckerEnter<> {
public:
    void OnGlueSuckerToolEnter(GameObject& thisObject, GameObject& otherObject) override;
};

class TeethCleaningTrigger : public Component, public ITeethCleanerEnter<> {
public:
    void OnTeethCleanerToolEnter(GameObject& thisObject, GameObject& otherObject) override;
};

/// On a collider that moves with the tool.
class PointCollector : public Component {
public:
    /// Has as many children as there are points to collect.
    Handle<GameObject> completeCheckGO;

protected:
    /// Uses the point up. Returns whether it was the last.
    bool Collect(Collider& point, Component& handler);

private:
    int triggeredObjs = 0;
};

/// Knows its step's points by their `Handler`.
template <class Handler, void (Handler::*OnLastPoint)(GameObject&, GameObject&)>
class CompleteCheckOf : public PointCollector {
public:
    void OnTriggerEnter(Collider& other) override {
        const Handle<Handler> handler = other.gameObject().Get<Handler>();
        if (handler && Collect(other, dynamic_cast<Component&>(*handler))) {
            (*handler.*OnLastPoint)(other.gameObject(), gameObject());
        }
    }
};

using TeethGlueCompleteCheck = CompleteCheckOf<IGlueEnter<>, &IGlueEnter<>::OnGlueToolEnter>;
using TeethGlueSuckerCompleteCheck = CompleteCheckOf<IGlueSuckerEnter<>, &IGlueSuckerEnter<>::OnGlueSuckerToolEnter>;
using TeethCleaningCompleteCheck =
    CompleteCheckOf<ITeethCleanerEnter<>, &ITeethCleanerEnter<>::OnTeethCleanerToolEnter>;

}  // namespace teethlips
