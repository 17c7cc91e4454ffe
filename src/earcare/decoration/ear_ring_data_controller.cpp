/*
 * Puts earrings on the ear spot by spot and pays for each portion the first time it is full. A
 * design goes to the spot at the open portion's `counter`, which then moves on and wraps round;
 * the first wrap marks the portion complete, pays its coins and tells `EarRingController`. The
 * portion picks the row and the counter the entry in the spots, markers and parents alike, so
 * these three tables must line up.
 */
#include "earcare/decoration/ear_ring_data_controller.h"

#include <algorithm>

#include "earcare/decoration/ear_ring_controller.h"
#include "earcare/decoration/framing.h"
#include "frame/economy/coins.h"

namespace TrelvicNew {
namespace {

// Paid once for each portion, 80 in all.
constexpr std::array<int, kEarRingPortions> kPortionCoins{30, 20, 20, 10};
constexpr float kCameraSize = 15.41f;
constexpr int kMarkerOrder = 10;

}  // namespace

void EarRingDataController::OnCreate() {
    if (!Instance) Instance = *this;
}

Routine EarRingDataController::StartActivity() {
    InitializeIndication();
    co_await Seconds(1);
    // The open portion is looked up after the wait, so the camera goes to whichever is open by
    // then.
    SettingCamera();
}

void EarRingDataController::SetEarRingPortionEnum(int portion) {
    earRingPortion = static_cast<EarRingPortion>(portion);
    SettingCamera();
    PlayIndication();
}

void EarRingDataController::InitializeIndication() {
    for (std::size_t portion = 0; portion < earRingIndication.size(); ++portion) {
        const auto& markers = earRingIndication[portion].earRings;
        const auto& spots = earRingPortionData.earItemsList.at(portion).earRings;
        for (std::size_t spot = 0; spot < markers.size(); ++spot) {
            markers[spot]->SetLocalPosition(spots.at(spot).localPosition);
            // The marker's sprite sits on its first child, so each marker must have one.
            markers[spot]->Child(0).Get<SpriteRenderer>()->sortingOrder = kMarkerOrder;
        }
    }
}

void EarRingDataController::PlayIndication() {
    CloseAllIndication();
    // Markers of filled spots come back too when a portion is opened again; each goes when a
    // design is next put on its spot.
    for (const auto& marker : earRingIndication.at(Open()).earRings) marker->SetActive(true);
}

void EarRingDataController::CloseAllIndication() {
    for (const auto& portion : earRingIndication) {
        for (const auto& marker : portion.earRings) marker->SetActive(false);
    }
}

void EarRingDataController::SettingCamera() {
    FrameCamera(earRingCameraPositionData.earItemsList.at(Open()).earRings.at(0), 0.5f, kCameraSize, 1);
}

void EarRingDataController::ResetCamera() {
    FrameCamera(earRingCameraPositionData.defaultCameraPosition, 1, kCameraSize, 1);
}

void EarRingDataController::SpawnPortionEarRing(const Sprite& design) {
    EarRingSpawner(design, _portions.at(Open()).counter);
}

void EarRingDataController::EarRingSpawner(const Sprite& design, int counter) {
    GameObject& parent = *earRingParent.at(Open()).earRings.at(counter);
    EarRingIndication(counter);
    // Must come before the spawning, which adds to this same parent, or the new earring would be
    // destroyed with the old one.
    ClearSpawnParent(parent);
    SpawnAndSettingData(design, earRingPortionData.earItemsList.at(Open()).earRings.at(counter), parent);
    SettingCounter(counter);
}

void EarRingDataController::EarRingIndication(int counter) {
    earRingIndication.at(Open()).earRings.at(counter)->SetActive(false);
}

void EarRingDataController::ClearSpawnParent(GameObject& parent) {
    for (GameObject* earring : parent.Children()) Destroy(earring);
}

void EarRingDataController::SpawnAndSettingData(const Sprite& design, const EarRingSpot& spot, GameObject& parent) {
    GameObject& earring = parent.AddChild("Earring", spot.localPosition).SetLocalAngle(spot.angle);
    earring.Add<SpriteRenderer>(design, spot.sortingOrder);
    Tween::Scale(earring.SetLocalScale(0), spot.localScale, 0).SetEase(Ease::OutBack);
}

void EarRingDataController::SettingCounter(int counter) {
    const int spots = static_cast<int>(earRingParent.at(Open()).earRings.size());
    // With three spots the counter goes to 1, 2 and 0, so the third design completes the portion;
    // with a single spot the first one does. A portion without spots never gets as far as this
    // division, because the lookup in `EarRingSpawner` throws.
    SettingExactCounterOrTick((counter + 1) % spots);
    CheckAndEnableNextButton();
}

void EarRingDataController::SettingExactCounterOrTick(int counter) {
    Progress& portion = _portions.at(Open());
    portion.counter = counter;
    // After the first full round, further designs replace the earrings from spot 0 on, and nothing
    // more is paid.
    if (counter != 0 || portion.complete) return;

    portion.complete = true;
    CoinManager::CurrentCoins += kPortionCoins[Open()];
    // The coins do not depend on the panel; only the tick needs it to exist.
    if (EarRingController::Instance) EarRingController::Instance->EnableTickOfTopSelection(Open());
}

void EarRingDataController::CheckAndEnableNextButton() {
    if (EarRingController::Instance && std::ranges::all_of(_portions, &Progress::complete)) {
        EarRingController::Instance->EnableNextButton();
    }
}

}  // namespace TrelvicNew
