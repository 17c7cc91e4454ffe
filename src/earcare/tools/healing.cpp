/*
 * Runs the glue tube and the pyodine dabber, which treat one spot at a time. Each controller opens
 * its targets, and a touch leads to a coroutine that works on the spot, fades it out, gives
 * dragging back and counts it. The activity ends when the count passes a total that is one less
 * than the number of spots. The pyodine tool also plays an opening scene with its bottle before it
 * becomes ready.
 */
#include "earcare/tools/healing.h"

namespace TrelvicNew {

void TubeController::OpenTargets() {
    for (const auto& hint : TubeData::Instance->indications) hint->SetActive(true);
    for (const auto& glue : TubeData::Instance->tubeLayer) SetTouchable(*glue->gameObject().Parent(), true);
}

Routine TubeTrigger::FaceWormsCheck(GameObject& other) {
    // The parents are named from 1 but the lists start at 0, so the parent named 1 picks entry 0
    // in the positions, glue, hints and back layers alike.
    const int index = other.Parent()->NameAsIndex() - 1;
    const auto& positions = Positions<TubePositionData>();
    const auto& markers = positions.toolAnimationPositionData.at(index);
    const auto glue = TubeData::Instance->tubeLayer.at(index);
    MoveCamera(markers.cameraPosition, markers.cameraSize);
    co_await Seconds(kBeat);

    TubeData::Instance->indications.at(index)->SetActive(false);
    MoveAndTurn(ToolObject(), markers.toolAnimationPosition);
    co_await Seconds(kBeat);

    ToolSounds().repairGlue->Play();
    Tween::Scale(glue->gameObject(), 1.0f, 1);
    co_await Seconds(1);

    // Mixes two poses: the tool goes back to its start position, but turns to the angle of its
    // default pose.
    MoveAndTurn(ToolObject(), {positions.toolStartPosition.position, positions.toolDefaultPosition.angle});
    MoveCamera(positions.defaultCameraPosition, positions.defaultCameraSize);
    co_await Seconds(kBeat);

    Tween::Fade(glue, 0, 1);
    ToolSounds().repairGlue->Stop();
    Tween::Fade(TubeData::Instance->backLayer.at(index), 0, 1);
    co_await Seconds(1);

    EndFacePimpleActivity();
}

void TubeTrigger::EndFacePimpleActivity() {
    Tool().isDragEnable = true;
    ++Tool<TubeController>().counterForWormsActivity;
    // Touches are accepted again before the check, so that the next spot can be treated if this
    // was not the last.
    isTriggerEnable = true;
    CheckActivityIsCompletedOrNot();
}

void TubeTrigger::CheckActivityIsCompletedOrNot() {
    // With three spots totalTubeCount is 2, so the third one, which brings the counter to 3, ends
    // the activity.
    if (totalTubeCount < Tool<TubeController>().counterForWormsActivity) Tool().EndActivity();
}

Routine PyodineController::PlayStartActivity() {
    const auto& positions = *gameObject().GetInParents<PyodinePositionData>();
    FlyIn(gameObject(), ToolBerth());
    FlyIn(*pyodineBottle, {positions.pyodineBottleDefaultPosition, positions.pyodineBottleStartPosition});
    ToolSounds().thingsGetInScene->Play();
    co_await Seconds(kBeat);

    SetAnimated(*pyodineBottle, true);
    co_await Seconds(1);

    MoveAndTurn(*pyodineBottle, positions.pyodineBottleAnimationPosition);
    co_await Seconds(kBeat);

    AudioManager::Play("Water Drop");
    drop->SetActive(true);
    Tween::LocalMove(drop, positions.dropSecondPosition.position, kBeat);
    co_await Seconds(kBeat);

    drop->SetActive(false);
    MoveAndTurn(*pyodineBottle, positions.pyodineBottleStartPosition);
    co_await Seconds(kBeat);

    Tween::LocalMove(pyodineBottle, positions.pyodineBottleDefaultPosition.position, kBeat);
    co_await Seconds(kBeat);

    // Reached after five beats and one second, when the bottle has had its time to leave; until
    // then the tool has not been declared ready.
    BecomeReady();
}

void PyodineController::OpenTargets() {
    for (const auto& spot : PyodineData::Instance->pyodineData) {
        SetTouchable(*spot.dirtLayer, true);
        spot.indicationLayer->SetActive(true);
    }
}

Routine PyodineTrigger::PyodineCheck(GameObject& other) {
    // Shared by the fade and the wait, so the sound and the dabbing stop just as the spot is gone.
    // Change it here and both stay in step.
    constexpr float kDabSeconds = 6;
    const int index = other.NameAsIndex();
    const auto spot = PyodineData::Instance->pyodineData.at(index);
    MoveAndTurn(ToolObject(), Positions<PyodinePositionData>().cottonToolAnimationPosition.at(index));
    spot.indicationLayer->SetActive(false);
    co_await Seconds(kBeat);

    // A spot without a sprite does not fade, but takes the same time and is still counted.
    if (const auto sprite = spot.dirtLayer->Get<SpriteRenderer>()) Tween::Fade(sprite, 0, kDabSeconds);
    AudioManager::Play("Pyodin");
    SetAnimated(ToolObject(), true);
    co_await Seconds(kDabSeconds);

    SetAnimated(ToolObject(), false);
    AudioManager::Stop("Pyodin");
    ReturnTool();
    co_await Seconds(kBeat);

    EndPyodineTriggerActivity();
}

void PyodineTrigger::EndPyodineTriggerActivity() {
    Tool().isDragEnable = true;
    // The counter goes up before it is compared: with totalCounter at 2, the third spot gives 2 <
    // 3 and ends the activity.
    if (totalCounter < ++currentCounter) Tool().EndActivity();
}

}  // namespace TrelvicNew
