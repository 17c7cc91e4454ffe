#pragma once

#include <optional>

#include "frame/scene/trigger_interfaces.h"
#include "treatment/framework/fittings.h"

namespace treatment {

/// The ear bud: it keeps the place where it was gripped, and stays within a rectangle of its parent's space.
class EarBoundDrag : public Component {
public:
    std::string activityName;
    bool isDraging = false;
    BoundedDragToolsData bounds;

    void OnCreate() override { startPosition = gameObject().LocalPosition(); }
    void OnPress() override;
    void OnDrag() override;
    void OnRelease() override;

private:
    /// The finger, in the space in which the bud moves and its bounds are set.
    Vec3 PointerInParent() const;

    Vec3 startPosition, _offset;
};

/// A place in the ear canal, whose target follows the ear bud's tip for as long as that touches it.
class PimpleIK : public Component, public ITriggerEnter2D<>, public ITriggerStay2D<>, public ITriggerExit2D<> {
public:
    Thing targetTransform;

    void OnStart() override { startPosition = targetTransform->LocalPosition(); }
    void ITriggerEnter(GameObject& toucher, GameObject& bone) override;
    void ITriggerStay(GameObject& toucher, GameObject& bone) override;
    void ITriggerExit(GameObject& toucher, GameObject& bone) override;

private:
    Vec3 startPosition;
};

/// Stands on the ear bud's tip, and counts the rubbing. Each step of contact counts a second later, even if the bud
/// has moved off by then.
class EarBudTriggerChecks : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine Complete();

    int _counter = 0;
    bool _completed = false;
};

struct EarBudActivityComplete {
    /// Takes off a box, the body and the component of the category. The object stays as it is.
    static void DestroyEarBudCleanerScriptOrCollider(Thing earBudCleaner,
                                                     std::optional<ToolScriptCategory> toolScriptCategory = {});
    static void DestroyAllEarBudBonesColliderAndScript(const std::vector<Thing>& earBudBonesCollider);
};

}  // namespace treatment
