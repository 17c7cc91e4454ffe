/*
 * Walks through the scene's list of injuries and sets up the tool and targets for each.
 * InjuryManager takes the next entry, looks its kind up in a table and runs that kind's manager,
 * which brings the tool in, arms its drag and tip, and tags and marks the targets. From there
 * InjuryTrigger turns a contact into a treatment, and the end of the last treatment calls
 * InjuryManager again. The place in the list lives on the game, since the managers last only for a
 * call. When the list runs out, the pain checker follows.
 */
#include "teethlips/teeth/injuries.h"
#include "teethlips/teeth/teeth_steps.h"

namespace teethlips {
namespace {

// Gives managers of different types one function signature, so that the table can hold them.
template <class Manager>
void Start(TeethAndLipsGameManager& game) {
    Manager(game).StartActivity();
}

struct InjuryKind {
    const char* parentId;
    void (*start)(TeethAndLipsGameManager&);
};

/// In the order of `InjuryActivities`.
constexpr std::array<InjuryKind, 5> kKinds{{
    {"Worms", Start<TeethWormsManager>},
    {"Injury", Start<TeethInjuryManager>},
    {"Black Head", Start<TeethBlackHeadManager>},
    {"Pus", Start<TeethPusManager>},
    {"Pimple", Start<TeethPimplesManager>},
}};

// Null for a value outside the table. A negative one becomes huge in the cast, so the single
// comparison catches both ends.
const InjuryKind* KindOf(InjuryActivities entry) {
    const auto index = static_cast<std::size_t>(entry);
    return index < kKinds.size() ? &kKinds[index] : nullptr;
}

// Takes the drag from the detector's own ToolDrag, the one its HandBack arms again, so the two
// cannot differ.
template <class Detector>
void BringIn(std::string_view toolId, std::string_view tweenId, int tipIndex = 0) {
    GameObject& tool = *TeethData().teethInjuryData.GetRequiredTool(toolId);
    Restart(tool, tweenId);
    Arm<typename Detector::ToolDrag>(tool);
    Arm<Detector>(tool.Child(tipIndex));
}

// The tag must be the detector's kTag, or the tip will pass over the target.
void Offer(Handle<GameObject> target, std::string tag, Handle<GameObject> indication) {
    ArmTarget(target, std::move(tag));
    indication->SetActive(true);
}

}  // namespace

void InjuryManager::StartActivity() {
    Announce("Injury Activity is Started..");
    LookAt(Positions::CameraPositionForTeethInjuryTreatment, Positions::TeethInjuryTreatmentCameraSize, 1);
    PlayTeethInjuryActivities(Data().teethInjuryData);
    // This method runs again for each injury, but the parents are switched on only the first time.
    if (!std::exchange(TeethAndLipsGameManager.isTeethInjuryActivityOn, true))
        SettingActivities(Data().teethInjuryData);
}

void InjuryManager::PlayTeethInjuryActivities(const TeethInjuryData& data) {
    // A reference, so the game's own counter moves. With Worms, an unknown value and Pus, the
    // first call starts Worms and leaves 1; the second logs entry 1, starts Pus and leaves 3; the
    // third goes straight to the event below.
    int& next = TeethAndLipsGameManager.counterForTeethInjuriesActivities;
    for (; next < std::ssize(data.totalActivitiesList); ++next) {
        const InjuryActivities entry = data.totalActivitiesList[next];
        if (const InjuryKind* kind = KindOf(entry)) {
            kind->start(TeethAndLipsGameManager);
            // Moved on before the return, or the same injury would start again.
            ++next;
            return;
        }
        Log::Error("Skipping teeth injury {}, which is of no known kind ({})", next, static_cast<int>(entry));
    }
    // Also reached at once when the list is empty.
    Hub::OnTeethPainCheckerEvent();
}

// Shows the injuries of all listed kinds from the start, not just the current one. A kind listed
// twice is simply switched on again.
void InjuryManager::SettingActivities(const TeethInjuryData& data) {
    for (const InjuryActivities entry : data.totalActivitiesList) {
        if (const InjuryKind* kind = KindOf(entry)) data.GetRequiredActivityParent(kind->parentId)->SetActive(true);
    }
}

void TeethWormsManager::StartActivity() {
    Log::Debug("Teeth Worms Activity is Started..");
    BringIn<TeethWoomsTriggerDetection>("Tweezer", "Tweezer Come In");
    WaitForHandIndication("Teeth Injury Tweezer", 0.7f);
    for (const auto& entry : Data().teethInjuryData.wormsData)
        Offer(entry.worm, TeethWoomsTriggerDetection::kTag, entry.wormIndication);
}

void TeethInjuryManager::StartActivity() {
    Log::Debug("Teeth Repair Glue Activity is Started...");
    BringIn<TeethRepairGlueTriggerDetection>("Repair Glue", "Repair Glue Come In", 1);
    WaitForHandIndication("Teeth Injury Repair Glue");
    for (const auto& entry : Data().teethInjuryData.repairGlueData)
        Offer(entry.glue, TeethRepairGlueTriggerDetection::kTag, entry.indication);
}

void TeethBlackHeadManager::StartActivity() {
    Log::Debug("Teeth Black Head Activity is Started..");
    BringIn<TeethBlackHeadTriggerDetection>("Black Head", "Black Head Tool Come In");
    WaitForHandIndication("Teeth Injury Black Head");
    for (const auto& entry : Data().teethInjuryData.blackHeadData)
        Offer(entry.wormBlackLayer, TeethBlackHeadTriggerDetection::kTag, entry.wormIndication);
}

void TeethPusManager::StartActivity() {
    Log::Debug("Teeth Pus Activity is Started...");
    BringIn<TeethPusTriggerDetection>("Pimple Pop", "Pimple Pop Come In");
    WaitForHandIndication("Teeth Injury Pimple Pop");
    for (const auto& entry : Data().teethInjuryData.teethPusData)
        Offer(entry.frontLayer, TeethPusTriggerDetection::kTag, entry.indication);
}

void TeethPimplesManager::StartActivity() {
    Log::Debug("Teeth Pimples Activity is Started...");
    BringIn<TeethPimpleTriggerDetection>("Tweezer", "Tweezer Come In");
    WaitForHandIndication("Teeth Injury Tweezer");
    for (const auto& entry : Data().teethInjuryData.teethPimplesData)
        Offer(entry.backLayer, TeethPimpleTriggerDetection::kTag, entry.indication);
}

void InjuryTrigger::OnTriggerEnter(Collider& other) {
    // The tweezer serves both worms and pimples, so its tip may hold a detector for each; the tag
    // decides which one answers.
    if (!IsTarget(other, targetTag_)) return;
    GameObject& target = other.gameObject();
    const int index = target.NameAsIndex();
    // The player loses the tool before Treat moves it, so that drag and tweens do not pull against
    // each other. Treat then plays on after this method has returned.
    RemovingTweezerScriptOrOtherData(target);
    Treat(target, index);
}

}  // namespace teethlips
