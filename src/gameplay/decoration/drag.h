#pragma once

#include "gameplay/scene_access.h"

namespace gameplay {

/// Everything in this scene that is simply dragged: jewellery, the leg tattoo, the machines and the shampoo. Its
/// object's name says which it is, and the tag of what it touches says what it has reached. Child 0 is its hint.
class Drag : public Component {
public:
    /// Despite the name: while set, nothing follows the pointer.
    static inline bool isDragging = false;
    /// A machine is parked on its target.
    static inline bool machineCheck = false;
    /// The hole on which a piercing machine is parked.
    static inline Obj collisionObject;
    static inline const Resets resets{isDragging, machineCheck};
    static void ClearSharedState();

    /// Where it rests, in the world.
    Vec3 startPosition;
    int countForLegPimple = 0, coutForLegShampoo = 0;

    void OnEnable() override;
    void OnStart() override;
    void OnPress() override;
    void OnDrag() override;
    void OnRelease() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    /// Glides onto `worn` and takes its size; then goes home hidden, celebrates and runs `done`.
    Routine SnapTo(Obj worn, Action<> done);
    /// Leaves a piercing machine on a hole, with its tap indicator gliding to a local point.
    void Park(Obj hole, Vec3 indicatorPoint);
    bool IsHeld() const { return held_; }

private:
    bool Is(std::string_view name) const { return gameObject().name == name; }
    void ShowHint(bool shown) { gameObject().Child(0).SetActive(shown); }
    Routine SettleAfterSlide();

    void WearBindi(Obj worn);
    void WearEarring();
    void WearAnklet(Obj worn);
    Routine TreatPimple(Obj pimple);
    void ShampooDrop(Obj drop);

    GameObject& TapIndicator() const { return gameObject().Child(Is("Nose Machine") ? 3 : 2); }
    Routine ParkEarMachine(Obj hole);
    Routine Fire();
    Routine PierceNose(Obj hole);
    Routine PierceEar(Obj hole);
    void LeaveHole();

    Vec3 restScale_{1, 1, 1};
    bool held_ = false;
    /// On its way somewhere by itself, and deaf to fingers and contacts meanwhile.
    bool busy_ = false;
};

/// Parks the nose machine, of which it is the trigger child.
class MachineCollisionDetection : public Component {
public:
    /// Its own local position.
    static inline Vec3 startPosition;
    static inline Event<Collider&> LeftNose, RightNose;

    void OnStart() override { startPosition = gameObject().LocalPosition(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    void Left(Collider& hole) { ParkOn(hole.gameObject(), {0.76, -0.63}); }
    void Right(Collider& hole) { ParkOn(hole.gameObject(), {1.07, -0.5}); }

private:
    void ParkOn(GameObject& hole, Vec3 indicatorPoint);
};

}  // namespace gameplay
