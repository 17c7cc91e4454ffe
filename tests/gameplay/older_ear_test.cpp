#include "content/kit/hints.h"
#include "frame/played_game.h"
#include "gameplay/older_ear/cleaning_items_drag.h"

namespace {

using namespace gameplay;
using namespace playtest;

constexpr int kTasks = 5, kPimples = 2, kMostContacts = 1000;

/// The ear spa, loaded straight away. The tests stand in for the physics by handing the tools their contacts.
class OlderEar : public PlayedGame {
protected:
    OlderEar() {
        Scenes::Load(kOlderEarScene);
        player.WaitForScene(kOlderEarScene);
        player.Frame();
        spray_ = FindObject("spray1")->Get<CleaningItemsDrag>();
    }

    CleaningItemsDrag& Spray() const { return *spray_; }
    itemData& List() const { return *Spray().totalItemsData; }
    Collider& ColliderOf(int task, int thing) {
        return *List().totalTask.at(task).Taskdata.at(thing).TaskGameObject->Get<Collider>();
    }
    bool IsClean(int task, int thing) { return List().totalTask.at(task).Taskdata.at(thing).isTaskDone; }
    bool IsLit(int task) { return Spray().CleaningButtons.at(task)->Get<Button>()->interactable; }

    /// Presses the task's button and takes its tool, which is the only one on show.
    CleaningItemsDrag& Begin(int task) {
        player.Tap(Spray().CleaningButtons.at(task));
        player.Wait(0.3f);
        CleaningItemsDrag& tool = *FindComponent<CleaningItemsDrag>();
        tool.OnPress();
        return tool;
    }
    static void Rub(CleaningItemsDrag& tool, Collider& thing, int contacts) {
        for (int contact = 0; contact < contacts; ++contact) tool.OnTriggerStay(thing);
    }
    /// Each of a task's things until it is clean, then one of them until the task ends.
    void Clean(CleaningItemsDrag& tool, int task) {
        const int things = std::ssize(List().totalTask.at(task).Taskdata);
        for (int thing = 0; thing < things; ++thing) {
            if (task == kPimples) {
                tool.OnTriggerEnter(ColliderOf(task, thing));
                player.Wait(2.1f);
            } else {
                for (int contact = 0; contact < kMostContacts && !IsClean(task, thing); ++contact)
                    Rub(tool, ColliderOf(task, thing), 1);
            }
        }
        for (int contact = 0; contact < kMostContacts && task != kPimples && List().currentTask == task; ++contact)
            Rub(tool, ColliderOf(task, 0), 1);
        tool.OnRelease();
    }

private:
    Handle<CleaningItemsDrag> spray_;
};

TEST_F(OlderEar, AThingComesCleanOnTheTenthActingRubAndTheTaskEndsOnTheRubAfterTheLast) {
    CleaningItemsDrag& spray = Begin(0);
    ASSERT_EQ(std::ssize(List().totalTask.at(0).Taskdata), 3);
    // Only every eighth contact acts: the 1st, the 9th, ... the 73rd.
    Rub(spray, ColliderOf(0, 0), 72);
    EXPECT_FALSE(IsClean(0, 0));
    Rub(spray, ColliderOf(0, 0), 1);
    EXPECT_TRUE(IsClean(0, 0));
    Rub(spray, ColliderOf(0, 1), 80);
    Rub(spray, ColliderOf(0, 2), 80);
    EXPECT_TRUE(IsClean(0, 1) && IsClean(0, 2));

    // The last one has faded, but only the next acting contact, the 241st, ends the task.
    Rub(spray, ColliderOf(0, 2), 7);
    EXPECT_EQ(List().currentTask, 0);
    EXPECT_FALSE(IsLit(1));
    Rub(spray, ColliderOf(0, 2), 1);
    EXPECT_EQ(List().currentTask, 1);
    EXPECT_TRUE(IsLit(1));
    EXPECT_FALSE(IsLit(0));
}

TEST_F(OlderEar, APimpleIsDoneTwoSecondsAfterTheDropWhereverTheFingerGoes) {
    Clean(Begin(0), 0);
    Clean(Begin(1), 1);
    CleaningItemsDrag& dropper = Begin(kPimples);
    GameObject& tool = dropper.gameObject();
    const Vec3 rest = tool.Position();
    const GameObject& pimple = *List().totalTask.at(kPimples).Taskdata.at(0).TaskGameObject;

    dropper.OnTriggerEnter(ColliderOf(kPimples, 0));
    dropper.OnRelease();
    player.Wait(1.9f);
    EXPECT_EQ(tool.Position(), pimple.Child(1).Position());
    EXPECT_FALSE(tool.Get<BoxCollider>()->IsEnabled());
    EXPECT_TRUE(pimple.IsActive());

    player.Wait(0.2f);
    EXPECT_TRUE(IsClean(kPimples, 0));
    EXPECT_FALSE(pimple.IsActive());
    EXPECT_EQ(tool.Position(), rest);
    EXPECT_TRUE(tool.Get<BoxCollider>()->IsEnabled());
    EXPECT_EQ(List().currentTask, kPimples);
}

TEST_F(OlderEar, AfterTheLastTaskTheBarFillsInTwoStepsAndNoContactTakesAFinishedTaskUp) {
    std::vector<Handle<CleaningItemsDrag>> tools;
    for (int task = 0; task < kTasks; ++task) {
        tools.push_back(Begin(task));
        Clean(*tools.back(), task);
    }
    const CleaningItemsDrag& rules = Spray();
    EXPECT_FALSE(rules.CleaningButtons.at(0)->Parent()->IsActive());
    EXPECT_FALSE(rules.EarCleaningMachineParent->IsActive() || rules.EarCleaningDataPArent->IsActive());
    const Image& bar = *rules.loadingScreen->Child(2).Child(0).Get<Image>();
    player.Wait(2);
    EXPECT_NEAR(bar.fillAmount, 0.5f, 0.02f);
    player.Wait(1.9f);
    EXPECT_FALSE(rules.NextCatetegory->IsActive());
    player.Wait(0.2f);
    EXPECT_FALSE(rules.loadingScreen->IsActive());
    EXPECT_TRUE(rules.NextCatetegory->IsActive());

    // Each tool's own copy of the task is older than the list's, but none may take up a finished task again.
    GameObject& stray = CreateObject("Gem 1");
    auto& collider = stray.Add<BoxCollider>();
    for (const bool pressed : {false, true}) {
        for (const char* tag : {"Geams", "Stone", "Pimple", "Blood Clean", "Water Cleaner"}) {
            stray.SetTag(tag);
            for (const Handle<CleaningItemsDrag>& tool : tools) {
                if (pressed) tool->OnPress();
                tool->OnTriggerEnter(collider);
                Rub(*tool, collider, 8);
                tool->OnTriggerExit(collider);
                if (pressed) tool->OnRelease();
                player.Frame();
                const auto lit = std::ranges::count_if(
                    rules.CleaningButtons, [](const Obj& button) { return button->Get<Button>()->interactable; });
                EXPECT_EQ(std::tuple(List().currentTask, lit, rules.loadingScreen->IsActive()),
                          std::tuple(kTasks, 0, false))
                    << tag << " on " << tool->gameObject().name;
            }
        }
    }
    EXPECT_TRUE(rules.NextCatetegory->IsActive());
}

// A tool let go with its task not done shows its glove again within the while that a let-go waits, leading to the
// first thing still dirty; taken up again in time, or with its task done, it shows none.
TEST_F(OlderEar, ASprayLetGoWithItsTaskUndoneShowsItsGloveAgainAtTheNextDirtyThing) {
    player.Tap(Spray().CleaningButtons.at(0));
    player.Wait(0.3f);
    CleaningItemsDrag& spray = Spray();
    GameObject& glove = *spray.gameObject().Find("Hint");
    const auto& glovePoints = glove.Get<content::kit::GloveHint>()->target;
    const auto& things = List().totalTask.at(0).Taskdata;
    const Place nozzle = PlaceOf(spray.gameObject());
    const auto waitForGlove = [&] {
        player.WaitUntil(
            "the glove again", [&] { return glove.IsActiveSelf(); }, CleaningItemsDrag::kHintAgainAfter + 0.2f);
    };

    // Part of the first gem, and let go.
    player.Use(spray.gameObject(), nozzle, PlaceOf(things[0].TaskGameObject), [&] { return things[0].i < 0.6f; });
    player.Release();
    EXPECT_FALSE(glove.IsActiveSelf());
    // Taken up again before the while is out: no glove under the finger.
    player.Wait(CleaningItemsDrag::kHintAgainAfter / 2);
    player.Press(spray.gameObject());
    player.Wait(CleaningItemsDrag::kHintAgainAfter + 0.2f);
    EXPECT_FALSE(glove.IsActiveSelf());
    player.Release();
    waitForGlove();
    EXPECT_EQ(glovePoints, things[0].TaskGameObject);

    // The first gem clean: it leads on to the second.
    player.Use(spray.gameObject(), nozzle, PlaceOf(things[0].TaskGameObject), [&] { return things[0].isTaskDone; });
    player.Release();
    waitForGlove();
    EXPECT_EQ(glovePoints, things[1].TaskGameObject);

    // Every gem clean, and the task waits for one more rub: the glove shows on a gem still.
    for (const Data& thing : things) {
        player.Use(spray.gameObject(), nozzle, PlaceOf(thing.TaskGameObject), [&] { return thing.isTaskDone; });
    }
    player.Release();
    ASSERT_EQ(List().currentTask, 0);
    waitForGlove();
    EXPECT_TRUE(glovePoints && glovePoints->IsActive());

    // The task over: no glove at all.
    player.Use(spray.gameObject(), nozzle, PlaceOf(glovePoints), [&] { return List().currentTask != 0; });
    player.Release();
    player.Wait(CleaningItemsDrag::kHintAgainAfter + 0.5f);
    EXPECT_FALSE(glove.IsActive());
}

TEST_F(OlderEar, TheSpaPlaysThroughByPointerAndLeadsBackToTheMap) {
    PlayToClaim(player);
    EXPECT_EQ(Scenes::Current(), SceneNames::kMap);
}

}  // namespace
