/*
 * Runs the treatment of the bad teeth in four stages: finding them with the pain checker, marking
 * them, pulling them and filling the sockets with tissue. Each manager brings in a tool and arms
 * it, and a contact passes from the trigger on the tool's tip to the interface found on the
 * touched object. That target takes the tool away from the player, moves it by tweens and hands it
 * back in CheckAndLoadActivity. Counters in the game controller are shared by the separate target
 * scripts, and the fourth bad tooth or socket opens the next stage.
 */
#include "teethlips/teeth/bad_teeth.h"

#include "teethlips/teeth/teeth_steps.h"

namespace teethlips {
namespace {

// The marker, pliers and tissue stages each end at this count, as does the pain check when it is
// done tooth by tooth.
constexpr int kBadTeeth = 4;

using PainChecker = TippedTool<Teeth_Pain_Checker_Drag, Teeth_Pain_Checker_Trigger>;
using Pen = TippedTool<Teeth_Marker_Drag, Teeth_Marker_Trigger_Detection>;
using Pliers = TippedTool<Teeth_Piler_Drag, Teeth_Piler_Trigger_Detection>;
using SocketTweezer = TippedTool<Teeth_Tweezer_Tissue_Drag, Tweezer_Tissue_Teeth_Trigger>;

const TeethPainCheckerAndMarkerData& CheckData() { return TeethData().teethPainCheckerAndMarkerData; }

/// Takes the tool from the player, uses the target up, and returns the tool.
template <class Tool, class TargetCollider = BoxCollider>
GameObject& RemovingScriptData(GameObject& target, GameObject& tip) {
    // The contact comes from the tip, but its parent is what gets dragged and moved. Disarming it
    // keeps the player from pulling against the tweens, and destroying the target's collider keeps
    // one target from being counted twice.
    GameObject& tool = *tip.Parent();
    Tool::Disarm(tool);
    DestroyScript<TargetCollider>(target);
    return tool;
}

/// Goes up to a tooth, touches it and draws back. Returns the last of the three moves.
Tween Tap(GameObject& tool, const ToolPositions& at, Action<> onTouch = {}) {
    // All three moves are started at once and put in order by their delays: there by 0.5 s,
    // touching at 0.8 s, when onTouch runs, and back at 1.1 s. A callback on the returned tween
    // therefore runs after the whole tap.
    Tween::LocalMove(tool, at.toolFirstPosition, 0.5f);
    Tween::LocalMove(tool, at.toolSecondPosition, 0.3f).SetDelay(0.5f).OnComplete(std::move(onTouch));
    return Tween::LocalMove(tool, at.toolFirstPosition, 0.3f).SetDelay(0.8f);
}

void ShowCheckAndMarker() {
    CheckData().painCheckerParent->SetActive(true);
    CheckData().markerParent->SetActive(true);
}

// Reached from the last run of the machine or from the fourth broken tooth. The healthy teeth lose
// collider and script here, so they no longer answer to a tool in the later stages.
void EndPainCheck(GameObject& painCheckerTool) {
    Restart(painCheckerTool, "Pain Checker Come Out");
    Log::Debug("Load Marker Activity");
    for (const auto& tooth : CheckData().unBrokenTeeth) {
        DestroyScript<EdgeCollider>(tooth);
        DestroyScript<UnBroken_Teeth_Trigger>(tooth);
    }
    Hub::OnTeethMarkerEvent();
}

// The pliers can be used, and the hint appears, only half a second after they start to come in.
Routine HandOverPliers(Component& /*owner*/, Handle<GameObject> pliers) {
    co_await Seconds(0.5f);
    Pliers::Arm(pliers);
    ShowHint(kBadTeethHint);
}

/// The tissues soak through while the bar fills, and are gone after a fade to black.
void SoakTissues() {
    const TissueTeethData& data = TeethData().tissueTeethData;
    data.loadingBar->SetActive(true);
    // The plain layer fades out as the red one fades in, both in the one second that the bar takes
    // to fill.
    for (const auto& tissue : data.simpleTissueLayer) FadeSprite(tissue, 0, 1);
    for (const auto& tissue : data.redTissueLayer) FadeSprite(tissue, 1, 1);

    const auto clearAway = [&data] {
        data.activityParent->SetActive(false);
        ShowOpenMouth();
    };
    const auto goOn = [] {
        TeethData().blackScreenObject->SetActive(false);
        Log::Debug("Load Next Activity");
        Hub::OnTeethGlueEvent();
    };
    // The two callbacks are copied because they are locals, gone by the time the bar is full. The
    // data is captured by reference, as it belongs to the game and not to this function.
    Tween::Fill(data.filBar, 1, 1).OnComplete([=, &data] {
        data.loadingBar->SetActive(false);
        ChangeBehindBlack(0.5f, clearAway, goOn);
    });
}

}  // namespace

void PainCheckerManager::StartActivity() {
    Announce("Start Pain Checker Activity...");
    ShowCheckAndMarker();
    Restart(CheckData().painCheckerTool, "Pain Checker Come In");
    WaitForHandIndication("Teeth Pain Checker");
    PainChecker::Arm(CheckData().painCheckerTool);
    ArmTarget<TeethPainCheckerTriggerDetecteion>(CheckData().painCheckerTrigger);
}

// The first interface found wins: healthy tooth, then broken tooth, then the machine's own
// trigger. An object with none of them is ignored.
void Teeth_Pain_Checker_Trigger::OnTriggerEnter(Collider& other) {
    GameObject& touched = other.gameObject();
    if (const auto healthy = touched.Get<IUnBrokenTeeth<>>())
        return healthy->OnUnBrokenTeethEnter(touched, gameObject());
    if (const auto broken = touched.Get<IBrokenTeeth<>>()) return broken->OnBrokenTeethEnter(touched, gameObject());
    if (const auto machine = touched.Get<ITriggerEnter2D<>>()) machine->ITriggerEnter(touched, gameObject());
}

void TeethPainCheckerTriggerDetecteion::ITriggerEnter(GameObject& thisGameObject, GameObject& otherGameObject) {
    GameObject& tool = *otherGameObject.Parent();
    PainChecker::Disarm(tool);
    // Switched off and not destroyed, unlike a tooth's collider, because Wait enables it again for
    // the next run.
    AddScript<BoxCollider>(thisGameObject).SetEnabled(false);
    PlaySound("Pain Checker Machine");
    RunAnimator(tool, kRuns.at(counter));
    Wait(tool);
}

// Lets the run play for 5.2 seconds before stopping it. The counter picks the run and is raised
// afterwards, so if there were two runs, the first would end with 1 and rearm the tool, and the
// second with 2 and close the check.
Routine TeethPainCheckerTriggerDetecteion::Wait(GameObject& painCheckerTool) {
    co_await Seconds(5.2f);
    StopSound("Pain Checker Machine");
    HaltAnimator(painCheckerTool);
    if (++counter == std::ssize(kRuns)) {
        EndPainCheck(painCheckerTool);
        Destroy(this);
    } else {
        painCheckerTool.SetLocalPosition(toolDefaultPosition);
        PainChecker::Arm(painCheckerTool);
        EnableBox(gameObject());
    }
}

void UnBroken_Teeth_Trigger::OnUnBrokenTeethEnter(GameObject& thisObject, GameObject& otherObject) {
    GameObject& tool = RemovingScriptData<PainChecker, EdgeCollider>(thisObject, otherObject);
    const auto buzz = [] { PlaySound("Pain Checker Machine"); };
    // These teeth are named from 1 and the table starts at 0, so tooth 1 uses entry 0. The buzz
    // begins at the touch, not at the contact that started the tap.
    Tap(tool, kPositions.at(thisObject.NameAsIndex() - 1), buzz).OnComplete([this, &tool] {
        StopSound("Pain Checker Machine");
        CheckAndLoadActivity(tool);
    });
}

// A healthy tooth gives the tool back without counting towards the end of the stage. The script is
// destroyed last, since the tap's callback and this routine both work through it.
Routine UnBroken_Teeth_Trigger::CheckAndLoadActivity(GameObject& painCheckerTool) {
    Log::Debug("Un-Broken Teeth....");
    co_await Tween::LocalMove(painCheckerTool, toolDefaultPosition, 0.5f);
    PainChecker::Arm(painCheckerTool);
    Destroy(this);
}

// Goes as for a healthy tooth, except that the sound starts at once and covers the approach too.
void Broken_Teeth_Trigger::OnBrokenTeethEnter(GameObject& thisObject, GameObject& otherObject) {
    GameObject& tool = RemovingScriptData<PainChecker, EdgeCollider>(thisObject, otherObject);
    PlaySound("Femal Hit Sound");
    Tap(tool, kPositions.at(thisObject.NameAsIndex() - 1)).OnComplete([this, &tool] {
        StopSound("Femal Hit Sound");
        CheckAndLoadActivity(tool);
    });
}

Routine Broken_Teeth_Trigger::CheckAndLoadActivity(GameObject& painCheckerTool) {
    Log::Debug("Broken Teeth....");
    gameObject().Child(0).SetActive(true);
    co_await Tween::LocalMove(painCheckerTool, toolDefaultPosition, 0.5f);
    // Raised before it is compared, so the fourth broken tooth ends the check and the first three
    // return the tool.
    if (++Game().counterForTeethPainChecker == kBadTeeth) {
        EndPainCheck(painCheckerTool);
    } else {
        PainChecker::Arm(painCheckerTool);
        Destroy(this);
    }
}

void MarkerManager::StartActivity() {
    Announce("Marker Activity is Started...");
    ShowCheckAndMarker();
    Restart(CheckData().markerTool, "Marker Come In");
    WaitForHandIndication(kBadTeethHint);
    Pen::Arm(CheckData().markerTool);
    // The parent of each mark is the target, so its name gives the tooth's number and its collider
    // takes the contact.
    for (const Teeth& mark : CheckData().markerData) ArmTarget<Marker_Teeth_Trigger>(mark.teeth->Parent());
}

void Teeth_Marker_Trigger_Detection::OnTriggerEnter(Collider& other) {
    GameObject& touched = other.gameObject();
    if (const auto tooth = touched.Get<IMarkerEnter<>>()) tooth->OnMarkerEnterTeeth(touched, gameObject());
}

void Marker_Teeth_Trigger::OnMarkerEnterTeeth(GameObject& thisObject, GameObject& otherObject) {
    GameObject& pen = RemovingScriptData<Pen>(thisObject, otherObject);
    const int index = thisObject.NameAsIndex() - 1;
    // The hints have an order of their own, and kHintOfTooth translates the tooth's index into it.
    CheckData().markerHint.at(kHintOfTooth.at(index))->SetActive(false);
    PlaySound("Marker");
    // The delay matches the moment in Tap when the pen touches, so the mark starts to show at 0.8
    // s and is complete at 1.3 s.
    FadeSprite(thisObject.Child(0), 1, 0.5f).SetDelay(0.8f);
    Tap(pen, kPositions.at(index)).OnComplete([this, &pen] {
        StopSound("Marker");
        CheckAndLoadActivity(pen);
    });
}

Routine Marker_Teeth_Trigger::CheckAndLoadActivity(GameObject& pen) {
    co_await Tween::LocalMove(pen, toolDefaultPosition, 0.5f);
    if (++Game().counterForTeethMarker == kBadTeeth) {
        Restart(pen, "Marker Come Out");
        Hub::OnBrokenTeethEvent();
        Log::Debug("Load Next Activity");
    } else {
        Pen::Arm(pen);
        Destroy(this);
    }
}

void BrokenTeethManager::StartActivity() {
    Announce("Broken Teeth Activity is Started...");
    const BrokenTeethData& data = Data().brokenTeethData;
    Restart(data.brokenTeethTool, "Piler Come In");
    HandOverPliers(TeethAndLipsGameManager, data.brokenTeethTool);
    for (const Teeth& tooth : data.brokenTeeth) ArmTarget<Piler_Teeth_Trigger>(tooth.teeth);
}

void Teeth_Piler_Drag::OnPress() {
    // Leaves before the base sees the press, so no drag begins and the pliers keep their angle
    // while something is loading.
    if (LoadingCheck::isLoadingOpem) return;
    BaseDrag::OnPress();
    // The press has stopped all their tweens, and they may still have been turning back from a lower tooth.
    gameObject().SetLocalEuler({});
}

void Teeth_Piler_Trigger_Detection::OnTriggerEnter(Collider& other) {
    GameObject& touched = other.gameObject();
    if (const auto tooth = touched.Get<IPilerEnterBrokenTeeth<>>()) tooth->OnPilerEnterTeeth(touched, gameObject());
}

void Piler_Teeth_Trigger::OnPilerEnterTeeth(GameObject& thisObject, GameObject& otherObject) {
    GameObject& pliers = RemovingScriptData<Pliers>(thisObject, otherObject);
    // The group is looked for two levels up, and a tooth without such an ancestor or group is
    // pulled all the same.
    const Handle<GameObject> grandparent = thisObject.Parent() ? thisObject.Parent()->Parent() : nullptr;
    if (const auto group = grandparent ? grandparent->Get<SortingGroup>() : nullptr) group->SetEnabled(false);
    const int index = thisObject.NameAsIndex() - 1;
    // Hides the pen's mark for this tooth; marks and broken teeth must therefore be numbered
    // alike.
    CheckData().markerData.at(index).teeth->SetActive(false);

    Tween::LocalRotate(pliers, toolRotation.at(index), 0.5f);
    // The pliers reach the tooth at 0.5 s, and only then does it become their child, so that it
    // follows them. They shake until the pull begins at 1.5 s, which ends at 1.8 s and leads on to
    // CheckAndLoadActivity.
    Tween::LocalMove(pliers, kPositions.at(index).toolFirstPosition, 0.5f).OnComplete([this, &pliers] {
        PlaySound("Pick Teeth");
        gameObject().SetParent(pliers);
        PlaySound("Pulling out Teeth");
        Restart(pliers, "PilerTool Shaking");
    });
    Tween::LocalMove(pliers, kPositions.at(index).toolSecondPosition, 0.3f).SetDelay(1.5f).OnComplete([this, &pliers] {
        StopSound("Pulling out Teeth");
        CheckAndLoadActivity(pliers);
    });
}

Routine Piler_Teeth_Trigger::CheckAndLoadActivity(GameObject& pliers) {
    Carry(gameObject(), pliers);
    co_await Tween::LocalMove(pliers, toolDefaultPosition, 0.5f);

    // This name equals tags::kPimple, one of the tags that BottomLipsDestroyWorms destroys.
    Drop(gameObject(), "Pimple");
    // Not awaited, so the player may get the pliers back while they are still turning;
    // Teeth_Piler_Drag::OnPress sets the angle straight in that case.
    Tween::LocalRotate(pliers, {}, 0.5f);
    if (++Game().counterForBrokenTeeth == kBadTeeth) {
        Restart(pliers, "Piler Come Out");
        Log::Debug("Load Next Activity");
        Game().AwaitNextButton(Hub::OnTissueTeethEvent);
        TeethData().brokenTeethData.activityParent->SetActive(false);
    } else {
        Pliers::Arm(pliers);
        Destroy(this);
    }
}

void TissueTeethManager::StartActivity() {
    Announce("Tissue Teeth Activity is Started...");
    const TissueTeethData& data = Data().tissueTeethData;
    data.activityParent->SetActive(true);
    Restart(data.tool, "Tweezer Come In");
    WaitForHandIndication(kBadTeethHint);
    SocketTweezer::Arm(data.tool);
    for (const auto& socket : data.simpleTissueLayer) ArmTarget<Teeth_Tweezer_Tissue_Trigger_Detection>(socket);
}

void Tweezer_Tissue_Teeth_Trigger::OnTriggerEnter(Collider& other) {
    GameObject& touched = other.gameObject();
    if (const auto socket = touched.Get<ITweezerTissueEnter<>>()) socket->OnTweezerTissueEnter(touched, gameObject());
}

void Teeth_Tweezer_Tissue_Trigger_Detection::OnTweezerTissueEnter(GameObject& thisObject, GameObject& otherObject) {
    GameObject& tweezer = RemovingScriptData<SocketTweezer>(thisObject, otherObject);
    // The sockets are named from 0, so nothing is subtracted here as it is for the teeth.
    const int index = thisObject.NameAsIndex();
    PlaySound("Place Tissue");
    Tween::LocalMove(tweezer, toolFirstPosition.at(index), 0.5f).OnComplete([this, index, &tweezer] {
        const TissueTeethData& data = TeethData().tissueTeethData;
        StopSound("Place Tissue");
        // The socket's tissue turns opaque in the same step that hides the one in the tweezer,
        // which makes it look handed over. CheckAndLoadActivity shows the tweezer's tissue again
        // for the next socket.
        AddScript<SpriteRenderer>(data.simpleTissueLayer.at(index)).color.a = 1;
        data.toolTissue->SetActive(false);
        CheckAndLoadActivity(tweezer);
    });
}

Routine Teeth_Tweezer_Tissue_Trigger_Detection::CheckAndLoadActivity(GameObject& tweezer) {
    co_await Tween::LocalMove(tweezer, toolDefaultPosition, 0.5f);
    TeethData().tissueTeethData.toolTissue->SetActive(true);
    if (++Game().counterForTweezerTissueTeeth == kBadTeeth) {
        Restart(tweezer, "Tweezer Come Out");
        SoakTissues();
    } else {
        SocketTweezer::Arm(tweezer);
    }
    // Reached after the last socket too. SoakTissues works on the game's data and keeps no hold on
    // this script, so the script can go while the bar is still filling.
    Destroy(this);
}

}  // namespace teethlips
