/*
 * Carries a dragged object from press to contact and on to what the contact sets off. A press
 * takes hold, drags follow the pointer and a release lets go, gated by two flags that all
 * instances share and by each object's own `held_` and `busy_`. A contact is sorted by object name
 * and tag; for worn props and pimples it starts a routine that sets `busy_` and moves the object
 * by itself. Results go out as a raised task flag or a call to the leg manager. The piercing
 * machines pass through the same handlers, but park and fire in `piercing.cpp`.
 */
#include "gameplay/decoration/drag.h"

#include "gameplay/game_manager.h"
#include "gameplay/leg/leg_cleaning_manager.h"
#include "gameplay/ui_manager.h"

namespace gameplay {
namespace {

constexpr std::string_view kLegTattoo = "Leg Tatoo", kPimpleMachine = "Pipple Machine", kShampoo = "Shampoo Object";
constexpr int kPimples = 3, kShampooDrops = 12;

// Holds x between -1.18 and -0.08 and y between -2.02 and 4. Too far right, x drops to -0.11 and
// not to the edge: 0.5 gives -0.11, while -0.1 stays as it is and -2 gives -1.18.
Vec3 KeptOnLeg(Vec3 place) {
    if (place.x >= -0.08f) place.x = -0.11f;
    return {std::max(place.x, -1.18f), std::clamp(place.y, -2.02f, 4.0f), place.z};
}

}  // namespace

// Static members outlive the scene's objects, so a set flag or a reference to an old hole would
// carry over; `GameManager::OnCreate` calls this for that reason.
void Drag::ClearSharedState() {
    isDragging = machineCheck = false;
    collisionObject = nullptr;
}

void Drag::OnStart() {
    startPosition = gameObject().Position();
    restScale_ = gameObject().LocalScale();
}

void Drag::OnEnable() {
    held_ = busy_ = false;
    if (Is(kPimpleMachine) || Is(kShampoo)) {
        SettleAfterSlide();
    } else if (!Is(kLegTattoo)) {
        ShowHint(true);
        isDragging = false;
    }
}

Routine Drag::SettleAfterSlide() {
    // Caught in flight, it would take a place off the screen for its home.
    busy_ = true;
    // Gives a slide time to get under way; with no tween running yet, the loop below would end at
    // once.
    co_await Seconds(0.3f);
    while (Tween::IsTweening(gameObject())) co_await NextFrame();
    busy_ = false;
    ShowHint(true);
    startPosition = gameObject().Position();
}

void Drag::OnPress() {
    if (LoadingCheck::isLoadingOpem) return;
    const bool parked = isDragging && machineCheck;
    if (parked && Is(kPimpleMachine)) Log::Debug("Do Nothing Now");
    if (busy_ || (parked && Is(kLegTattoo))) return;
    // A parked piercing machine takes the press as its tap. `held_` is not set here, so the press
    // does not begin a new drag.
    if (parked && (Is("Nose Machine") || Is("Ear Machine"))) {
        Fire();
        return;
    }
    // The pimple machine stays where it is let go, so the place it returns to after a pimple is
    // renewed with each press.
    if (Is(kPimpleMachine) || Is(kShampoo)) startPosition = gameObject().Position();
    if (Is(kShampoo)) {
        AudioManager::Play("Lotion");
        Animate(gameObject(), "Shampoo Bottle Animation");
    }
    if (!Is(kLegTattoo)) ShowHint(false);
    isDragging = false;
    held_ = true;
}

void Drag::OnDrag() {
    if (LoadingCheck::isLoadingOpem || isDragging || busy_ || !held_) return;
    const Vec3 place(Input::PointerInWorld(), gameObject().Position().z);
    gameObject().SetPosition(Is(kLegTattoo) ? KeptOnLeg(place) : place);
}

void Drag::OnRelease() {
    // Cleared even while the loading screen is up, so that no hold outlives its release.
    const bool wasHeld = std::exchange(held_, false);
    if (LoadingCheck::isLoadingOpem) return;
    isDragging = true;
    // A machine that parked during the hold, or is still gliding to its target, is not sent home.
    if (!wasHeld || busy_ || machineCheck || Is(kLegTattoo)) return;
    // Whoever lets go half way needs showing again.
    ShowHint(true);
    if (Is(kPimpleMachine)) return;
    if (Is(kShampoo)) {
        AudioManager::Stop("Lotion");
        AnimatorOf(gameObject()).SetEnabled(false);
    }
    gameObject().SetPosition(startPosition);
}

void Drag::OnTriggerEnter(Collider& other) {
    if (busy_) return;
    GameObject& target = other.gameObject();
    const std::string& tag = target.tag;
    GameManager& game = *GameManager::instance;
    if (Is("Nose Pin Drag Button")) {
        if (tag == "Nose Pin") game.faceCategory.CenterNoseRing(game.selectedNoseRing, gameObject());
        if (tag == "Left Nose Pin") game.faceCategory.LeftNoseRing(game.selectedNoseRing, gameObject());
        if (tag == "Right Nose Pin") game.faceCategory.RightNoseRing(game.selectedNoseRing, gameObject());
    }
    if (tag == "Bindi" && Is("Bindi Button")) WearBindi(target);
    if (tag == "Ear Pin" && Is("Ear Pin Drag Button")) WearEarring();
    if (tag == "Payal" && Is("Payal Drag Button")) WearAnklet(target);
    if (tag == "Ear" && Is("Ear Machine") && !machineCheck) ParkEarMachine(target);
    if (tag == "Pimple" && Is(kPimpleMachine)) TreatPimple(target);
    if (tag == "Water Drop" && Is(kShampoo)) ShampooDrop(target);
}

void Drag::OnTriggerStay(Collider& other) {
    // A pimple that the machine met while at work on another gets its turn now.
    if (Is(kPimpleMachine) && held_) OnTriggerEnter(other);
}

Routine Drag::SnapTo(Obj worn, Action<> done) {
    isDragging = busy_ = true;
    ShowHint(false);
    co_await Tween::Move(gameObject(), worn->Position(), 0.5f);
    co_await Tween::Scale(gameObject(), worn->LocalScale(), 0.5f);

    // Put back before hiding, so that the prop is at home for its next showing. `busy_` stays set
    // until `OnEnable` clears it then.
    gameObject().SetPosition(startPosition).SetLocalScale(restScale_);
    UiManager::instance->PlayLevelCompleteParticleSystem();
    RendererOf(worn).color = Color::White();
    done();
    Hide(gameObject());
}

void Drag::WearBindi(Obj worn) {
    SnapTo(worn, [] {
        UiManager& ui = *UiManager::instance;
        ui.FaceTask[0] = true;
        AudioManager::Play("Nose RIng Achievement");
        GameManager::instance->faceCategory.ZoomOut(0.25f);
        ui.OffAllButtonsFaceCategory(true);
        SetInteractable(ui.machineButton, true);
        ui.HoldBackNosePins();
    });
}

void Drag::WearEarring() {
    const EarCategory& ear = GameManager::instance->earCategory;
    // `OnPressingEarRingButtons` has already moved `index` past this pick, hence the -1: with
    // holes {0, 3} the second pick leaves 2, and place 1 gives hole 3.
    const int hole = ear.earHoleDone.at(ear.index - 1);
    SnapTo(ear.EarRingsImages.at(hole)->gameObject(), [target = ear.EarRingsColliders.at(hole)] {
        AudioManager::Play("Ear RIng Achievement");
        UiManager::instance->OffALlButtonsEarCategory(true);
        Hide(target->Child(0));
        UiManager::instance->EarTask[0] = true;
    });
}

void Drag::WearAnklet(Obj worn) {
    SnapTo(worn, [] {
        UiManager& ui = *UiManager::instance;
        AudioManager::Play("Leg Payal Achievement");
        ui.OffAllButtonsLegCategory(true);
        ui.LegTask[0] = true;
        Tween::Kill(ui.LegCategoryButtons.at(1));
    });
}

Routine Drag::TreatPimple(Obj pimple) {
    LegCleaningManager& leg = *LegCleaningManager::instance;
    // The box goes off first, so that one pimple cannot be counted twice.
    EnableBox(pimple, false);
    AudioManager::Play("Pimple");
    ++countForLegPimple;
    machineCheck = isDragging = busy_ = true;
    ShowHint(false);

    SpriteRenderer& spot = RendererOf(pimple);
    Tween::Fade(spot, 1, 0.5f).OnComplete([&spot, &leg] {
        spot.sprite = leg.pimpleChangeImage;
        Tween::Fade(spot, 0, 0.5f);
    });
    gameObject().SetPosition(pimple->Child(1).Position()).SetLocalEuler(pimple->Child(1).LocalEuler());
    RendererOf(leg.pimpleMachine).flipX = false;
    const Tween buzz = Tween::PunchRotation(gameObject(), {0, 0, 5}, 1, 10, 0.5f).SetLoops(2);
    co_await buzz;

    Hide(pimple);
    machineCheck = isDragging = busy_ = false;
    gameObject().SetPosition(startPosition).SetLocalAngle(-24.317f);
    RendererOf(leg.pimpleMachine).flipX = true;
    // The finger may still be down from before the buzz; the machine then follows it again and
    // needs no hint.
    ShowHint(!held_);
    AudioManager::Stop("Pimple");
    if (countForLegPimple < kPimples) co_return;
    countForLegPimple = 0;
    leg.PimplesTreated();
}

void Drag::ShampooDrop(Obj drop) {
    if (!drop->Get<BoxCollider>()->IsEnabled()) return;
    EnableBox(drop, false);
    Tween::Fade(RendererOf(drop), 1, 0.25f);
    // Drops 1 to 11 return here; the twelfth resets the count and ends the step.
    if (++coutForLegShampoo < kShampooDrops) return;
    coutForLegShampoo = 0;
    LegCleaningManager::instance->ShampooSpread();
}

}  // namespace gameplay
