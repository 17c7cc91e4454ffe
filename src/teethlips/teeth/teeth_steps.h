#pragma once

#include "frame/scene/loading_check.h"
#include "teethlips/hub/activity_steps.h"
#include "teethlips/hub/arming.h"
#include "teethlips/hub/game_manager.h"
#include "teethlips/hub/position_data.h"
#include "teethlips/teeth/teeth_managers.h"

// The moves that the teeth activities share.

namespace teethlips {

/// Above the mouth and all that is in it, and just under the tools.
inline constexpr int kCarriedOrder = 29;

inline const TeethTreatmentData& TeethData() { return Game().teethTreatmentData; }

inline void Restart(Handle<GameObject> tool, std::string_view tweenId) { AuthoredTween::Restart(tool, tweenId); }

Tween FadeSprite(Handle<GameObject> object, float alpha, float seconds);
/// Until no tween moves the tool any more.
Wait Arrival(GameObject& tool);

/// Whether a tip has met one of its targets. What a tool has dropped keeps the tag, for the bin, but is none.
bool IsTarget(const Collider& touched, std::string_view tag);
/// Puts something under a tool or its tip, where it is.
void Carry(GameObject& item, GameObject& holder);
/// Lets go of something, which falls until the bin knows it by its tag.
void Drop(GameObject& item, std::string tag);

/// Fades to black, runs `inTheDark`, fades back and runs `then`. Each fade takes `seconds`; the cover stays shown.
void ChangeBehindBlack(float seconds, Action<> inTheDark, Action<> then);
/// Shows the open mouth that the dirt is cleaned from.
void ShowOpenMouth();

/// A tool whose tip is its first child. Both are put into play, and taken out of it, together.
template <class Drag, class Detector>
struct TippedTool {
    static void Arm(Handle<GameObject> tool) {
        teethlips::Arm<Detector>(tool->Child(0));
        teethlips::Arm<Drag>(tool);
    }
    static void Disarm(GameObject& tool) {
        teethlips::Disarm<Detector>(tool.Child(0), Box::Disable);
        teethlips::Disarm<Drag>(tool);
    }
};

}  // namespace teethlips
