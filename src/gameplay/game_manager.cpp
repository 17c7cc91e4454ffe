/*
 * Runs the scene's flow. At the start it opens the panel of the current set-up and sees to the
 * photo of the state before; then it polls the UI's task flags each frame and offers the ending
 * once they are all set. In between, button presses open selection panels or hand the picked style
 * to the category structs, whose props are then dragged.
 */
#include "gameplay/game_manager.h"

#include "gameplay/decoration/drag.h"
#include "gameplay/ui_manager.h"
#include "services/analytics/firebase_event_controller.h"

namespace gameplay {
namespace {

// The highest earring index taken: styles up to 16 pass, and 17 is ignored.
constexpr int kLastEarring = 16;

bool AllDone(const auto& flags) { return std::ranges::all_of(flags, std::identity()); }

}  // namespace

void GameManager::OnCreate() {
    // The first instance keeps the place; a second one leaves the music and the shared drag state
    // alone.
    if (instance) return;
    instance = this;
    AudioManager::PlayMusic(UiManager::instance->gamePlayBg);
    Drag::ClearSharedState();
}

void GameManager::OnStart() { StartingCheck(CurrentSetUp()); }

void GameManager::StartingCheck(int setUp) {
    if (setUp == kLeg) {
        Log::Debug("Leg Level");
        FirebaseEventController::LevelStarted(LevelData::ShownNumber());
        Show(legCategorys.LegCategoryPanel);
        Show(legCategorys.LegImage);
    } else if (setUp == kFace) {
        Log::Debug("Face Level");
        Show(faceCategory.FaceCategoryPanel);
        Show(faceCategory.FaceImage);
    } else if (setUp == kEar) {
        Log::Debug("Ear Level");
        const Obj picture = earCategory.EarSideIamge;
        picture->SetPosition({tempObj->Position().x, picture->Position().y});
        Show(earCategory.EarCategoryPanel);
        Show(picture);
    }
    // The face comes from its nose treatment, which took the photo of how it was before any of it.
    ScreenShotManagerNew& photos = *ScreenShotManagerNew::instance;
    // Called ahead of the test so that it runs for every set-up; only for the face can its answer
    // spare a new photo.
    const bool carried = photos.TakeCarriedBefore();
    if (setUp != kFace || !carried) photos.TakeScreeShotBefore();
}

void GameManager::OnUpdate() {
    const UiManager& ui = *UiManager::instance;
    const int setUp = CurrentSetUp();
    if ((setUp == kLeg && AllDone(ui.LegTask)) || (setUp == kFace && AllDone(ui.FaceTask))) TakeAfterScreenShot();
    if (setUp == kEar && AllDone(ui.EarTask)) Show(ui.taskCompleteNextButtonForEarCategory);
}

void GameManager::TakeAfterScreenShot() {
    // `OnUpdate` comes here every frame once the tasks are done, so the exchange lets only the
    // first call through; otherwise the events and the coin offer would be repeated.
    if (std::exchange(_counter, 1) != 0) return;
    const bool leg = CurrentSetUp() == kLeg;
    if (leg) Log::Debug("Leg Level");
    if (leg || CurrentSetUp() == kFace) {
        const int activity = leg ? StaticScript::LegActivityCounter : StaticScript::NoseActivityCounter;
        FirebaseEventController::ActivityCompleted(LevelData::ShownNumber(), activity);
        FirebaseEventController::LevelCompleted(LevelData::ShownNumber());
    }
    UiManager& ui = *UiManager::instance;
    ui.OfferCoins(kReward);
    Show(ui.cameraButton);
    HideAll(ui.LegCategoryButtons);
    HideAll(ui.faceCategoryButtons);
}

void GameManager::OnPressingEarPinButton() {
    UiManager::instance->OffALlButtonsEarCategory(false);
    AudioManager::Click();
    UiManager::instance->OpenEarRingSelectionPanel();
}

void GameManager::OnPressingEarTatoButton() {
    AudioManager::Click();
    UiManager::instance->OpenEarTatoSelectionPanel();
}

void GameManager::OnPressingNecktatoButton() {
    AudioManager::Click();
    UiManager::instance->OpenNeckTatoSelectionPanel();
}

void GameManager::OnPressingNoseButton() {
    AudioManager::Click();
    UiManager::instance->OpenNoseRingSelectionPanel();
}

void GameManager::OnPressingEarRingButtons(Obj button) {
    const int style = button->NameAsIndex();
    if (style > kLastEarring) return;
    EarCategory& ear = earCategory;
    // Once every listed hole has had its earring, a new round begins at the first. For holes {0,
    // 3} the picks go to 0, 3 and then 0 again. With no holes both sizes are 0, and the index
    // check below ends the call.
    if (ear.earRingDone.size() == ear.earHoleDone.size()) {
        ear.index = 0;
        ear.earRingDone.clear();
    }
    CloseAllEarRingColliders();
    if (ear.index >= std::ssize(ear.earHoleDone)) return;
    const int hole = ear.earHoleDone[ear.index];
    if (hole >= std::ssize(ear.EarRingsColliders)) return;

    ear.earRingDone.push_back(hole);
    EnableBox(ear.EarRingsColliders[hole], true);
    Show(ear.EarRingsColliders[hole]->Child(0));
    // The task gets the old index; `Drag::WearEarring` relies on it being one further by the time
    // the prop arrives.
    ear.EarRingTask(style, ear.index++);
}

void GameManager::CloseAllEarRingColliders() {
    for (const Obj& target : earCategory.EarRingsColliders) {
        EnableBox(target, false);
        Hide(target->Child(0));
    }
}

void GameManager::OnPressingEarTatoosButtons(Obj button) {
    const int design = button->NameAsIndex();
    Show(earCategory.EarSideIamge->Child(0).Child(1));
    earCategory.EarTatoTask(design);
    Tween::Move(Camera::Main()->gameObject(), {-0.34, 0.33, -10}, 0.5f);
    Tween::CameraSize(Camera::Main(), 3.45f, 0.5f);
}

void GameManager::OnPressingNosePinButtons(Obj button) {
    // Kept because `Drag::OnTriggerEnter` needs the style later, when the prop reaches the nose.
    selectedNoseRing = button->NameAsIndex();
    faceCategory.NoseRingTask(selectedNoseRing, button);
}

}  // namespace gameplay
