#include "playtest/plays/lips.h"

#include "playtest/steps.h"
#include "teethlips/hub/game_manager.h"
#include "teethlips/hub/ui_manager.h"
#include "teethlips/lips/pimples.h"
#include "teethlips/lips/tool_drags.h"

namespace playtest {
namespace {

using namespace teethlips;
using Targets = std::vector<Handle<GameObject>>;

/// How far the tissue circles about a spot, in world units.
constexpr float kRub = 0.06f;
/// A tool's glove shows half a second after the tool is put into play, its ring at once: a child looks a while before
/// wiping, and only glances before taking a tool to a target.
constexpr float kLookSeconds = 0.6f, kGlanceSeconds = 0.1f;

bool IsGone(Handle<GameObject> object) { return !object || object->IsDoomed(); }

/// Whether a tip or a tissue could touch it now.
bool IsArmed(Handle<GameObject> target) {
    const Handle<BoxCollider> box = IsGone(target) ? nullptr : target->Get<BoxCollider>();
    return box && box->IsLive() && !box->IsDoomed();
}

/// Whether the tool may be picked up.
bool IsInPlay(Handle<GameObject> tool) {
    const Handle<BaseDrag> drag = IsGone(tool) ? nullptr : tool->Get<BaseDrag>();
    return drag && drag->IsLive() && !drag->IsDoomed();
}

/// Waits until `tool` can be taken to one of `targets`, and returns that one: the first that is ready, or any of them
/// for a sloppy player. None if `over` comes first.
Handle<GameObject> NextTarget(
    Player& player, Handle<GameObject> tool, const Targets& targets, const Condition& over = [] { return false; }) {
    Targets ready;
    player.WaitUntil("a target for " + tool->Describe(), [&] {
        ready.clear();
        if (over()) return true;
        if (!IsInPlay(tool)) return false;
        std::ranges::copy_if(targets, std::back_inserter(ready), IsArmed);
        return !ready.empty();
    });
    return ready.empty() ? nullptr : player.InAnyOrder(ready).front();
}

/// Brings the tip of `tool` to one of `targets` after another, as they come up, until the step is `over`. On the way
/// to one the tip may touch another, as a child's would.
void TouchUntil(Player& player, std::string_view step, Handle<GameObject> tool, Handle<GameObject> tip,
                const Targets& targets, const Condition& over) {
    for (int turn = 1;; ++turn) {
        const Handle<GameObject> target = NextTarget(player, tool, targets, over);
        if (!target) return;
        player.Fidget();
        // A child reaches for a tool as soon as its ring shows, while it may still slide in.
        player.Wait(kGlanceSeconds);
        // A tool that was let go above a target may have reached it meanwhile.
        if (!IsArmed(target)) continue;
        player.Step(fmt::format("{} {}", step, turn));
        player.Use(
            tool, ColliderOf(tip), ColliderOf(target), [target] { return !IsArmed(target); }, 0, 40, target);
        player.Release();
        player.Shot(fmt::format("{} {} reached", step, turn));
    }
}

/// Rubs one spot after another with the tissue, each until it is gone, until the step is `over`.
void WipeUntil(Player& player, std::string_view step, Handle<GameObject> tissue, const Targets& spots,
               const Condition& over) {
    for (int turn = 1;; ++turn) {
        const Handle<GameObject> spot = NextTarget(player, tissue, spots, over);
        if (!spot) break;
        player.Wait(kLookSeconds);
        // The tissue may overlap the next spot, and wipe it while it is held still.
        if (IsGone(spot)) continue;
        player.Step(fmt::format("{} {}", step, turn));
        player.Use(
            tissue, ColliderOf(tissue), ColliderOf(spot), [spot] { return IsGone(spot); }, kRub, 40, spot);
        player.Shot(fmt::format("{} {} wiped", step, turn));
    }
    player.Release();
}

/// Taps the lips twice where the glove shows it, with a pause between for a sloppy player. A child taps as soon as
/// the glove is seen, whether or not the lips are ready for it.
void DoubleTap(Player& player, Handle<GameObject> lips) {
    const auto glove = [] { return HintShowing(Gesture::DoubleTap); };
    player.AwaitGlove("the double tap", Gesture::DoubleTap);
    player.Step("double tap");
    player.Fidget();
    const auto waiting = [&] { return IsArmed(lips) || glove(); };
    // A fidget may have been the first tap. After two, the child waits a moment to see them taken.
    for (int taps = 0; waiting(); ++taps) {
        if (taps == 6) throw Stall("the lips took no double tap");
        if (taps % 2 == 0 && taps > 0) player.Within(2, [&] { return !waiting(); });
        if (taps % 2 == 1 && player.Sometimes(0.3f)) player.Wait(player.Between(0.3f, 2));
        if (!waiting()) break;
        const std::optional<SeenHint> shown = glove();
        shown ? player.TapAt(shown->tip) : player.Tap(lips);
    }
}

Targets WormsOf(const WormData& worms) {
    Targets all = worms.whiteWorms;
    all.insert(all.end(), worms.brownWorms.begin(), worms.brownWorms.end());
    all.insert(all.end(), worms.otherWorms.begin(), worms.otherWorms.end());
    return all;
}

Targets GlueSpots(const BottomLipsRepairGlueData& glue) {
    Targets spots;
    for (const GlueData& spot : glue.glueData) spots.push_back(spot.glue);
    return spots;
}

/// Until the next step's tool can be taken.
Condition Until(Handle<GameObject> next) {
    return [next] { return IsInPlay(next); };
}
Condition UntilNextButton() {
    return [] { return teethlips::Game().nextButton->gameObject().IsActive(); };
}

/// Squeezes each pierced pimple with a touch where its hint shows.
void Squeeze(Player& player, const BottomLipsPimplesData& pimples) {
    for (const PimpleData& pimple : pimples.pimpleData) {
        const Handle<GameObject> hint = pimple.handPinchIndication;
        player.WaitUntil("the squeeze hint", [&] { return hint->IsActive(); });
        player.Wait(0.4f);
        player.Step("squeeze");
        player.TapAt(OnScreen(hint->Position().xy()));
        player.WaitUntil("the squeeze", [&] { return !hint->IsActive(); });
    }
}

}  // namespace

void PlayBottomLipsTreatment(Player& player) {
    const BottomLipsTreatmentData& data = teethlips::Game().bottomLipsTreatmentData;
    const BottomLipsInjuryData& injuries = data.bottomLipsInjuryData;
    const BottomLipsPimplesData& pimples = data.bottomLipsPimplesData;
    const BottomLipsRepairGlueData& glue = data.bottomLipsRepairGlueData;
    Targets domes, pus;
    for (const PimpleData& pimple : pimples.pimpleData) {
        domes.push_back(pimple.pimpleTopLayer);
        pus.push_back(pimple.pimpleDirtyLayer);
    }

    DoubleTap(player, data.simpleLipsObject);
    TouchUntil(player, "injury", injuries.tool, injuries.toolTriggerObject,
               {injuries.gLassObject, injuries.firstLipsInjuryObject, injuries.secondLipsInjuryObject},
               Until(pimples.tool));
    TouchUntil(player, "pimple", pimples.tool, pimples.toolTriggerTool, domes,
               [&] { return data.bottomLipsMultiTouchDetection->IsEnabled(); });
    Squeeze(player, pimples);
    WipeUntil(player, "pus", pimples.tissueTool, pus, UntilNextButton());
    PressNext(player);

    TouchUntil(player, "worm", data.wormData.tool, data.wormData.toolTriggerTool, WormsOf(data.wormData),
               UntilNextButton());
    PressNext(player);

    TouchUntil(player, "glue", glue.tool, glue.triggerObject, GlueSpots(glue), Until(glue.tissueTool));
    WipeUntil(player, "glue tissue", glue.tissueTool, GlueSpots(glue), Until(data.redLipsLayer));
    TouchUntil(player, "red lips", data.redLipsLayer, data.redLipsLayer, {data.simpleLipsObject},
               [&] { return !IsInPlay(data.redLipsLayer); });
}

void PlayUpperLipsTreatment(Player& player) {
    const UpperLipsTreatmentData& data = teethlips::Game().upperLipsTreatmentData;
    const WormData& worms = data.upperLipsWormsData;
    const BottomLipsRepairGlueData& glue = data.upperLipsRepairGlueData;
    const Condition piercings = [&] { return data.LipsPiercing.LipsPiercingSelection->IsActive(); };
    DoubleTap(player, data.lips.at(0));
    TouchUntil(player, "worm", worms.tool, worms.toolTriggerTool, WormsOf(worms), Until(glue.tool));
    TouchUntil(player, "glue", glue.tool, glue.triggerObject, GlueSpots(glue), Until(glue.tissueTool));
    WipeUntil(player, "glue tissue", glue.tissueTool, GlueSpots(glue), piercings);
    player.WaitUntil("the piercings", piercings);
}

void ChoosePiercing(Player& player, int piercing) {
    const Handle<GameObject> next = TeethAndLipsUiManager::instance->nextButtonForUpperLips;
    player.Wait(0.6f);
    player.Step("piercings");
    const Player::Unhinted choosing(player, "the piercings after the first");
    if (player.Sometimes(0.4f))
        player.TapEagerly(player.WaitFor(fmt::format("Piercing {}", static_cast<int>(player.Between(0, 2.99f)))));
    player.Fidget();
    player.Tap(fmt::format("Piercing {}", piercing));
    // A sloppy player may first say no to the ad, and then think again.
    if (IsPromptOpen() && player.Sometimes(0.3f)) {
        player.Tap("Prompt No");
        player.WaitUntil("the prompt to close", [] { return !IsPromptOpen(); });
        player.Wait(player.Between(0.3f, 1.5f));
        player.Tap(fmt::format("Piercing {}", piercing));
    }
    if (IsPromptOpen()) WatchAd(player);
    player.WaitUntil("the piercing's Next button", [&] { return next->IsActive(); });
    player.Wait(0.5f);
    player.Step("piercing worn");
    player.TapEagerly(next);
}

Ending PlayLips(Player& player, bool upper) {
    if (upper) {
        PlayUpperLipsTreatment(player);
        // A sloppy player may take any piercing, and watch an ad for a locked one.
        const int count = std::ssize(teethlips::Game().upperLipsTreatmentData.LipsPiercing.piercingList);
        ChoosePiercing(player, player.options.sloppy ? static_cast<int>(player.Between(0, count - 0.01f)) : 0);
    } else {
        PlayBottomLipsTreatment(player);
    }
    return PhotoAndClaim(player, player.Sometimes(0.5f));
}

}  // namespace playtest
