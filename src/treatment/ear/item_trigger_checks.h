#pragma once

#include "treatment/framework/fittings.h"

namespace treatment {

/// Runs the step that belongs to the tag of whatever touches its object. The tweezer and the pimple tool carry one on
/// their tips; the targets of the later tools are given one when their turn comes, and it leaves when that is over.
class ItemTriggerChecks : public Component {
public:
    /// On the tweezer's tip: what plays the clips of the two caps.
    Handle<Animator> animator;

    static constexpr const char* _firstEarRingCapString = "EarRingCap1";
    static constexpr const char* _secondEarRingCapString = "EarRingCap2";
    static constexpr const char* _tweezerEarRingString = "TweezerPusAnimation";

    void OnTriggerEnter(Collider& other) override;

    /// What the fourth checkpoint leads on to.
    static void LoadRepairGlueActivityTask();

private:
    /// The tool, when this stands on its tip.
    GameObject& Tool() const { return *gameObject().Parent(); }
    void Disarm() { Remove<BoxCollider, ItemTriggerChecks>(gameObject()); }

    // On the tweezer's tip.
    void EarCap(GameObject& cap);
    Routine EarCapTask1(GameObject& cap, Vec3 position, int counter);
    void PickUpCap(GameObject& cap, int number);
    Routine TrayTaskActivity(GameObject& tray);
    Routine EarPinActivity(GameObject& earring);
    Routine PusActivity(GameObject& pus);
    Routine WaitForPusAnimation();
    void AfterEarRings();

    // On the pimple tool's tip.
    Routine BlackHeadPusActivity(GameObject& frontLayer);
    Routine BlackHeadTray(GameObject& tray);
    void DisplayNextActivityAfterBlackHead();

    // On a target.
    void CottonStickActivity(GameObject& stick);
    Routine BlackHeadCottonStick(GameObject& stick);
    Routine ExtraPimpleActivity(GameObject& needle);
    Routine SprayTaskActivity(GameObject& spray);
    void RepairGlueActivity(GameObject& glue);

    /// The pimple tool counts blackheads. The tweezer counts its steps:
    ///   0, 1     loosen the two caps
    ///   2 to 5   take each cap, and carry it to the tray
    ///   6 to 13  the same with four earrings
    ///   14       the first pimple's pus, and the tray again
    int _counter = 0;
    /// Passes of the spray over this dust spot.
    int _counterforSpray = 0;
    /// Whether the bottle has been sent for.
    int count = 0;
};

/// The blackheads that get a cotton stick, in order.
inline constexpr int kSwabbedBlackHeads[] = {1, 4, 5};
void ArmForCottonStick(int blackHead);

/// Takes the tray off the screen, empties it and brings it back. `whileAway` runs when it has left.
void EmptyEarTray(Action<> whileAway);

}  // namespace treatment
