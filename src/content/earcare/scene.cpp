/*
 * Assembles the ear care scene and turns the level tables into the data its driver plays. Each
 * step becomes templates that build its objects later, when they are given a root. A step's item
 * and module share one visit, so the tool aims at the very spots where the targets stand.
 */
#include "content/earcare/scene.h"

#include <algorithm>

#include "content/earcare/layout.h"
#include "content/earcare/levels.h"
#include "content/kit/kit.h"
#include "earcare/ui_manager.h"

namespace content {
namespace earcare {
namespace {

using namespace TrelvicNew;

// Everything is captured by value, since the tables are temporaries that are gone before a
// template runs. The root is named before `build`, because AddHolder reads that name.
Template Bind(std::string name, Step::Builder build, Visit visit) {
    return [=](GameObject& root) {
        root.name = name;
        build(root, visit);
    };
}

/// The map shuffles the levels, so a table's rows go to the entries that its slots name.
std::vector<LevelsData> InStoredOrder(const std::vector<EarLevel>& table) {
    // If the scene's entries have the numbers 2, 0 and 1, rows 0, 1 and 2 land at those places.
    // `at` throws when a table has fewer rows than the scene has entries.
    std::vector<LevelsData> list(table.size());
    int row = 0;
    for (const auto& [slot, info] : LevelData::LevelInfos) {
        if (info.sceneName != LevelNames::TrelvicNew) continue;
        list.at(info.sceneLevelNumber) = Describe(table.at(row), row);
        ++row;
    }
    return list;
}

}  // namespace

LevelsData Describe(const EarLevel& level, int variety) {
    const Client client = ClientOf(level.client);
    const int count = std::ssize(level.steps);
    // The index of the first step without room, or `count` if there is none. For Ear, Skin, None,
    // None it is 2.
    const int cleaning = std::ranges::find(level.steps, Room::None, &Step::room) - level.steps.begin();
    LevelsData data{level.title, [=](GameObject& root) { BuildClient(root, client, cleaning, count); }, {}, {}};

    const auto spots = LayOut(client, level.steps, variety);
    for (int i = 0; i < count; ++i) {
        const Step& step = level.steps[i];
        const Visit visit{client, spots[i]};
        // Items may be fewer than modules, so their indices need not match.
        if (step.item) data.items.push_back(Bind(step.name, step.item, visit));
        data.moduleData.push_back({Bind(step.name, step.module, visit), step.checkpoint});
    }
    return data;
}

}  // namespace earcare

void BuildEarCareScene() {
    using namespace earcare;
    using namespace TrelvicNew;

    kit::AddMainCamera(kViewSize);
    auto& ui = CreateObject("Ui").Add<UiManager>();
    GameObject& hud = kit::AddHud(ui);
    kit::AddLevelEnd(ui, {.centre = Px(352, 640), .height = 860 * kPx});
    ui.nextButtonForActivities = kit::AddNextButton(hud, [&ui] { ui.OnNextPressedForActivities(); }).gameObject();
    kit::AddEarSoundBank();

    GameObject& level = CreateObject("Level");
    auto& spawner = level.Add<LevelAsset>();
    spawner.earParent = level.AddChild("Ear");
    spawner.itemsParent = level.AddChild("Items");
    spawner.modulesParent = level.AddChild("Modules");

    auto& driver = level.Add<LevelManager>();
    driver.levelAsset = spawner;
    driver.levels = InStoredOrder(SimpleLevels());
    driver.levelsForRemoteConfig = InStoredOrder(RemoteLevels());
    // The result is not checked, so a ParticlesManager must already be in the scene.
    driver.moduleCompleteParticles = FindComponent<ParticlesManager>()->particles;
    GameObject& ceiling = kit::AddOverlay("Confetti", kit::Order::kCelebration).AddChild("Ceiling", {0, 640});
    driver.levelCompleteParticles = ceiling.Add<ParticleSystem>(kit::Confetti());
}

}  // namespace content
