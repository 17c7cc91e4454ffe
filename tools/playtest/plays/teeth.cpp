#include "playtest/plays/teeth_and_lips.h"
#include "playtest/steps.h"
#include "teethlips/hub/game_manager.h"
#include "teethlips/teeth/braces.h"

namespace playtest {
namespace {

using namespace teethlips;

const TeethTreatmentData& Data() { return TeethAndLipsGameManager::Instance->teethTreatmentData; }

/// Whether it has a collider that takes contacts just now.
bool Touchable(Handle<GameObject> object) {
    if (!object) return false;
    return std::ranges::any_of(object->GetAll<Collider>(), [](const auto& collider) { return collider->IsLive(); });
}

/// Whether a tool still has to reach it. What the tools drop falls with a body, and is none.
bool Waiting(Handle<GameObject> target) { return Touchable(target) && !target->Get<Body>(); }

bool AllGone(const Objects& objects) { return std::ranges::none_of(objects, Waiting); }

/// The middle of its collider, wherever the object goes; where it last was, once it is gone.
Place Centre(Handle<GameObject> object) {
    return [object, last = object->Position().xy()]() mutable {
        if (!object) return last;
        const auto collider = object->Get<Collider>();
        return last = collider ? collider->Bounds().Centre() : object->Position().xy();
    };
}

/// The child that meets the targets.
Place TipOf(Handle<GameObject> tool, int index = 0) { return Centre(tool->Child(index)); }

void WaitToTake(Player& player, Handle<GameObject> tool, std::string_view what) {
    player.WaitUntil(fmt::format("the {} to be handed over", what), [&] { return Touchable(tool); });
}

/// Takes the tool to each target in turn. The tool is taken from the player at each contact, and handed back when the
/// rules are done with what it met. On its way to one target the tip may meet another, or one of `inTheWay`, each of
/// which is used up by the contact; a target far behind others may take a few tries. A try after which nothing at all
/// has gone is fruitless, and the rules are stuck when tries keep being so. It stops early once `over`, if given,
/// holds: for a task that contacts on the way may end before its targets are all gone.
void TouchEach(Player& player, Handle<GameObject> tool, const Place& tip, const Objects& targets, std::string_view what,
               const Objects& inTheWay = {}, const Condition& over = {}) {
    constexpr int kMostFruitless = 3;
    const auto left = [&] {
        return std::ranges::count_if(targets, Waiting) + std::ranges::count_if(inTheWay, Waiting);
    };
    const auto finished = [&] { return AllGone(targets) || (over && over()); };
    const auto handedBack = [&] { return Touchable(tool) || finished(); };
    player.WaitUntil(fmt::format("the {}'s targets", what), [&] { return !AllGone(targets) || (over && over()); });
    const Objects order = player.InAnyOrder(targets);
    bool firstContact = true;
    for (int fruitless = 0; !finished();) {
        for (const Handle<GameObject>& target : order) {
            if (!Waiting(target) || finished()) continue;
            player.WaitUntil(fmt::format("the {} to be handed over", what), handedBack);
            if (!Waiting(target) || finished()) continue;
            const auto before = left();
            player.Fidget();
            // The rules went on while the player fidgeted: the target may be gone, or the tool in use.
            player.WaitUntil(fmt::format("the {} to be handed over", what), handedBack);
            if (!Waiting(target) || finished()) continue;
            player.Use(
                tool, tip, Centre(target), [&] { return !Waiting(target) || !Touchable(tool); }, 0, 40, target);
            player.Release();
            if (std::exchange(firstContact, false)) {
                player.Wait(0.7f);
                player.Shot(fmt::format("{} at work", what));
            }
            player.Within(10, handedBack);
            fruitless = left() < before ? 0 : fruitless + 1;
            if (fruitless == kMostFruitless) throw Stall(fmt::format("the {} left targets untouched", what));
        }
    }
}

/// Rubs each target with the tool until it is gone.
void Wipe(Player& player, Handle<GameObject> tool, const Place& tip, const Objects& targets, std::string_view what,
          float rub = 0.08f) {
    player.WaitUntil(fmt::format("the {}'s targets", what), [&] { return !AllGone(targets); });
    WaitToTake(player, tool, what);
    const double start = Time::RealNow();
    bool pictured = false;
    // The tool's glove goes at its first touch, and a tool taken up again is taken without one.
    std::optional<Player::Unhinted> again;
    for (const Handle<GameObject>& target : player.InAnyOrder(targets)) {
        if (!Waiting(target)) continue;
        const auto done = [&] { return !Waiting(target) || (!pictured && Time::RealNow() - start > 1.5); };
        while (Waiting(target)) {
            player.Use(tool, tip, Centre(target), done, rub, 60, target);
            if (!again) again.emplace(player, "a wiping tool taken up again");
            if (!std::exchange(pictured, true)) player.Shot(fmt::format("{} at work", what));
        }
    }
    player.Release();
}

Objects ChildrenOf(const GameObject& parent) {
    Objects children;
    for (GameObject* child : parent.Children()) children.push_back(*child);
    return children;
}

Objects Each(const auto& records, auto field) {
    Objects objects;
    for (const auto& record : records) objects.push_back(record.*field);
    return objects;
}

void Injection(Player& player) {
    const InjectionData& data = Data().injectionData;
    player.WaitUntil("the swipe hint", [&] { return data.hint->IsActive(); });
    player.Wait(1);
    player.Step("closed lips");
    // Along the glove's stroke, as often as it asks; a child's strokes stray from it.
    for (int swipe = 0; swipe < 2 && data.hint->IsActive(); ++swipe) {
        const std::optional<SeenHint> glove = HintShowing(Gesture::Swipe);
        if (!glove) throw Stall("no glove shows the swipe");
        const Vec2 stray{player.Between(-30, 30), player.Between(-30, 30)};
        player.Swipe(glove->tip + stray, glove->end + stray * 2, 1200);
        player.Wait(0.4f);
    }
    player.Step("open lips");
    const Handle<GameObject> syringe = data.tool;
    WaitToTake(player, syringe, "syringe");
    player.Use(
        syringe, Centre(syringe), Centre(data.lips.back()), [&] { return !Touchable(syringe); }, 0, 40,
        data.lips.back());
    player.Release();
    player.Wait(1);
    player.Step("injection");
}

void DirtPhase(Player& player) {
    const DirtyData& data = Data().dirtyData;
    const Handle<GameObject> tweezer = data.GetRequiredTool("Tweezer");
    player.Step("spiders");
    TouchEach(player, tweezer, TipOf(tweezer), Each(data.spiderData, &DirtSpiderData::spider), "tweezer");

    const Handle<GameObject> tissue = data.GetRequiredTool("Tissue");
    player.Step("dust");
    Wipe(player, tissue, Centre(tissue), data.dust, "tissue");
    PressNext(player);

    const Handle<GameObject> paste = data.GetRequiredTool("Tooth Paste");
    player.WaitUntil("the tooth paste", [&] { return Player::CanPress(paste); });
    player.Wait(0.8f);
    player.Step("tooth paste");
    player.Tap(paste);

    const Handle<GameObject> brush = data.GetRequiredTool("Brush");
    player.WaitUntil("the brush to be handed over", [&] { return Touchable(brush) && !AllGone(data.dirt); });
    player.Step("brush");
    Wipe(player, brush, Centre(brush), data.dirt, "brush", 0.03f);

    const Handle<GameObject> shower = data.GetRequiredTool("Shower");
    player.Step("shower");
    Wipe(player, shower, Centre(shower), data.toothPasteLayer, "shower", 0.1f);

    player.Step("water");
    Wipe(player, tissue, Centre(tissue), {data.waterLayer}, "tissue", 0.25f);
    PressNext(player);
}

void Worms(Player& player, const TeethInjuryData& data) {
    const Handle<GameObject> tweezer = data.GetRequiredTool("Tweezer");
    player.Step("worms");
    TouchEach(player, tweezer, TipOf(tweezer), Each(data.wormsData, &TeethWormsData::worm), "tweezer");
}

void RepairGlue(Player& player, const TeethInjuryData& data) {
    const Handle<GameObject> tube = data.GetRequiredTool("Repair Glue");
    const Objects spots = Each(data.repairGlueData, &RepairGlueData::glue);
    player.Step("repair glue");
    // The spots take colliders again for the tissue as soon as the last is glued, so the step is over once each shows
    // its glue, not once no spot can be touched.
    const Condition glued = [&] {
        return std::ranges::all_of(spots, [](const Handle<GameObject>& spot) { return !spot->Child(0).IsActive(); });
    };
    TouchEach(player, tube, TipOf(tube, 1), spots, "repair glue", {}, glued);
    const Handle<GameObject> tissue = data.GetRequiredTool("Tissue");
    player.Step("glue tissue");
    Wipe(player, tissue, Centre(tissue), spots, "tissue");
    PressNext(player);
}

void BlackHeads(Player& player, const TeethInjuryData& data) {
    const Handle<GameObject> tool = data.GetRequiredTool("Black Head");
    player.Step("black heads");
    TouchEach(player, tool, TipOf(tool), Each(data.blackHeadData, &TeethWormsData::wormBlackLayer), "black head tool");
}

void Pus(Player& player, const TeethInjuryData& data) {
    const Handle<GameObject> needle = data.GetRequiredTool("Pimple Pop");
    player.Step("pus");
    TouchEach(player, needle, TipOf(needle), Each(data.teethPusData, &TeethPusData::frontLayer), "needle");
    for (const TeethPusData& pimple : data.teethPusData) {
        player.WaitUntil("the squeeze hint", [&] { return pimple.handPinchIndication->IsActive(); });
        player.Wait(0.5f);
        player.Step("squeeze");
        // A touch anywhere squeezes; a child touches the glove.
        player.TapAt(OnScreen(pimple.handPinchIndication->Position().xy()));
    }
    const Handle<GameObject> tissue = data.GetRequiredTool("Tissue");
    player.Step("pus tissue");
    Wipe(player, tissue, Centre(tissue), Each(data.teethPusData, &TeethPusData::dirtyLayer), "tissue");
    PressNext(player);
}

void Pimples(Player& player, const TeethInjuryData& data) {
    const Handle<GameObject> tweezer = data.GetRequiredTool("Tweezer");
    player.Step("pimples");
    TouchEach(player, tweezer, TipOf(tweezer), Each(data.teethPimplesData, &TeethPimplesData::backLayer), "tweezer");
}

void InjuryPhase(Player& player) {
    const TeethInjuryData& data = Data().teethInjuryData;
    for (const InjuryActivities entry : data.totalActivitiesList) {
        switch (entry) {
            case InjuryActivities::Worms:
                Worms(player, data);
                break;
            case InjuryActivities::Injury:
                RepairGlue(player, data);
                break;
            case InjuryActivities::BlackHead:
                BlackHeads(player, data);
                break;
            case InjuryActivities::Pus:
                Pus(player, data);
                break;
            case InjuryActivities::Pimples:
                Pimples(player, data);
                break;
        }
    }
}

/// Ends by the checker machine for odd seeds, and else by tapping the four bad teeth.
void PainCheck(Player& player) {
    const TeethPainCheckerAndMarkerData& data = Data().teethPainCheckerAndMarkerData;
    const Handle<GameObject> probe = data.painCheckerTool;
    const Objects bad = Each(data.brokenTeeth, &Teeth::teeth);
    // Whatever tooth the tip crosses is tapped, and the machine runs at its touch.
    Objects inTheWay = data.unBrokenTeeth;
    inTheWay.insert(inTheWay.end(), bad.begin(), bad.end());
    inTheWay.push_back(data.painCheckerTrigger);
    WaitToTake(player, probe, "pain checker");
    player.Wait(0.5f);
    player.Step("pain checker");
    if (player.Sometimes(0.6f)) {
        // Trying the sound teeth is a child's own idea.
        const Player::Aside aside(player);
        Objects some = player.InAnyOrder(data.unBrokenTeeth);
        some.resize(2);
        TouchEach(player, probe, TipOf(probe), some, "pain checker", inTheWay);
    }
    const auto ended = [&] { return Touchable(data.markerTool); };
    if (player.options.seed % 2 == 1) {
        // On the way to the machine the tip may tap a tooth; the machine's second run ends the check all the same.
        while (!ended()) {
            player.WaitUntil("the pain checker to be handed over", [&] { return Touchable(probe) || ended(); });
            if (ended()) break;
            player.Use(
                probe, TipOf(probe), Centre(data.painCheckerTrigger), [&] { return !Touchable(probe); }, 0, 40,
                data.painCheckerTrigger);
            player.Release();
            player.Within(1, ended);
            player.Step("checker machine");
        }
    } else {
        // The glove leads to the machine; the checker put to each tooth in turn is the rules' other way, unhinted. The
        // tip may have crossed every bad tooth already, or run the machine to its end, on the way to the others.
        const Player::Unhinted toothByTooth(player, "the pain checker put to each tooth");
        TouchEach(player, probe, TipOf(probe), bad, "pain checker", inTheWay, ended);
    }
    player.WaitUntil("the marker", ended);
    const int painful = TeethAndLipsGameManager::Instance->counterForTeethPainChecker;
    player.Step(painful == std::ssize(bad) ? "checked tooth by tooth" : "checked by the machine");
}

void BadTeeth(Player& player) {
    const TeethPainCheckerAndMarkerData& check = Data().teethPainCheckerAndMarkerData;
    player.Step("marker");
    Objects marks;
    for (const Teeth& mark : check.markerData) marks.push_back(mark.teeth->Parent());
    TouchEach(player, check.markerTool, TipOf(check.markerTool), marks, "marker");

    const BrokenTeethData& pulling = Data().brokenTeethData;
    const Handle<GameObject> pliers = pulling.brokenTeethTool;
    WaitToTake(player, pliers, "pliers");
    player.Step("pliers");
    TouchEach(player, pliers, TipOf(pliers), Each(pulling.brokenTeeth, &Teeth::teeth), "pliers");
    PressNext(player);

    const TissueTeethData& sockets = Data().tissueTeethData;
    WaitToTake(player, sockets.tool, "socket tweezer");
    player.Step("sockets");
    TouchEach(player, sockets.tool, TipOf(sockets.tool), sockets.simpleTissueLayer, "socket tweezer");
    player.WaitUntil("the tissues to soak", [&] { return sockets.loadingBar->IsActive(); });
    player.Wait(0.5f);
    player.Shot("soaking");
}

/// Rubs the tool over every point of its step, as one who goes over the teeth until they all look done.
void Draw(Player& player, Handle<GameObject> tool, Handle<GameObject> points, std::string_view what) {
    const Objects all = ChildrenOf(*points);
    player.WaitUntil(fmt::format("the {}'s points", what), [&] { return !AllGone(all); });
    WaitToTake(player, tool, what);
    const Place tip = Centre(tool->Find("Tip")->Child(0));
    player.Step(std::string(what));
    const Objects order = player.InAnyOrder(all);
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The last point takes the tool away, and the next step may use the same points.
        if (!Touchable(tool)) break;
        const Handle<GameObject>& point = order[i];
        if (Waiting(point))
            player.Use(
                tool, tip, Centre(point), [&] { return !Waiting(point) || !Touchable(tool); }, 0.05f, 40, point);
        if (i == order.size() / 2) player.Shot(fmt::format("{} at work", what));
    }
    player.Release();
}

void Finishing(Player& player) {
    const TeethGlueData& glue = Data().teethGlueData;
    Draw(player, glue.tool, glue.collisionObjects, "glue");
    Draw(player, glue.glueSuckerTool, glue.collisionObjects, "glue sucker");
    PressNext(player);
    const TeethCleaningData& polish = Data().teethCleaningData;
    Draw(player, polish.teethCleaningTool, polish.collisionObjects, "cleaner stick");

    const BracesData& braces = Data().bracesData;
    const Objects rows = player.InAnyOrder(Objects{braces.bottomBracesParent, braces.upBracesParent});
    player.WaitUntil("the rows for the braces", [&] { return !AllGone(rows); });
    player.Step("braces");
    // The braces go onto whichever row they meet first, and come back for the other, with no glove this time.
    const Player::Unhinted secondRow(player, "the braces' second row");
    while (!AllGone(rows)) {
        player.WaitUntil("the braces to be handed over", [&] { return Touchable(braces.bracesTool); });
        const Handle<GameObject> row = *std::ranges::find_if(rows, Waiting);
        player.Use(
            braces.bracesTool, Centre(braces.bracesTool), Centre(row),
            [&] { return !Waiting(row) || !Touchable(braces.bracesTool); }, 0, 40, row);
        player.Release();
    }
    const WireBracesData& wires = Data().wireBracesData;
    player.WaitUntil("the wires", [&] { return Player::CanPress(wires.bottomBracesWire); });
    player.Wait(0.7f);
    player.Step("wires");
    for (const Handle<GameObject>& wire : player.InAnyOrder(Objects{wires.bottomBracesWire, wires.upBracesWire})) {
        player.Fidget();
        // A tap on the way may have threaded it already; then it runs along the teeth and takes no press.
        const auto threaded = [&] { return !wire || !wire->Get<BracesWireSwipe>(); };
        if (threaded()) continue;
        if (player.TryPress(wire, 30, true, threaded)) {
            player.Release();
            if (player.Sometimes(0.5f) && !threaded()) player.TapAt(player.Finger());
        } else if (!threaded()) {
            throw Stall(fmt::format("could not thread {}", wire->name));
        }
    }
    player.WaitUntil("the reveal", [&] { return Data().tissueTeethData.loadingBar->IsActive(); });
    player.Wait(1.5f);
    player.Shot("reveal");
    player.WaitUntil("the smile", [&] { return Data().smileLips->IsActive(); });
}

}  // namespace

Ending PlayTeeth(Player& player) {
    Injection(player);
    DirtPhase(player);
    InjuryPhase(player);
    PainCheck(player);
    BadTeeth(player);
    Finishing(player);
    return PhotoAndClaim(player);
}

}  // namespace playtest
