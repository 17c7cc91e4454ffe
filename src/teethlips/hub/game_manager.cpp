/*
 * Owns the objects that run the activities and ties their start methods to the step events on the
 * hub. Construction builds all the managers, enabling subscribes them in three groups, and
 * `OnStart` raises the opening event of the chosen part, so the subscriptions must be in place by
 * then. After that the activities drive the flow and come back here for the Next button, whose
 * press runs the continuation they left. Disabling takes all three groups off the hub again.
 */
#include "teethlips/hub/game_manager.h"

#include "services/analytics/firebase_event_controller.h"
#include "teethlips/hub/activity_steps.h"
#include "teethlips/hub/hub.h"
#include "teethlips/lips/entry.h"
#include "teethlips/lips/injuries.h"
#include "teethlips/lips/pimples.h"
#include "teethlips/lips/repair_glue.h"
#include "teethlips/lips/worms.h"
#include "teethlips/teeth/teeth_managers.h"

namespace teethlips {

// Defined here because the header only forward-declares it, which keeps the activity headers out
// of every file that includes the game manager.
struct TeethAndLipsGameManager::Managers {
    // Must stay the first member: members are initialised in the order of declaration, and each
    // manager below is built from this reference.
    TeethAndLipsGameManager& game;

    BottomLipsManager _bottomLipsManager{game};
    BottomLipsInjuryManager _bottomLipsInjuryManager{game};
    BottomLipsPimplePopManager _bottomLipsPimplePopManager{game};
    BottomLipsWormManager _bottomLipsWormManager{game};
    BottomLipsRepairGlueManager _bottomLipsRepairGlueManager{game};

    UpperLipsManager _upperLipsManager{game};
    UpperLipsWormManager _upperLipsWormManager{game};
    UpperLipsRepairGlueManager _upperLipsRepairGlueManager{game};

