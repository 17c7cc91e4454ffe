/*
 * Runs the ear cleaning as a list of tasks, each with its button, its machine and its things to
 * clean. The tools share the list and its current task through itemData, but each keeps a copy of
 * the task number, which it renews when pressed. A button arms the things of its task; contacts
 * with a tool then fade them step by step, or for the dropper one by one after a timed drip.
 * CompleteTask disarms them, moves the shared number on and lights the next button, or after the
 * last task brings the loading screen.
 */
#include "gameplay/older_ear/cleaning_items_drag.h"

#include "frame/frame.h"

namespace gameplay {
namespace {

struct RubbingTool {
    std::string_view name, tag, sound;
};

// The dropper has no row here, so its "Pimple" contacts never rub; OnTriggerEnter handles them.
constexpr RubbingTool kRubbingTools[] = {
    {"spray1", "Geams", "Spray"},
    {"Cotton_Bud", "Stone", "Ear Bud"},
    {"Mud Cleaner", "Blood Clean", "Water Machine"},
    {"Water Cleaner", "Water Cleaner", "Soap Rubbing"},
};

const RubbingTool* ToolWith(std::string_view RubbingTool::*field, std::string_view value) {
    const auto found = std::ranges::find(kRubbingTools, value, field);
    return found == std::end(kRubbingTools) ? nullptr : found;
}

// The hint is the second child, or the first where there is only one.
GameObject& HintOf(Obj holder) { return holder->Child(holder->ChildCount() == 1 ? 0 : 1); }

}  // namespace

void CleaningItemsDrag::OnStart() {
    if (gameObject().name != "spray1") return;
    Log::Debug("{}", currentTask);
    currentTask = totalItemsData->currentTask;
    OffCleaningButtons(currentTask);
}

void CleaningItemsDrag::OffCleaningButtons(int task) {
    LightButtons(CleaningButtons, false);
    // With five buttons, tasks 0 to 4 light one, and 5 falls through to the ending.
    if (task < std::ssize(CleaningButtons)) return LightButton(CleaningButtons[task], true);
    HideAll(Machines);
    HideAll({EarCleaningDataPArent, EarCleaningMachineParent, CleaningButtons.at(0)->Parent()});
    Show(loadingScreen);
    // Tweens, not a routine: this tool has just been hidden.
    const Handle<Image> bar = loadingScreen->Child(2).Child(0).Get<Image>();
    Tween::Fill(bar, 0.5f, 2).SetEase(Ease::Linear).OnComplete([this, bar] {
        Tween::Fill(bar, 1, 2).SetEase(Ease::Linear).OnComplete([this] {
            Hide(loadingScreen);
            Show(NextCatetegory);
        });
    });
}

void CleaningItemsDrag::OnPressingGeamsSprayButton(int task) {
    AudioManager::Click();
    for (const Data& item : totalItemsData->totalTask.at(task).Taskdata) {
        item.TaskGameObject->SetTag(ItemsTaskTags.at(task));
        Show(item.TaskGameObject->Child(0));
        // The colliders come only with the task's button, so the things of later tasks are not
        // armed early.
        item.TaskGameObject->Add<BoxCollider>();
        item.TaskGameObject->Add<Body>().gravityScale = 0;
    }
    // Also keeps a second press from adding another collider and body to each thing.
    LightButton(CleaningButtons.at(task), false);
    CloseAllMachine(task);
}

void CleaningItemsDrag::CloseAllMachine(int task) {
    HideAll(Machines);
    const Obj machine = Machines.at(task);
    Show(machine);
    Tween::LocalMoveX(machine, -0.1799999f, 0.25f).OnComplete([machine] { Show(HintOf(machine)); });
}

void CleaningItemsDrag::OnUpdate() {
    // The hint shows at first until the tool is pressed; after that, again whenever the tool has lain a while with its
    // task not over, after a let-go or a drop. A task whose things are all clean is over only at the next rub.
    const bool mine = HasTask() && Machines.at(currentTask) == gameObject().Parent();
    // The two seconds of a drip do not count as lying idle.
    const bool idle = touched_ && !held_ && !dropping_ && mine;
    idleFor_ = idle ? idleFor_ + Time::Delta() : 0;
    GameObject& hint = HintOf(gameObject());
    if (idleFor_ >= kHintAgainAfter && !hint.IsActiveSelf()) Show(hint);
}

void CleaningItemsDrag::OnPress() {
    if (LoadingCheck::isLoadingOpem) return;
    held_ = touched_ = true;
    isDragging = true;
    startPosition = gameObject().Position();
    // Another tool may have finished a task since this copy was taken.
    currentTask = totalItemsData->currentTask;
    Hide(HintOf(gameObject()));
    SetWorking(true);
}

void CleaningItemsDrag::OnDrag() {
    if (LoadingCheck::isLoadingOpem || !isDragging) return;
    gameObject().SetPosition({Input::PointerInWorld(), gameObject().Position().z});
}

void CleaningItemsDrag::OnRelease() {
    held_ = false;
    // A drop or a finished task has cleared isDragging, and a let-go must not pull the tool away
    // from the drop point.
    if (LoadingCheck::isLoadingOpem || !isDragging) return;
    isDragging = false;
    SetWorking(false);
    gameObject().SetPosition(startPosition);
}

void CleaningItemsDrag::SetWorking(bool working) {
    GameObject& tool = gameObject();
    if (const RubbingTool* rubbing = ToolWith(&RubbingTool::name, tool.name)) {
        working ? AudioManager::Play(rubbing->sound) : AudioManager::Stop(rubbing->sound);
    }
    if (tool.name == "Mud Cleaner") {
        RendererOf(tool.Child(0)).SetEnabled(!working);
        RendererOf(tool.Child(0).Child(0)).SetEnabled(working);
        working ? ParticlesOf(tool.Child(2)).Play() : ParticlesOf(tool.Child(2)).Stop();
    } else if (!working) {
        Hide(tool.Child(0));
    } else if (tool.name == "spray1") {
        Show(tool.Child(0));
        Animate(tool, "Gem Spray animation");
        // The callback keeps a reference, so the tool must still exist 0.2 seconds later.
        CallAfter(0.2f, [&tool] { Animate(tool, "Spray Flipping Animation"); });
    }
}

void CleaningItemsDrag::OnTriggerStay(Collider& other) {
    if (HasTask() && ToolWith(&RubbingTool::tag, other.gameObject().tag)) CleaningCheck(other.gameObject());
}

void CleaningItemsDrag::CleaningCheck(GameObject& touched) {
    // Starting at 8, the counter lets the first contact through, then the ninth and the
    // seventeenth.
    if (skipAltration++ % 8 != 0) return;
    if (AllClean()) {
        AudioManager::Stop(ToolWith(&RubbingTool::tag, touched.tag)->sound);
        return CompleteTask();
    }
    for (Data& item : Items()) {
        if (item.TaskName != touched.name) continue;
        // A single child is the mark alone, with no particles to play.
        if (item.TaskGameObject->ChildCount() != 1) ParticlesOf(item.TaskGameObject->Child(1)).Play();
        // From 1, about ten rubs bring this down to zero; the clamp below keeps the alpha in range
        // if it goes under.
        item.i -= 0.1f;
        RendererOf(touched).color = Color::White().WithAlpha(Clamp01(item.i));
        if (item.i > 0) continue;
        Hide(item.TaskGameObject->Child(0));
        item.isTaskDone = true;
    }
}

void CleaningItemsDrag::OnTriggerExit(Collider& other) {
    if (!HasTask() || other.gameObject().tag != "Blood Clean") return;
    for (const Data& item : Items()) {
        if (item.TaskName == other.gameObject().name) ParticlesOf(item.TaskGameObject->Child(1)).Stop();
    }
}

void CleaningItemsDrag::OnTriggerEnter(Collider& other) {
    if (!HasTask() || dropping_ || other.gameObject().tag != "Pimple") return;
    // Takes the tool out of the finger's hold, so that OnDrag cannot move it during the drip.
    isDragging = false;
    if (AllClean()) return CompleteTask("Tatoo Complete");
    for (Data& pimple : Items()) {
        if (pimple.TaskName != other.gameObject().name) continue;
        AudioManager::Play("Dropper");
        gameObject().SetPosition(pimple.TaskGameObject->Child(1).Position());
        Hide(pimple.TaskGameObject->Child(0));
        EnableBox(gameObject(), false);
        Animate(gameObject(), "Piple Drops Animation");
        WaitForPimpleAnimation(pimple);
    }
}

// The reference points into the shared list, which must not grow or shrink during the two seconds.
// The dropping_ flag keeps another pimple from starting a second drip meanwhile.
Routine CleaningItemsDrag::WaitForPimpleAnimation(Data& pimple) {
    dropping_ = true;
    co_await Seconds(2);
    dropping_ = false;

    AnimatorOf(gameObject()).SetEnabled(false);
    EnableBox(gameObject(), true);
    Hide(gameObject().Child(0));
    AudioManager::Stop("Dropper");
    pimple.i = 0;
    pimple.isTaskDone = true;
    RendererOf(pimple.TaskGameObject).color = Color::White().WithAlpha(0);
    Hide(pimple.TaskGameObject);
    // A finger still down may drag on without a new press.
    isDragging = true;
    gameObject().SetPosition(startPosition);
    if (AllClean()) CompleteTask();
}

void CleaningItemsDrag::CompleteTask(const char* sound) {
    isDragging = false;
    // This and the loop over Items() go by the old task number, so they come before the increment.
    Tween::LocalMoveX(Machines.at(currentTask), 6.03f, 0.25f);
    ParticlesOf(TaskCompletePArticles).Play();
    sound ? AudioManager::Play(sound) : AudioManager::PlayTaskComplete(AnyOf(taskCompleteSound));
    for (const Data& item : Items()) {
        Destroy(item.TaskGameObject->Get<BoxCollider>());
        Destroy(item.TaskGameObject->Get<Body>());
        Hide(item.TaskGameObject);
    }
    totalItemsData->currentTask = ++currentTask;
    OffCleaningButtons(currentTask);
}

}  // namespace gameplay
