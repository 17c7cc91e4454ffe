#pragma once

#include <string>

#include "engine/core/routine.h"
#include "teethlips/hub/events_manager.h"

// The moves that activities are made of.

namespace teethlips {

/// Reports the first activity of a level as started.
void ReportFirstActivity(int counter);
/// Reports the present activity as completed, counts on, and reports the next as started. The present activity's
/// hints end with it (`EndStepHints`).
void ReportNextActivity(int& counter);

inline void PlaySound(std::string_view id) { Hub::OnPlayAudioController(id); }
inline void StopSound(std::string_view id) { Hub::OnStopAudioController(id); }
inline void ShowHint(std::string_view id) { Hub::OnPlayMultiSideIndicationEvent(id); }
inline void HideHint(std::string_view id) { Hub::OnStopMultiSideIndicationEvent(id); }
/// Shows a hint once its tool has had time to slide in, unless `owner` is gone or the step is over by then. A press on
/// the tool in the meantime does not stop it; the step's end does (`EndStepHints`).
Routine WaitForHandIndication(Component& owner, std::string id, float seconds = 0.5f);
/// Ends the present step's hints that were asked for after a delay: those still to come do not come, and those that
/// came are put away, so that none outlasts its step into the next one or the finish panel.
void EndStepHints();

/// Restarts the tween that slides a tool in, and shows its hint when it has arrived.
void BringIn(Component& owner, Handle<GameObject> tool, std::string_view tweenId, std::string_view hint);

// A tool that works by itself goes at an even pace, half a second to each move. All values are local.
void MoveTo(Handle<GameObject> object, Vec3 position, Action<> then = {});
void MoveToX(Handle<GameObject> object, float x, Action<> then = {});
void TurnTo(Handle<GameObject> object, Vec3 euler, Action<> then = {});
void ScaleTo(Handle<GameObject> object, Vec3 scale, Action<> then = {});

/// Moves and zooms the camera together.
void LookAt(Vec3 position, float size, float seconds, Action<> then = {});
void ShowFullView(float seconds = 0, Action<> then = {});
/// Rolls the main camera, if there is one; at once if `seconds` is 0.
void TiltCamera(Vec3 euler, float seconds = 0);

/// Enables the object's animator, and plays `state` from its start if one is named.
void RunAnimator(Handle<GameObject> object, std::string_view state = {});
void HaltAnimator(Handle<GameObject> object);

}  // namespace teethlips