    TeethManager _teethManager{game};
    InjectionManager _injectionManager{game};
    DirtyManager _dirtyManager{game};
    InjuryManager _injuryManager{game};
    PainCheckerManager _painCheckerManager{game};
    MarkerManager _markerManager{game};
    BrokenTeethManager _brokenTeethManager{game};
    TissueTeethManager _tissueTeethManager{game};
    GlueManager _glueManager{game};
    GlueSuckerManager _glueSuckerManager{game};
    TeethCleaningManager _teethCleaningManager{game};
    BracesManager _bracesManager{game};
    BracesWireManager _bracesWireManager{game};
};

// The managers get a reference to an object whose constructor is still running. Their own
// constructors should only keep it, or read fields declared before `managers_`.
TeethAndLipsGameManager::TeethAndLipsGameManager() : managers_(new Managers{*this}) {}

// Defined where `Managers` is complete, as the `unique_ptr` needs that to delete it. Members are
// destroyed in reverse order, so the subscription lists, declared after `managers_`, take their
// handlers off the hub before the managers they point to are gone.
TeethAndLipsGameManager::~TeethAndLipsGameManager() = default;

void TeethAndLipsGameManager::OnEnable() {
    // The events are shared by the whole program, so a second instance that subscribed would make
    // each raise start its activity twice.
    if (IsDoomed()) return;
    BottomLipsEventSubscription();
    UpperLipsEventSubscription();
    TeethEventSubscription();
}

// After an `OnEnable` that returned early the lists are empty and these calls do nothing.
// Otherwise they leave the lists empty, so enabling again does not double the handlers.
void TeethAndLipsGameManager::OnDisable() {
    BottomLipsUnSubscription();
    UpperLipsEventUnSubscription();
    TeethEventsUnSubscriptions();
}

void TeethAndLipsGameManager::BottomLipsEventSubscription() {
    Subscriptions& events = bottomLipsEvents_;
    Managers& m = *managers_;
    events.Add<&BottomLipsManager::StartBottomLipsActivity>(Hub::BottomLipsStartEvent, m._bottomLipsManager);
    events.Add<&BottomLipsManager::BottomLipsDoubleTapCallBack>(Hub::BottomLipsDoubleTapEvent, m._bottomLipsManager);
    events.Add<&BottomLipsInjuryManager::StartLipsInjuryActivity>(Hub::BottomLipsInjuryEvent,
                                                                  m._bottomLipsInjuryManager);
    events.Add<&BottomLipsPimplePopManager::StartPimplePopActivity>(Hub::BottomLipsPimplePopEvent,
                                                                    m._bottomLipsPimplePopManager);
    // The worm and glue managers also call their start method `StartPimplePopActivity`; the class
    // in the template argument decides which activity runs.
    events.Add<&BottomLipsWormManager::StartPimplePopActivity>(Hub::BottomLipsWormsEvent, m._bottomLipsWormManager);
    events.Add<&BottomLipsRepairGlueManager::StartPimplePopActivity>(Hub::BottomLipsRepairGlueEvent,
                                                                     m._bottomLipsRepairGlueManager);
}

void TeethAndLipsGameManager::UpperLipsEventSubscription() {
    Subscriptions& events = upperLipsEvents_;
    Managers& m = *managers_;
    events.Add<&UpperLipsManager::StartUpperLipsActivity>(Hub::UpperLipsStartEvent, m._upperLipsManager);
    events.Add<&UpperLipsManager::UpperLipsDoubleTapCallBack>(Hub::UpperLipsDoubleTapEvent, m._upperLipsManager);
    events.Add<&UpperLipsWormManager::StartPimplePopActivity>(Hub::UpperLipsWormsEvent, m._upperLipsWormManager);
    events.Add<&UpperLipsRepairGlueManager::StartPimplePopActivity>(Hub::UpperLipsRepairGlueEvent,
                                                                    m._upperLipsRepairGlueManager);
}

void TeethAndLipsGameManager::TeethEventSubscription() {
    Managers& m = *managers_;
    teethEvents_.Add<&TeethManager::StartTeethActivity>(Hub::TeethStartEvent, m._teethManager);
    // Converts each manager to `BaseManager&` before its address is stored. The handler casts the
    // stored `void*` back to exactly that type, so the pointer stays right whatever the layout of
    // the derived class.
    const auto bind = [this](Hub::Step& step, BaseManager& manager) {
        teethEvents_.Add<&BaseManager::StartActivity>(step, manager);
    };
    bind(Hub::TeethInjectionEvent, m._injectionManager);
    bind(Hub::TeethDirtEvent, m._dirtyManager);
    bind(Hub::TeethInjuryEvent, m._injuryManager);
    bind(Hub::TeethPainCheckerEvent, m._painCheckerManager);
    bind(Hub::TeethMarkerEvent, m._markerManager);
    bind(Hub::BrokenTeethEvent, m._brokenTeethManager);
    bind(Hub::TissueTeethEvent, m._tissueTeethManager);
    bind(Hub::TeethGlueEvent, m._glueManager);
    bind(Hub::TeethGlueSuckerEvent, m._glueSuckerManager);
    bind(Hub::TeethCLeaningEvent, m._teethCleaningManager);
    bind(Hub::TeethBracesEvent, m._bracesManager);
    bind(Hub::TeethBracesWireEvent, m._bracesWireManager);
}

void TeethAndLipsGameManager::OnStart() {
    if (IsDoomed()) return;
    // The button is bound once to this object, not to a particular action, so an activity changes
    // what the next press does by replacing `OnNextButton`.
    nextButton->onClick.Add([this] { OnOnNextButtonEvent(); });
    switch (teethAndLips) {
        case TeethAndLips::Teeth:
            Hub::OnTeethStartEvent();
            break;
        case TeethAndLips::UpperLips:
            PlaySound(kCryingSound);
            Hub::OnUpperLipsStartEvent();
            break;
        case TeethAndLips::BottomLips:
            Hub::OnBottomLipsStartEvent();
            break;
    }
    // A raise runs its handlers before it returns, so whatever the opening activity changes at
    // once is already in place when the picture is requested.
    FirebaseEventController::LevelStarted(LevelData::ShownNumber());
    ScreenShotManagerNew::instance->TakeScreeShotBefore();
}

void TeethAndLipsGameManager::AwaitNextButton(Action<> continuation) {
    EndStepHints();
    nextButton->gameObject().SetActive(true);
    // Replaces an action that was still waiting, so only the latest checkpoint counts.
    // `continuation` is captured by value because the press comes after this call has returned.
    OnNextButton = [this, continuation] {
        continuation();
        nextButton->gameObject().SetActive(false);
    };
}

// Runs whatever `OnNextButton` holds at the moment of the press.
void TeethAndLipsGameManager::OnOnNextButtonEvent() {
    AudioManager::Click();
    OnNextButton.RunOnce();
}

}  // namespace teethlips
