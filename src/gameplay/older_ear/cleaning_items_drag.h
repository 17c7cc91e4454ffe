#pragma once

#include <string>

#include "gameplay/scene_access.h"

namespace gameplay {

/// One thing to be cleaned away.
struct Data {
    /// What is left of its opacity.
    float i = 1;
    /// The name of its object.
    std::string TaskName;
    bool isTaskDone = false;
    /// Child 0 marks it until it is clean; child 1 is a pimple's drop point, or else particles.
    Obj TaskGameObject;
};

struct ItemsTask {
    std::vector<Data> Taskdata;
};

/// The task list that the five tools share.
class itemData : public Component {
public:
    int currentTask = 0;
    std::vector<ItemsTask> totalTask;
};

/// A tool of the five-task ear cleaning. Its object's name says which: "spray1", "Cotton_Bud", "Mud Cleaner",
/// "Water Cleaner", or any other for the dropper.
class CleaningItemsDrag : public Component {
public:
    bool isDragging = false;
    Vec3 startPosition;
    std::vector<std::string> taskCompleteSound;
    Obj TaskCompletePArticles;
    Handle<itemData> totalItemsData;
    /// One of each for every task.
    std::vector<Obj> CleaningButtons, Machines;
    Obj EarCleaningMachineParent, EarCleaningDataPArent, NextCatetegory, loadingScreen;
    int currentTask = 0;
    std::vector<std::string> ItemsTaskTags = {"Geams", "Stone", "Pimple", "Blood Clean", "Water Cleaner"};
    /// Only every eighth contact rubs.
    int skipAltration = 8;

    /// How long a tool lies let go, with its task not done, before its hint shows again.
    static constexpr float kHintAgainAfter = 1.0f;

    void OnStart() override;
    void OnUpdate() override;
    void OnPress() override;
    void OnDrag() override;
    void OnRelease() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void OnPressingGeamsSprayButton(int task);

private:
    /// A tool's own copy of the task may lag behind the list's, so once the list is through, nothing that touches a
    /// tool takes a finished task up again.
    bool HasTask() const {
        const auto tasks = std::ssize(totalItemsData->totalTask);
        return currentTask < tasks && totalItemsData->currentTask < tasks;
    }
    std::vector<Data>& Items() const { return totalItemsData->totalTask.at(currentTask).Taskdata; }
    bool AllClean() const { return std::ranges::all_of(Items(), &Data::isTaskDone); }

    void OffCleaningButtons(int task);
    Routine FinishCleaning();
    void CloseAllMachine(int task);
    void SetWorking(bool working);
    void CleaningCheck(GameObject& touched);
    Routine WaitForPimpleAnimation(Data& pimple);
    void CompleteTask(const char* sound = nullptr);

    bool dropping_ = false;
    /// Whether a finger is on the tool, and whether one ever was.
    bool held_ = false, touched_ = false;
    float idleFor_ = 0;
};

}  // namespace gameplay
