// One hole's cycle: the controller offers it, the machine parks on it, a tap fires the machine, and the machine leaves.

#include "gameplay/decoration/drag.h"
#include "gameplay/game_manager.h"
#include "gameplay/ui_manager.h"

namespace gameplay {
namespace {

constexpr int kNoseHoles = 3, kEarHoles = 5;

// The children of a hole.
constexpr int kMark = 0;
// Pose and hint sit at different places for nose and ear: child 2 is a nose hole's hint but an ear
// hole's pose, which is why `CloseHoles` is told the hint's place.
constexpr int kNosePose = 1, kNoseHint = 2;
constexpr int kEarFlush = 1, kEarPose = 2, kEarHint = 3;

void CloseHoles(const std::vector<Obj>& holes, int hint) {
    for (const Obj& hole : holes) {
        EnableBox(hole, false);
        Hide(hole->Child(hint));
    }
}

void FadeMarkIn(Obj hole, float seconds) {
    Show(hole->Child(kMark));
    Tween::Fade(RendererOf(hole->Child(kMark)), 0.5f, seconds);
}

}  // namespace

void GameManager::CloseAllMachineCollider() { CloseHoles(UiManager::instance->NoseHolesCollides, kNoseHint); }

void GameManager::CloseAllEarHolesColliders() { CloseHoles(earCategory.EarHolesColliders, kEarHint); }

bool GameManager::IsEarHoleContain(int hole) const { return std::ranges::count(earCategory.earHoleDone, hole) > 0; }

// Opens the nose holes in a fixed order, one per call. For the first it enables the box, and the
// machine has to be dragged there; for the second and third it raises an event that parks the
// machine at once. With the counter at 3 no further hole is opened.
void GameManager::OnPressingNoseMachineButton() {
    UiManager& ui = *UiManager::instance;
    // The machine must be shown before the events are raised, as its trigger child listens only
    // while enabled.
    Show(faceCategory.NoseMachine);
    ui.OffAllButtonsFaceCategory(false);
    SetInteractable(ui.machineButton, false);
    CloseAllMachineCollider();
    if (tempForNoseMachine == 0) EnableBox(ui.NoseHolesCollides.at(0), true);
    if (tempForNoseMachine == 1) MachineCollisionDetection::LeftNose(*leftNose);
    if (tempForNoseMachine == 2) MachineCollisionDetection::RightNose(*ringNose);
    tempForNoseMachine = std::min(tempForNoseMachine + 1, kNoseHoles);
}

void GameManager::NoseHolePierced() {
    UiManager& ui = *UiManager::instance;
    SetInteractable(ui.machineButton, true);
    // `ParkOn` has already counted this hole: totals of 1 and 2 lead on to the next, and 3 ends
    // the piercing.
    if (ui.totalNoseHoles != kNoseHoles) return OnPressingNoseMachineButton();
    Hide(ui.machineButton);
    ui.OffAllButtonsFaceCategory(true);
}

void GameManager::OnPressingEarRingMachineButton() {
    UiManager& ui = *UiManager::instance;
    SetInteractable(ui.EarMachineButton, false);
    std::vector<int> free;
    for (int hole = 0; hole < std::ssize(earCategory.EarHolesColliders); ++hole) {
        if (!IsEarHoleContain(hole)) free.push_back(hole);
    }
    if (free.empty()) return EndEarPiercing();
    // Hole 0 comes first, and later ones are taken from those not yet listed: with {0, 3} listed
    // out of five, the choice is among 1, 2 and 4.
    const int hole = std::exchange(tempForEarMachine, 1) == 0 ? 0 : AnyOf(free);

    AudioManager::Click();
    // Listed when offered, not when pierced, so `EarHolePierced` finds the current hole already in
    // the count.
    earCategory.earHoleDone.push_back(hole);
    Show(ui.EarMachine);
    CloseAllEarHolesColliders();
    ui.OffALlButtonsEarCategory(false);
    EnableBox(earCategory.EarHolesColliders[hole], true);
    Show(earCategory.EarHolesColliders[hole]->Child(kEarHint));
    earCategory.SwitchOffTattooFills();
}

void GameManager::EarHolePierced() {
    SetInteractable(UiManager::instance->EarMachineButton, true);
    if (std::ssize(earCategory.earHoleDone) != kEarHoles) return OnPressingEarRingMachineButton();
    EndEarPiercing();
}

void GameManager::EndEarPiercing() {
    Hide(UiManager::instance->EarMachineButton);
    UiManager::instance->OffALlButtonsEarCategory(true);
}

void MachineCollisionDetection::OnEnable() {
    LeftNose.Add(*this, [this](Collider& hole) { Left(hole); });
    RightNose.Add(*this, [this](Collider& hole) { Right(hole); });
}

void MachineCollisionDetection::OnDisable() {
    LeftNose.Remove(*this);
    RightNose.Remove(*this);
}

void MachineCollisionDetection::OnTriggerEnter(Collider& other) {
    if (other.gameObject().tag != "Nose" || gameObject().name != "GameObject") return;
    // The first hole is the one reached by touch; its box goes off so that the contact cannot park
    // and count twice.
    EnableBox(UiManager::instance->NoseHolesCollides.at(0), false);
    ParkOn(other.gameObject(), {0.47, -0.69});
}

void MachineCollisionDetection::ParkOn(GameObject& hole, Vec3 indicatorPoint) {
    const Obj machine = gameObject().Parent();
    // The pose's local values are copied unconverted, so they must be given in the space of the
    // machine's parent.
    machine->SetLocalEuler(hole.Child(kNosePose).LocalEuler()).SetLocalPosition(hole.Child(kNosePose).LocalPosition());
    Hide(hole.Child(kNoseHint));
    machine->Get<Drag>()->Park(hole, indicatorPoint);
    UiManager::instance->OffAllButtonsFaceCategory(false);
    ++UiManager::instance->totalNoseHoles;
}

void Drag::Park(Obj hole, Vec3 indicatorPoint) {
    machineCheck = isDragging = true;
    collisionObject = hole;
    ShowHint(false);
    GameObject& indicator = TapIndicator().SetActive(true);
    Tween::LocalMove(indicator, indicatorPoint, 0.25f).OnComplete([&indicator] {
        AnimatorOf(indicator).Play("Machine Indication");
    });
}

// Unlike the nose machine, this one glides to its hole. The turn is not awaited and runs alongside
// the move, each for half a second. Meanwhile `busy_` keeps a tap from firing and a release from
// sending the machine home.
Routine Drag::ParkEarMachine(Obj hole) {
    ShowHint(false);
    isDragging = busy_ = true;
    Tween::LocalRotate(gameObject(), hole->Child(kEarPose).LocalEuler(), 0.5f);
    co_await Tween::LocalMove(gameObject(), hole->Child(kEarPose).LocalPosition(), 0.5f);

    busy_ = false;
    HideAll({hole->Child(kEarHint), UiManager::instance->EarMachineButton});
    Park(hole, {0.37, -0.05});
}

Routine Drag::Fire() {
    // Stays set until the machine is next shown, so that a second tap cannot fire it again.
    busy_ = true;
    EnableBox(gameObject(), false);
    Tween::Kill(TapIndicator());
    co_await Tween::MoveX(TapIndicator(), 5.5f, 0.25f);

    Hide(TapIndicator());
    AudioManager::Play("Gun Sound");
    if (Is("Nose Machine")) {
        PierceNose(collisionObject);
    } else {
        PierceEar(collisionObject);
    }
}

Routine Drag::PierceNose(Obj hole) {
    AnimatorOf(gameObject()).Play("NoseMachineAnimation");
    FadeMarkIn(hole, 1.5f);
    co_await Seconds(0.75f);

    Tween::MoveX(gameObject(), 7.88f, 0.5f).OnComplete([this] {
        // `NoseHolePierced` comes last because it may park the machine on the next hole at once,
        // and a later reset would undo that pose.
        LeaveHole();
        gameObject().Child(4).SetLocalPosition(MachineCollisionDetection::startPosition);
        gameObject().SetEuler({});
        GameManager::instance->NoseHolePierced();
    });
}

Routine Drag::PierceEar(Obj hole) {
    AnimatorOf(gameObject()).Play("EarMachineAnimation");
    Show(hole->Child(kEarFlush));
    FadeMarkIn(hole, 3);
    // The machine is gone after 1 + 1 seconds, while the mark goes on fading in until 3.
    co_await Seconds(1);

    Tween::MoveX(gameObject(), 6.06f, 1).OnComplete([this, hole] {
        Tween::LocalRotate(gameObject(), {}, 0.5f);
        LeaveHole();
        Hide(hole->Child(kEarFlush));
        GameManager::instance->EarHolePierced();
    });
}

void Drag::LeaveHole() {
    Hide(gameObject());
    ShowHint(false);
    gameObject().SetPosition(startPosition);
    // `Fire` switched the box off; without this the machine could touch no further hole.
    EnableBox(gameObject(), true);
    machineCheck = isDragging = false;
}

}  // namespace gameplay
