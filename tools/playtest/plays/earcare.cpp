#include "playtest/plays/earcare.h"

#include "earcare/decoration/ear_ring_controller.h"
#include "earcare/decoration/tattoo_controller.h"
#include "earcare/level_manager.h"
#include "earcare/tools/cotton_stick.h"
#include "earcare/tools/pimples.h"
#include "earcare/tools/rub.h"
#include "earcare/tools/waxing.h"
#include "earcare/ui_manager.h"
#include "playtest/plays/eardeco.h"
#include "playtest/steps.h"

namespace playtest {
namespace {

using namespace TrelvicNew;

/// How far a tool that wipes is moved to and fro, in world units: about 25 pixels at rest.
constexpr float kRub = 0.6f;
/// How near a pulsing mark must be to a target to stand for it, in world units.
constexpr float kMarked = 2.4f;
/// The longest that the salon keeps the player waiting for a tool.
constexpr float kLongestWait = 30;

/// The module at work: the newest under the level's modules.
Handle<GameObject> RunningModule() {
    const auto& modules = LevelManager::Instance->levelAsset->modulesParent->Children();
    for (auto module = modules.rbegin(); module != modules.rend(); ++module) {
        if (!(*module)->IsDoomed()) return **module;
    }
    return nullptr;
}

/// Whether the module has handed back: it is gone, or the level waits for Next or for the photo.
bool HandedBack(Handle<GameObject> module) {
    const UiManager& screen = *UiManager::Instance;
    return !module || module->IsDoomed() || screen.nextButtonForActivities->IsActive() ||
           screen.cameraButton->IsActive();
}

Handle<GameObject> ShownHint(std::string_view name) {
    const Handle<GameObject> hint = FindObject(name);
    return hint && hint->IsActive() ? hint : nullptr;
}

/// Taps where a hint asks for a squeeze, if one shows. A finger anywhere squeezes, but a child goes for the hint.
bool AnswerSqueeze(Player& player) {
    const Handle<GameObject> hint = ShownHint("Squeeze hint");
    if (!hint) return false;
    player.Wait(player.options.sloppy ? player.Between(0.1f, 1.5f) : 0.3f);
    player.TapAt(OnScreen(hint->Position().xy()));
    if (!player.options.shots.empty()) {
        player.Wait(1.2f);
        player.Shot("squeezing");
    }
    return true;
}

/// Waits until the tool can be taken, squeezing whatever asks for it meanwhile. False if `finished` first.
bool AwaitTool(Player& player, const Handle<ToolController>& tool, const Condition& finished) {
    for (const double end = Time::RealNow() + kLongestWait;;) {
        if (finished()) return false;
        if (tool && tool->isDragEnable && tool->gameObject().IsActive()) return true;
        if (AnswerSqueeze(player)) continue;
        if (Time::RealNow() >= end) {
            throw Stall(fmt::format("{} never came to hand", tool ? tool->gameObject().Describe() : "a tool"));
        }
        player.Frame();
    }
}

/// What the tool is wanted on: the colliders that carry the tag of its tip, and are live. A tool that makes its
/// target live only while it is held wants those that show.
std::vector<Handle<Collider>> TargetsOf(const ToolContact& tip) {
    std::vector<Handle<Collider>> live, shown;
    for (const Handle<Collider>& collider : FindComponents<Collider>()) {
        if (collider->gameObject().tag != tip.toolTag || collider->IsDoomed()) continue;
        (collider->IsLive() ? live : shown).push_back(collider);
    }
    return live.empty() ? shown : live;
}

bool IsMarked(const Collider& target) {
    const Vec2 middle = target.Bounds().Centre();
    return std::ranges::any_of(FindComponents<SpriteRenderer>(), [middle](const Handle<SpriteRenderer>& sprite) {
        return sprite->gameObject().name == "Mark" && Distance(sprite->gameObject().Position().xy(), middle) < kMarked;
    });
}

/// A tool that paints goes to the nearest spot left; others go where a mark pulses, in any order.
Handle<Collider> Choose(Player& player, std::vector<Handle<Collider>> targets, Vec2 tip, bool sweeps) {
    if (sweeps) {
        return std::ranges::min(
            targets, {}, [tip](const Handle<Collider>& target) { return Distance(target->Bounds().Centre(), tip); });
    }
    const auto unmarked = std::ranges::stable_partition(targets, [](const auto& target) { return IsMarked(*target); });
    if (unmarked.begin() != targets.begin()) targets.erase(unmarked.begin(), unmarked.end());
    return player.InAnyOrder(targets).front();
}

/// Takes the tool to its targets until `finished`.
void WorkWith(Player& player, Handle<ToolController> tool, const Condition& finished) {
    const Handle<GameObject> tip = tool->gameObject().Find("Tip");
    const ToolContact& contact = *tip->Get<ToolContact>();
    const bool sweeps = static_cast<bool>(tip->Get<MarkerTrigger>());
    const bool takesOver = static_cast<bool>(tip->Get<TargetTrigger>());
    const float rub = tip->Get<SpotTrigger>() || tip->Get<WipeTrigger>() ? kRub : 0;

    while (AwaitTool(player, tool, finished)) {
        const std::vector<Handle<Collider>> targets = TargetsOf(contact);
        if (targets.empty()) {
            player.Frame();
            continue;
        }
        const Handle<Collider> target = Choose(player, targets, tip->Position().xy(), sweeps);
        const bool wasLive = target->IsLive();
        player.Use(
            tool->gameObject(), PlaceOf(tip), ColliderOf(target->gameObject()),
            [&] { return !target || (wasLive && !target->IsLive()) || !tool->isDragEnable || finished(); }, rub, 40,
            target->gameObject());
        // Such a tool works on the target by itself, and is given back.
        if (takesOver) player.Release();
        if (!sweeps && !player.options.shots.empty()) {
            const std::string name = tool->gameObject().Parent()->name;
            player.Wait(takesOver ? 1.2f : 0);
            player.Shot(name + " at work");
        }
        if (!sweeps && !player.IsDown()) player.Fidget();
    }
    player.Release();
}

/// Holds the screen at `point` until `done`. A sloppy player lets go now and then, and the hint asks again.
/// Holds the screen where the hint of that name shows, or last showed, until `done`. A sloppy player lets go now and
/// then, and the hint asks again.
void HoldUntil(Player& player, Handle<GameObject> hint, const Condition& done, std::string_view what) {
    const Player::Acting holding(player, Act::Hold);
    const Place at = PlaceOf(hint);
    player.PressAt(OnScreen(at()));
    while (player.Sometimes(0.4f) && !player.Within(player.Between(0.2f, 1.2f), done)) {
        player.Release();
        player.Wait(player.Between(0.1f, 0.8f));
        player.PressAt(OnScreen(at()));
    }
    player.WaitUntil(what, done);
    player.Release();
}

void SqueezeEach(Player& player, const Condition& over) {
    while (!over()) {
        if (!AnswerSqueeze(player)) player.Frame();
    }
}

/// The stick is tapped, goes into a pore, and works there while the screen is held. A child may have tapped it
/// already, on the way in.
void CleanPores(Player& player, Handle<CottonStickController> stick, const Condition& over) {
    const auto& pores = CottonStickData::Instance->cottonStickAssetsList;
    const auto inPore = [&pores]() -> Handle<GameObject> {
        const auto standing =
            std::ranges::find_if(pores, [](const auto& pore) { return pore.cottonStick->IsActive(); });
        return standing == pores.end() ? nullptr : standing->cottonStick;
    };
    while (!over()) {
        if (const Handle<GameObject> working = inPore()) {
            player.Wait(0.3f);
            player.Step("cotton stick in a pore");
            HoldUntil(
                player, stick->indication, [&] { return over() || !working->IsActive(); }, "the stick to come out");
        } else if (stick->handIndication->IsActive() && Player::CanPress(stick->gameObject())) {
            // Fidgeting may have sent the tool off already.
            player.Fidget();
            if (player.TryPress(stick->gameObject(), 3, true, [&] { return over() || inPore(); })) player.Wait(0.08f);
            player.Release();
        } else {
            player.Frame();
        }
    }
    // A child taps the tool once more as it leaves.
    const Player::Aside again(player);
    if (stick && player.Sometimes(0.5f)) player.TapAt(OnScreen(stick->gameObject().Position().xy()));
}

/// The first strip is peeled by its corner; another rolls up while the screen is held. Until `off`.
void Peel(Player& player, const WaxingData::WaxData& area, const Condition& off) {
    player.Wait(0.4f);
    player.Step("wax strip");
    const GameObject& strip = *area.waxHairMergeLayer;
    if (const Handle<GameObject> corner = strip.Find("Strip")) {
        const Player::Acting peeling(player, Act::Swipe);
        player.Press(corner);
        player.MoveTo(player.Finger() + Vec2(-player.Between(240, 340), player.Between(-30, 30)), 500);
        player.Arrived();
        player.Release();
    } else {
        HoldUntil(player, strip.Find("Hold hint"), off, "the strip to roll up");
    }
    player.WaitUntil("the strip to come off", off);
}

void WaxAndPeel(Player& player, Handle<WaxingController> brush, const Condition& over) {
    for (const auto& area : WaxingData::Instance->waxData) {
        std::optional<Player::Unhinted> later;
        if (&area != &WaxingData::Instance->waxData.front()) later.emplace(player, "the later wax patches");
        WorkWith(player, brush, [&] { return over() || brush->waxAnimation; });
        if (over()) return;
        Peel(player, area, [&] { return over() || !brush->waxAnimation; });
    }
}

void WaxTheCanal(Player& player, Handle<WaxingInsideEarController> brush, const Condition& over) {
    WorkWith(player, brush, [&] { return over() || brush->isWaxCreamDone; });
    player.WaitUntil("the wax stick", [&] { return over() || brush->waxStick->IsActive(); });
    if (!over()) WorkWith(player, brush->waxStick->Get<ToolController>(), over);
}

}  // namespace

void PlayEarCareModule(Player& player, GameObject& root) {
    const Handle<GameObject> module = root;
    const Condition over = [module] { return HandedBack(module); };
    const std::string name = module->name;
    player.Wait(0.2f);
    player.Step(name);
    // A module that the remote flags skip is gone by now.
    if (!module) return;
    if (module->GetInChildren<EarRingController>()) return PlayEarrings(player);
    if (module->GetInChildren<TattooController>()) return PlayTattoo(player);
    if (module->GetInChildren<PimplePinchController>()) return SqueezeEach(player, over);
    if (const auto stick = module->GetInChildren<CottonStickController>()) return CleanPores(player, stick, over);
    if (const auto brush = module->GetInChildren<WaxingController>()) return WaxAndPeel(player, brush, over);
    if (const auto brush = module->GetInChildren<WaxingInsideEarController>()) return WaxTheCanal(player, brush, over);
    const Handle<ToolController> tool = module->GetInChildren<ToolController>();
    if (!tool) throw Stall(fmt::format("no play knows the module \"{}\"", module->name));
    WorkWith(player, tool, over);
}

void PlayEarCareModules(Player& player) {
    PlayEarCareModulesUntil(player, [](const GameObject&) { return false; });
}

Handle<GameObject> PlayEarCareModulesUntil(Player& player, const std::function<bool(const GameObject&)>& stop) {
    const UiManager& screen = *UiManager::Instance;
    ObjectId played;
    for (;;) {
        Handle<GameObject> module;
        player.WaitUntil(
            "the next module",
            [&] {
                module = RunningModule();
                return screen.cameraButton->IsActive() || screen.nextButtonForActivities->IsActive() ||
                       (module && module->Id() != played);
            },
            kLongestWait);
        if (screen.cameraButton->IsActive()) return nullptr;
        if (screen.nextButtonForActivities->IsActive()) {
            player.Step("checkpoint");
            player.Fidget();
            PressNext(player);
            continue;
        }
        if (stop(*module)) return module;
        played = module->Id();
        PlayEarCareModule(player, *module);
        player.Release();
        player.Step(module ? module->name + " done" : "module done");
    }
}

namespace {

const PlayFor kEarCare(SceneNames::kEarCare, [](Player& player) {
    PlayEarCareModules(player);
    return PhotoAndClaim(player, player.Sometimes(0.3f));
});

}  // namespace
}  // namespace playtest
