/*
 * Runs the dirt phase as a chain of steps, with the current one kept in the game state.
 * StartDirtStep stores a step and raises the hub's event, and CheckMultiActivity turns the stored
 * step into a loader that brings in a tool and arms its targets. Targets that come in numbers
 * count themselves in the game state as they go, and the last one sends the tool out and leads on
 * to the next step, in some cases after the next button.
 */
#include "teethlips/teeth/dirt.h"

#include "teethlips/teeth/teeth_steps.h"

namespace teethlips {
namespace {

// Each count must match the number of targets that its loader arms. With fewer targets in the
// scene the count is never reached and the step never ends; with more, it ends before all are
// gone.
constexpr int kSpiders = 5, kDustSpots = 4, kBrushSpots = 33, kPasteLayers = 2;
constexpr float kHintDelay = kDirtHintWait;

const DirtyData& Dirt() { return TeethData().dirtyData; }

GameObject& BringIn(std::string_view toolId, std::string_view tweenId) {
    GameObject& tool = *Dirt().GetRequiredTool(toolId);
    Restart(tool, tweenId);
    return tool;
}

// The tip's collider is switched off when it catches a spider, so it has to be enabled again for
// each new catch, not just the drag.
void ArmTweezer(GameObject& tweezer) {
    EnableBox(tweezer.Child(0));
    Arm<TeethTweezerDrag>(tweezer);
}

template <class Drag>
void SendOut(GameObject& tool, std::string_view sound, std::string_view tweenId) {
    // The last target can go while the tool is still held, so the held sound is stopped here and
    // not left to the release.
    StopSound(sound);
    Disarm<Drag>(tool);
    Restart(tool, tweenId);
}

void SendTissueOut(GameObject& tissue) { SendOut<TeethTissueDrag>(tissue, "Cleaning Movement", "Tissue Come Ot"); }

ParticleSystem& SprayOf(GameObject& shower) { return *shower.Child(1).Get<ParticleSystem>(); }

}  // namespace

void StartDirtStep(TeethDirtActivity step) {
    // The step has to be stored before the event is raised, since the loader is chosen from the
    // stored value.
    Game().teethDirtActivity = step;
    Hub::OnTeethDirtEvent();
}

void DirtyManager::StartActivity() {
    Announce("Dirty Activity is Started...");
    ShowOpenMouth();
    Data().teethInjuryData.activityParent->SetActive(true);
    Data().brokenTeethParent->SetActive(true);
    // The step is read when the callback runs, not when the camera sets off.
    LookAt(Positions::CameraPositionForTeethCleaningTreatment, Positions::TeethCleaningTreatmentCameraSize, 1,
           [this] { CheckMultiActivity(); });
}

void DirtyManager::CheckMultiActivity() {
    switch (TeethAndLipsGameManager.teethDirtActivity) {
        case TeethDirtActivity::Spider:
            return LoadSpiderActivity();
        case TeethDirtActivity::Dust:
            return LoadDustActivity();
        case TeethDirtActivity::Dirt:
            return LoadDirtActivity();
        case TeethDirtActivity::Brush:
            return LoadBrushActivity();
        case TeethDirtActivity::Shower:
            return LoadShowerActivity();
        case TeethDirtActivity::Tissue:
            return LoadTissueActivity();
    }
}

void DirtyManager::LoadSpiderActivity() {
    ArmTweezer(BringIn("Tweezer", "Tweezer Come In"));
    for (const DirtSpiderData& entry : Dirt().spiderData) {
        entry.spiderOutline->SetActive(true);
        ArmTarget<TeethSpiderTriggerDetection>(entry.spider);
    }
    WaitForHandIndication("Teeth Dirty Tweezer", kHintDelay);
}

void DirtyManager::LoadDustActivity() {
    Arm<TeethTissueDrag>(BringIn("Tissue", "Tissue Come In"));
    for (const auto& spot : Dirt().dust) ArmTarget<TeethTissueFadingForDirt>(spot);
    WaitForHandIndication("Teeth Dirty Tissue", kHintDelay);
}

void DirtyManager::LoadDirtActivity() {
    // The brush only comes in here and stays unarmed while the tube is used. LoadBrushActivity
    // later arms it where it lies, without bringing it in again.
    BringIn("Brush", "Brush Come In");
    ArmTarget<TeethToothPasteDrag>(BringIn("Tooth Paste", "Tooth Paste Come In"));
    WaitForHandIndication("Teeth Dirty Tooth Paste", kHintDelay);
}

void DirtyManager::LoadBrushActivity() {
    Arm<TeethBrushBoundedDrag>(Dirt().GetRequiredTool("Brush"));
    for (const auto& spot : Dirt().dirt) ArmTarget<TeethBrushFadingDetection>(spot);
    ShowHint("Teeth Dirty Brush");
}

void DirtyManager::LoadShowerActivity() {
    Arm<TeethShowerDrag>(BringIn("Shower", "Shower Come In"));
    Dirt().GetRequiredActivityParent("Water")->SetActive(true);
    for (const auto& layer : Dirt().toothPasteLayer) ArmTarget<TeethShowerFadingDetection>(layer);
    WaitForHandIndication("Teeth Dirty Shower", kHintDelay);
}

void DirtyManager::LoadTissueActivity() {
    Arm<TeethTissueDrag>(BringIn("Tissue", "Tissue Come In"));
    // There is a single water layer, so this step needs no counter.
    ArmTarget<TeethShowerTissueFadingDetection>(Dirt().waterLayer);
    WaitForHandIndication("Teeth Dirty Tissue", kHintDelay);
}

// The collider that arrives is the tweezer's tip, and its parent is the whole tool. The catch runs
// in order: the tool turns and moves to the spider, takes it on the tip, shakes, goes back and
// lets it drop.
void TeethSpiderTriggerDetection::OnTriggerEnter(Collider& other) {
    if (other.gameObject().tag != "Tweezer") return;
    GameObject& spider = gameObject();
    GameObject& tip = other.gameObject();
    GameObject& tweezer = *tip.Parent();
    spider.Child(0).SetActive(false);
    // With the tip off and the drag disarmed, no second spider can be caught and the player cannot
    // pull the tool away during the animation.
    other.SetEnabled(false);
    Disarm<TeethTweezerDrag>(tweezer);

    Tween::LocalRotate(tweezer, tweezerRotation, 0.5f);
    // The spider's name picks the spot: index 3 sends the tweezer to (1.474, -0.591), and an index
    // above 4 makes at() throw. The callback runs after this method has returned, so it may
    // capture the references to scene objects, but a plain local captured by reference would
    // dangle.
    Tween::LocalMove(tweezer, tweezerPosition.at(spider.NameAsIndex()), 0.5f).OnComplete([&, this] {
        Carry(spider, tip);
        Restart(tweezer, "Tweezer Shaking Animation");
        WaitForTweezerShakingAnimation(tweezer);
    });
}

Routine TeethSpiderTriggerDetection::WaitForTweezerShakingAnimation(GameObject& tweezer) {
    co_await Seconds(2);
    PlaySound("Things Remove");
    // The turn is not awaited, so it runs alongside the move of the same 0.5 seconds.
    Tween::LocalRotate(tweezer, {}, 0.5f);
    co_await Tween::LocalMove(tweezer, tweezerDefaultPosition, 0.5f);

    // Without a parent the spider falls on its own while the tweezer stays, and -20 is then a
    // height in the scene, not one relative to the tool.
    GameObject& spider = gameObject().SetParent(nullptr);
    co_await Tween::LocalMoveY(spider, -20, 1);
    CallBackForSpider(spider, tweezer);
}

// The spider is this component's own object, so the rest uses only the tweezer and the game state.
// Spiders one to four arm the tweezer again; the fifth sends it out, still disarmed since the
// catch, and starts the dust.
void TeethSpiderTriggerDetection::CallBackForSpider(GameObject& spider, GameObject& tweezer) {
    Destroy(spider);
    if (++Game().counterForTeethDirtSpider < kSpiders) return ArmTweezer(tweezer);
    Hub::OnCameraTransitionEvent(1.48f, 0.3f);
    Restart(tweezer, "Tweezer Come Out");
    Log::Debug("Load Next Activity");
    StartDirtStep(TeethDirtActivity::Dust);
}

void TeethTissueFadingForDirt::FadingComplete(SpriteRenderer& thisSpriteRenderer, GameObject& otherObject) {
    // The fourth spot sends the tissue away, but the next step waits for the next button. The base
    // call below runs for every spot, the last included.
    if (++Game().counterForTeethDirtDust == kDustSpots) {
        SendTissueOut(otherObject);
        Game().AwaitNextButton([] { StartDirtStep(TeethDirtActivity::Dirt); });
    }
    BaseFading::FadingComplete(thisSpriteRenderer, otherObject);
}

void TeethToothPasteDrag::OnPress() {
    if (LoadingCheck::isLoadingOpem) return;
    PlaySound(kPickUpSound);
    HideHint("Teeth Dirty Tooth Paste");
    RunAnimator(gameObject());
    // Losing the box and this component makes the tap work once. A tap refused during loading
    // returns earlier and leaves the tube ready.
    DestroyScript<BoxCollider>(gameObject());
    Destroy(this);
}

void TeethBrushBoundedDrag::OnPress() {
    if (LoadingCheck::isLoadingOpem) return;
    WipingDrag::OnPress();
    Become(kHeldScale, Dirt().selectedBrushSprite);
}

void TeethBrushBoundedDrag::OnDrag() {
    if (LoadingCheck::isLoadingOpem) return;
    WipingDrag::OnDrag();
    const Rect bounds{{xMin, yMin}, {xMax, yMax}};
    // The base drag moves the brush first and this pulls it back inside: (0.8, -0.2) becomes
    // (0.49, -0.39).
    gameObject().SetLocalPosition(bounds.Clamp(gameObject().LocalPosition().xy()));
}

void TeethBrushBoundedDrag::OnRelease() {
    // The base release runs even during loading, so the hold ends; only the change of look is
    // skipped.
    WipingDrag::OnRelease();
    if (!LoadingCheck::isLoadingOpem) Become(kRestingScale, Dirt().unSelectedBrushSprite);
}

void TeethBrushBoundedDrag::Become(float scale, const Sprite& look) {
    // The scale is set on the whole brush, so the paste on it grows too, while the new sprite goes
    // to the first child alone.
    Tween::Scale(gameObject(), scale, 0.1f);
    AddScript<SpriteRenderer>(gameObject().Child(0)).sprite = look;
}

void TeethBrushFadingDetection::FadingComplete(SpriteRenderer& thisSpriteRenderer, GameObject& otherObject) {
    auto& game = Game();
    Dirt().GetRequiredActivityParent("Paste Layer")->SetActive(true);
    // Each spot shifts 0.03 of opacity from the brush's paste to the layers on the teeth, so the
    // 33 spots shift 0.99 in all. A change to kBrushSpots calls for a new step here.
    game.fadingValueForPaste -= 0.03f;
    game.fadingValueForToothPaste += 0.03f;
    FadeSprite(otherObject.Child(0).Child(0), game.fadingValueForPaste, 0.1f);
    for (const auto& layer : Dirt().toothPasteLayer) FadeSprite(layer, game.fadingValueForToothPaste, 0.1f);

    if (++game.counterForTeethDirtBrushDirt == kBrushSpots) {
        SendOut<TeethBrushBoundedDrag>(otherObject, "Tooth Brush", "Brush Come Out");
        StartDirtStep(TeethDirtActivity::Shower);
    }
    BaseFading::FadingComplete(thisSpriteRenderer, otherObject);
}

void TeethShowerDrag::OnPress() {
    if (!LoadingCheck::isLoadingOpem) SprayOf(gameObject()).Play();
    WipingDrag::OnPress();
}

void TeethShowerDrag::OnRelease() {
    if (!LoadingCheck::isLoadingOpem) SprayOf(gameObject()).Stop();
    WipingDrag::OnRelease();
}

void TeethShowerFadingDetection::FadingComplete(SpriteRenderer& thisSpriteRenderer, GameObject& otherObject) {
    if (++Game().counterForTeethShower == kPasteLayers) {
        // The shower may still be held when the last layer goes, so the spray is stopped here too.
        SprayOf(otherObject).Stop();
        SendOut<TeethShowerDrag>(otherObject, "Cleaning With Water Machine", "Shower Come Out");
        StartDirtStep(TeethDirtActivity::Tissue);
    }
    BaseFading::FadingComplete(thisSpriteRenderer, otherObject);
}

void TeethShowerTissueFadingDetection::FadingComplete(SpriteRenderer& thisSpriteRenderer, GameObject& otherObject) {
    SendTissueOut(otherObject);
    Game().AwaitNextButton(Hub::OnTeethInjuryEvent);
    BaseFading::FadingComplete(thisSpriteRenderer, otherObject);
}

}  // namespace teethlips
