/*
 * Declares the static events through which the scene's activities and services reach each other
 * without holding references, with a function to raise each one. Handlers are attached to the
 * event itself, while callers go through the `On...` functions, because some of these add a mute
 * check or a reward before the raise. Service events carry arguments, and a completion callback
 * where the work takes time; step events carry nothing. The events are inline statics, so the
 * whole program shares one list of each, and the lists outlive the scene's objects. A subscriber
 * must therefore take its handlers off before it is destroyed, since a handler keeps a bare
 * pointer to its target.
 */
#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/game_object.h"
#include "engine/tween/ease.h"
#include "teethlips/hub/hub_event.h"

namespace teethlips {

// Selects the tween that a movement request becomes. The goal is read accordingly: factors for the
// scales, angles for `LocalRotation`, coordinates for the moves. A value added here also needs a
// case in `StartMovement`, which otherwise falls through to an empty tween.
enum class Movement { LocalMove, LocalMoveX, LocalMoveY, Scale, ScaleX, ScaleY, LocalRotation };

/// The scene's event hub. Activities ask the scene's services for sounds, hints, tweens and camera moves through it,
/// and hand over to each other by its step events.
class TeethAndLipsEventsManager {
public:
    using PlaySound = HubEvent<std::string_view>;
    using StopSound = HubEvent<std::string_view>;
    using SoundForSmallTask = HubEvent<>;
    using PlayMultiSideIndication = HubEvent<std::string_view>;
    using StopMultiSideIndication = HubEvent<std::string_view>;
    using MovementManager = HubEvent<Movement, Handle<GameObject>, Vec3, float, float, float, Ease, Action<>>;
    using MoveCameraTransition = HubEvent<Vec3, float, float, Action<>>;
    using CameraTransition = HubEvent<float, float, float, Action<>>;

    // The id is only a view of the caller's string and is good for the length of the raise; a
    // handler that wants to keep it has to copy it.
    static inline PlaySound PlayAudioController;
    static inline StopSound StopAudioController;
    static inline SoundForSmallTask SoundForSmallTaskEvent;
    static inline PlayMultiSideIndication PlayMultiSideIndicationEvent;
    static inline StopMultiSideIndication StopMultiSideIndicationEvent;
    // In order: the kind, the target, the vector goal, the one-axis goal, the duration, the delay,
    // the ease and the completion callback.
    static inline MovementManager MovementManagerEvent;
    static inline MoveCameraTransition MoveCameraTransitionEvent;
    // The three floats are size, duration and delay. Only their order tells them apart, so a
    // swapped pair still compiles.
    static inline CameraTransition CameraTransitionEvent;

    // These two do nothing while the effects are muted.
    static void OnPlayAudioController(std::string_view id);
    // `Celebrate` calls this function instead of raising the event itself, so its jingle obeys the
    // mute setting too.
    static void OnSoundForSmallTaskEvent();

    // Stopping is not held back by the mute setting, so a loop that began before muting can still
    // be ended.
    static void OnStopAudioController(std::string_view id) { StopAudioController(id); }
    static void OnPlayMultiSideIndicationEvent(std::string_view id) { PlayMultiSideIndicationEvent(id); }
    static void OnStopMultiSideIndicationEvent(std::string_view id) { StopMultiSideIndicationEvent(id); }
    /// The one-axis movements take `targetPositionXY`, the others `targetPosition`.
    static void OnMovementManagerEvent(Movement movement, Handle<GameObject> targetTransform, Vec3 targetPosition,
                                       float targetPositionXY, float duration, float delay, Ease ease,
                                       Action<> callBack = {}) {
        // Both goals are passed on as given, and the service picks the one that fits. If no
        // handler is attached, nothing moves and `callBack` is not run, so the movement service
        // must be enabled before an activity relies on the callback to continue.
        MovementManagerEvent(movement, targetTransform, targetPosition, targetPositionXY, duration, delay, ease,
                             callBack);
    }
    static void OnMoveCameraTransitionEvent(Vec3 position, float duration, float delay = 0,
                                            Action<> onCompleteCallBack = {}) {
        MoveCameraTransitionEvent(position, duration, delay, onCompleteCallBack);
    }
    static void OnCameraTransitionEvent(float size, float duration, float delay = 0, Action<> onCompleteCallBack = {}) {
        // With the defaults, `OnCameraTransitionEvent(2, 1)` sends size 2, duration 1, delay 0 and
        // an empty callback.
        CameraTransitionEvent(size, duration, delay, onCompleteCallBack);
    }

