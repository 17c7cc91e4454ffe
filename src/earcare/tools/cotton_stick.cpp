/*
 * Runs the cotton stick step by step. The tool flies in, a press sends it off again, and once it
 * is gone the step's own stick appears and works while the pointer is down.
 * CheckActivityCompleteOrNot closes a step and either brings the tool back for the next or hands
 * the module back to LevelManager.
 */
#include "earcare/tools/cotton_stick.h"

#include "earcare/level_manager.h"
#include "frame/scene/loading_check.h"

namespace TrelvicNew {

const CottonStickData::CottonStickAssets& CottonStickController::CurrentStep() const {
    return CottonStickData::Instance->cottonStickAssetsList.at(counterForCottonStickActivity);
}

void CottonStickController::ShowStick(bool shown) const {
    CurrentStep().cottonStick->SetActive(shown);
    CurrentStep().cottonStickMask->SetActive(shown);
}

void CottonStickController::SetWorking(bool working) const {
    // A finger lifted while the tool is on its way asks for nothing: the hint waits for the stick in the pore.
    indication->SetActive(!working && CurrentStep().cottonStick->IsActiveSelf());
    SetPlaying(ToolSounds().stickPassFromNose, working);
    SetAnimated(*CurrentStep().cottonStick, working);
}

void CottonStickController::OnPress() {
    if (LoadingCheck::isLoadingOpem || AllDone()) return;
    startActivity = true;
    handIndication->SetActive(false);
    // Only sends the tool away; the step itself begins when the flight is over.
    EndActivity();
}

void CottonStickController::OnUpdate() {
    if (!startActivity || LoadingCheck::isLoadingOpem || AllDone()) return;
    if (Input::PointerWentDown()) SetWorking(true);
    if (Input::PointerWentUp()) SetWorking(false);
}

void CottonStickController::StartActivity() {
    startActivity = false;
    FlyIn(gameObject(), cottonStickPositionData->ToolBerth()).OnComplete([this] {
        ToolSounds().thingsGetInScene->Play();
        // A press during the flight has already set startActivity, and then the hand stays hidden.
        handIndication->SetActive(!startActivity);
    });
}

void CottonStickController::EndActivity() {
    FlyOut(gameObject(), cottonStickPositionData->ToolBerth()).OnComplete([this] {
        // Asked on landing, because the same flight serves both the start of a step and the end of
        // the last one.
        if (AllDone()) {
            startActivity = false;
            Log::Debug("Cotton Stick Activity Ended");
            return;
        }
        indication->SetActive(true);
        ToolSounds().thingsGetOutScene->Play();
        ShowStick(true);
        CurrentStep().blackHeadBackLayer->SetActive(false);
    });
}

void CottonStickController::CheckActivityCompleteOrNot() {
    // Must come before the counter moves, since ShowStick acts on the current step and would
    // otherwise leave this stick showing.
    ShowStick(false);
    ++counterForCottonStickActivity;
    ToolSounds().stickPassFromNose->Stop();
    indication->SetActive(false);
    if (!AllDone()) return StartActivity();

    handIndication->SetActive(false);
    EndActivity();
    // The module is handed back while the tool is still flying out.
    LevelManager::Instance->CheckAndLoadNextActivity();
}

}  // namespace TrelvicNew
