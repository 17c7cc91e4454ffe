#pragma once

#include "gameplay/decoration/categories.h"

namespace gameplay {

/// The controller of the decoration scene: shows the chosen set-up, routes its buttons, offers the holes to be pierced
/// and notices when all its tasks are done. The scene makes its UiManager first.
class GameManager : public Component {
public:
    static constexpr int kReward = 100;
    static inline Handle<GameManager> instance;

    /// The side holes, on which the nose machine parks by itself.
    Handle<Collider> leftNose, ringNose;
    /// The ear picture takes its x.
    Obj tempObj;
    FaceCategory faceCategory;
    EarCategory earCategory;
    LegCategory legCategorys;
    int selectedNoseRing = -1;
    /// The next nose hole: 0 centre, 1 left, 2 right, 3 none.
    int tempForNoseMachine = 0;
    /// 1 once the first ear hole has been offered.
    int tempForEarMachine = 0;

    void OnCreate() override;
    void OnEnable() override { faceCategory.tempForNoseButton = 0; }
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { Tween::KillAll(); }

    void StartingCheck(int setUp);
    /// Completes the face or the leg, once: reports it, and offers the reward and the camera.
    void TakeAfterScreenShot();

    void OnPressingEarPinButton();
    void OnPressingEarTatoButton();
    void OnPressingNecktatoButton();
    void OnPressingNoseButton();

    // An item's button is named with the item's index.
    void OnPressingEarRingButtons(Obj button);
    void OnPressingEarTatoosButtons(Obj button);
    void OnPressingNeckTatooButtons(Obj button) { earCategory.NeckTatoTask(button->NameAsIndex()); }
    void OnPressingNosePinButtons(Obj button);
    void OnPressingBindiButtons(Obj button) { faceCategory.BindiRingTask(button->NameAsIndex(), button); }
    void OnPressingPayalButton(Obj button) { legCategorys.LegPayalTask(button->NameAsIndex(), button); }
    void OnPressingLegTatooButton(Obj button) { legCategorys.LegTatoTask(button->NameAsIndex(), button); }
    void CloseAllEarRingColliders();

    /// These two bring the machine for the next hole.
    void OnPressingNoseMachineButton();
    void OnPressingEarRingMachineButton();
    void CloseAllMachineCollider();
    void CloseAllEarHolesColliders();
    bool IsEarHoleContain(int hole) const;
    /// A machine has left its hole: on to the next, or else to the jewellery.
    void NoseHolePierced();
    void EarHolePierced();

private:
    void EndEarPiercing();

    int _counter = 0;
};

}  // namespace gameplay
