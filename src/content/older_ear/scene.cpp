#include "content/older_ear/scene.h"

#include "content/older_ear/spa.h"

namespace content {
namespace older_ear {
namespace {

using namespace gameplay;

/// Where the stands stand once the rules have slid one in, and how far off they wait until then.
constexpr Vec2 kStands = Px(562, 1024);
constexpr float kStandOut = 6.03f;
constexpr float kBarY = -548;

class SpaScreen : public LevelScreen {
public:
    void OnStart() override {
        LevelScreen::OnStart();
        levelNumber->text = "Ear Spa";
    }
};

/// The glove over a task's button shows while the button may be pressed, and the swelling stops with it.
class ButtonCue : public Component {
public:
    Handle<Button> button;
    Handle<GameObject> hint, picture;

    void OnUpdate() override {
        hint->SetActive(button->interactable);
        if (!button->interactable) picture->SetLocalScale(1);
    }
};

GameObject& AddTaskButton(GameObject& bar, const Task& task, float x, std::function<void()> press) {
    Button& button = kit::AddPictureButton(bar, task.thing + " Button", kit::Toned("kit/ui/key", task.tone), {x, 0},
                                           std::move(press));
    GameObject& picture = kit::AddPicture(button.gameObject(), Prop(task.art), {0, 4}, {84, 84}).gameObject();
    button.gameObject().Add<AuthoredTween>("Beckon", [&picture](GameObject&) {
        return Tween::Scale(picture, 1.16f, 0.45f)
            .From(Vec3::All(1))
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::kForever, LoopType::Yoyo);
    });
    auto& cue = button.gameObject().Add<ButtonCue>();
    cue.button = button;
    cue.picture = picture;
    cue.hint = kit::AddTapHint(button.gameObject(), "Hint", {-30, -24});
    return button.gameObject();
}

/// The rules fill the image of its third child's first child, so the bar is moved out from under the wall.
GameObject& AddSpaLoading() {
    GameObject& screen = kit::AddOverlay("Spa Loading", kit::Order::kLoading);
    const Handle<GameObject> track = kit::AddLoadingPicture(screen).bar.gameObject().Parent();
    const Handle<GameObject> title = track->Parent()->Child(2);
    title->SetParent(screen, false);
    track->SetParent(screen, false);
    return screen.SetActive(false);
}

/// The panel that the rules show at the very end; its button goes back to the map.
GameObject& AddEnding(LevelScreen& screen) {
    GameObject& panel = kit::AddOverlay("All Clean", kit::Order::kFinishPanel);
    kit::AddCover(panel, "Shade");
    // It has to be answered.
    kit::CloseOnBack(panel, {});
    GameObject& window = kit::AddWindow(panel, "All clean!", {600, 780}, {0, 60});
    kit::PopIn(window);
    kit::AddPicture(window, Sprite("older_ear/girl/girl"), {0, 6}, {500, 536});
    ParticleStyle twinkles = kit::Sparkle();
    twinkles.burst = 3;
    twinkles.rate = 7;
    twinkles.loop = true;
    twinkles.area = {150, 300};
    kit::AddEmitter(window, "Twinkles", twinkles, {20, 30});
    kit::AddLabel(window, "What a sparkly ear!", {0, -296}, 38, 520);
    kit::AddNextButton(panel, [&screen] { screen.OnHomePressed(); }, "Next Button", {0, -470})
        .gameObject()
        .SetActive(true);
    kit::AddEmitter(panel, "Confetti", kit::Confetti(), {0, 640});
    return panel.SetActive(false);
}

}  // namespace
}  // namespace older_ear

void BuildOlderEarScene() {
    using namespace older_ear;

    kit::AddMainCamera(kViewSize);
    auto& screen = CreateObject("Ui").Add<SpaScreen>();
    kit::AddHud(screen);
    CreateObject("Girl").Add<SpriteRenderer>(Sprite("older_ear/girl/girl"), Order::kGirl);

    GameObject& things = CreateObject("Things");
    GameObject& sparkles = CreateObject("Sparkles");
    GameObject& stands = CreateObject("Stands", kStands);
    GameObject& bar =
        kit::AddPicture(kit::AddOverlay("Task Bar", 10), Sprite("kit/ui/panel"), {0, kBarY}, {700, 170}).gameObject();
    bar.name = "Task Buttons";

    auto& list = things.Add<itemData>();
    std::vector<Handle<CleaningItemsDrag>> tools;
    std::vector<Obj> buttons, machines;
    const std::vector<Task> tasks = Tasks();
    for (int t = 0; t < std::ssize(tasks); ++t) {
        const Task& task = tasks[t];
        ItemsTask& items = list.totalTask.emplace_back();
        for (int i = 0; i < std::ssize(task.spots); ++i) items.Taskdata.push_back(AddThing(things, sparkles, task, i));

        // Every stand starts out active, so that each tool's start handler runs; the rules hide all but one.
        GameObject& stand = stands.AddChild(task.name + " Stand", {kStandOut, 0});
        stand.Add<SpriteRenderer>(Prop("stand"), Order::kStand);
        machines.push_back(stand);
        GameObject& tool = AddTool(stand, task, *items.Taskdata.front().TaskGameObject);
        LeadOnTo(tool, items.Taskdata);
        tools.push_back(tool.Add<CleaningItemsDrag>());
        const float x = (t - (std::ssize(tasks) - 1) / 2.0f) * 134;
        buttons.push_back(AddTaskButton(bar, task, x, [spray = tools.front(), t] {
            if (spray) spray->OnPressingGeamsSprayButton(t);
        }));
    }

    GameObject& loading = AddSpaLoading();
    GameObject& ending = AddEnding(screen);
    const Handle<ParticleSystem> celebration = FindComponent<ParticlesManager>()->particles.front();
    for (const Handle<CleaningItemsDrag>& tool : tools) {
        tool->taskCompleteSound = {"jingles/task_1", "jingles/task_2", "jingles/task_3"};
        tool->TaskCompletePArticles = celebration->gameObject();
        tool->totalItemsData = list;
        tool->CleaningButtons = buttons;
        tool->Machines = machines;
        tool->EarCleaningMachineParent = stands;
        tool->EarCleaningDataPArent = things;
        tool->NextCatetegory = ending;
        tool->loadingScreen = loading;
    }
}

}  // namespace content
