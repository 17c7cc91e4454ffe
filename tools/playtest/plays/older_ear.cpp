#include "gameplay/older_ear/cleaning_items_drag.h"
#include "playtest/plays.h"

// The ear spa: five tasks, each a button, a tool that comes in on its stand, and things on the ear to clean with it.
namespace playtest {
namespace {

using gameplay::CleaningItemsDrag;

constexpr float kRub = 0.12f;

Handle<GameObject> ToolOn(const GameObject& stand) {
    for (const Handle<CleaningItemsDrag>& tool : FindComponents<CleaningItemsDrag>()) {
        if (tool->gameObject().IsWithin(stand)) return tool->gameObject();
    }
    throw Stall(stand.Describe() + " holds no tool");
}

bool IsCleaned(const GameObject& thing) { return !thing.IsActive() || !thing.Child(0).IsActiveSelf(); }

void CleanTask(Player& player, const CleaningItemsDrag& rules, int task) {
    const Handle<GameObject> stand = rules.Machines.at(task);
    player.WaitUntil("the tool's stand to come in", [&] { return stand->IsActive() && !Tween::IsTweening(stand); });
    const Handle<GameObject> tool = ToolOn(*stand);
    const Place tip = PlaceOf(tool, tool->Get<SpriteRenderer>()->sprite.Point("tip"));
    const bool drops = rules.ItemsTaskTags.at(task) == "Pimple";

    std::vector<Handle<GameObject>> things;
    for (const gameplay::Data& thing : rules.totalItemsData->totalTask.at(task).Taskdata)
        things.push_back(thing.TaskGameObject);
    // The rules hide all of a task's things when it ends; a pimple goes on its own once its drop has worked.
    const auto over = [&things] {
        return std::ranges::none_of(things, [](const auto& thing) { return thing->IsActive(); });
    };

    for (const Handle<GameObject>& thing : player.InAnyOrder(things)) {
        player.Use(
            tool, tip, PlaceOf(thing), [&] { return IsCleaned(*thing) || over(); }, drops ? 0 : kRub, 40, thing);
        player.Shot("cleaned one");
    }
    if (drops) {
        player.Release();
        player.WaitUntil("the last drop to work", over, 5);
    } else {
        // The task ends at the next rub after the last thing came clean.
        player.Use(tool, tip, PlaceOf(things.back()), over, kRub, 40, things.back());
        player.Release();
    }
}

const PlayFor kOlderEar(kOlderEarScene, [](Player& player) {
    const Handle<CleaningItemsDrag> rules = FindComponent<CleaningItemsDrag>();
    if (!rules) throw Stall("the spa has no tools");
    const int tasks = std::ssize(rules->CleaningButtons);
    for (int task = 0; task < tasks; ++task) {
        const Handle<GameObject> button = rules->CleaningButtons.at(task);
        player.WaitUntil("the task's button to light up", [&] { return button->Get<Button>()->interactable; });
        player.Wait(0.4f);
        player.Step(fmt::format("task {}", task + 1));
        player.Fidget();
        player.TapEagerly(button);
        CleanTask(player, *rules, task);
    }
    player.Step("loading");
    const Handle<GameObject> next = player.WaitFor("Next Button", 10);
    player.Wait(0.8f);
    player.Step("all clean");
    player.Fidget();
    player.TapEagerly(next);
    return Ending::Claimed;
});

}  // namespace
}  // namespace playtest