    /// Starts one activity.
    using Step = HubEvent<>;
    using BottomLipsStart = Step;
    using BottomLipsDoubleTapDelegate = Step;
    using BottomLipsInjury = Step;
    using BottomLipsPimplePop = Step;
    using BottomLipsWorms = Step;
    using BottomLipsRepairGlue = Step;
    using UpperLipsStart = Step;
    using UpperLipsDoubleTapDelegate = Step;
    using UpperLipsWormsDelegate = Step;
    using UpperLipsRepairGlueDelegate = Step;
    using TeethStart = Step;
    using TeethInjection = Step;
    using TeethDirt = Step;
    using TeethInjury = Step;
    using TeethPainChecker = Step;
    using TeethMarker = Step;
    using BrokenTeeth = Step;
    using TissueTeeth = Step;
    using TeethGlue = Step;
    using TeethGlueSucker = Step;
    using TeethCLeaning = Step;
    using TeethBraces = Step;
    using TeethBracesWire = Step;

    // All step events are of one type, so the compiler can't tell when two are mixed up. Both the
    // subscription and the raise must name the right one.
    static inline BottomLipsStart BottomLipsStartEvent;
    static inline BottomLipsDoubleTapDelegate BottomLipsDoubleTapEvent;
    static inline BottomLipsInjury BottomLipsInjuryEvent;
    static inline BottomLipsPimplePop BottomLipsPimplePopEvent;
    static inline BottomLipsWorms BottomLipsWormsEvent;
    static inline BottomLipsRepairGlue BottomLipsRepairGlueEvent;

    static inline UpperLipsStart UpperLipsStartEvent;
    static inline UpperLipsDoubleTapDelegate UpperLipsDoubleTapEvent;
    static inline UpperLipsWormsDelegate UpperLipsWormsEvent;
    static inline UpperLipsRepairGlueDelegate UpperLipsRepairGlueEvent;

    static inline TeethStart TeethStartEvent;
    static inline TeethInjection TeethInjectionEvent;
    static inline TeethDirt TeethDirtEvent;
    static inline TeethInjury TeethInjuryEvent;
    static inline TeethPainChecker TeethPainCheckerEvent;
    static inline TeethMarker TeethMarkerEvent;
    static inline BrokenTeeth BrokenTeethEvent;
    static inline TissueTeeth TissueTeethEvent;
    static inline TeethGlue TeethGlueEvent;
    static inline TeethGlueSucker TeethGlueSuckerEvent;
    static inline TeethCLeaning TeethCLeaningEvent;
    static inline TeethBraces TeethBracesEvent;
    static inline TeethBracesWire TeethBracesWireEvent;

    // The game manager raises this as the part opens, before an activity has been finished, so
    // there is nothing to reward yet.
    static void OnBottomLipsStartEvent() { BottomLipsStartEvent(); }
    static void OnBottomLipsDoubleTapEvent() { BottomLipsDoubleTapEvent(); }
    static void OnBottomLipsInjuryEvent() { BottomLipsInjuryEvent(); }
    // The event names the activity that begins, while the reward is for the one that has just
    // ended. Raising `BottomLipsPimplePopEvent` directly would start the same activity without the
    // jingle and the particles.
    static void OnBottomLipsPimplePopEvent() { Celebrate(BottomLipsPimplePopEvent); }
    static void OnBottomLipsWormsEvent() { Celebrate(BottomLipsWormsEvent); }
    static void OnBottomLipsRepairGlueEvent() { Celebrate(BottomLipsRepairGlueEvent); }

    static void OnUpperLipsStartEvent() { UpperLipsStartEvent(); }
    static void OnUpperLipsDoubleTapEvent() { UpperLipsDoubleTapEvent(); }
    static void OnUpperLipsWormsEvent() { Celebrate(UpperLipsWormsEvent); }
    static void OnUpperLipsRepairGlueEvent() { Celebrate(UpperLipsRepairGlueEvent); }

    static void OnTeethStartEvent() { TeethStartEvent(); }
    static void OnTeethInjectionEvent() { TeethInjectionEvent(); }
    // The game manager's `teethDirtActivity` chooses which step this starts, so it must be set
    // before the raise.
    static void OnTeethDirtEvent() { Celebrate(TeethDirtEvent); }
    static void OnTeethInjuryEvent() { Celebrate(TeethInjuryEvent); }
    static void OnTeethPainCheckerEvent() { Celebrate(TeethPainCheckerEvent); }
    static void OnTeethMarkerEvent() { Celebrate(TeethMarkerEvent); }
    static void OnBrokenTeethEvent() { Celebrate(BrokenTeethEvent); }
    static void OnTissueTeethEvent() { Celebrate(TissueTeethEvent); }
    static void OnTeethGlueEvent() { Celebrate(TeethGlueEvent); }
    static void OnTeethGlueSuckerEvent() { Celebrate(TeethGlueSuckerEvent); }
    static void OnTeethCLeaningEvent() { Celebrate(TeethCLeaningEvent); }
    static void OnTeethBracesEvent() { Celebrate(TeethBracesEvent); }
    static void OnTeethBracesWireEvent() { Celebrate(TeethBracesWireEvent); }

private:
    /// Rewards the activity just finished with a jingle and a burst of particles, then starts `step`.
    static void Celebrate(const Step& step);
};

using Hub = TeethAndLipsEventsManager;

}  // namespace teethlips
