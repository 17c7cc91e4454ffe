#pragma once

#include "content/teethlips/lips/layout.h"

// The tools of both lips levels, in the looks chosen in the shop. A tool is held at its object's position.

namespace content::lips {

/// Parks `tool` in the wings, and gives it a tween that slides it to `rest`, in its parent's space, from wherever it
/// is.
void AddComeIn(GameObject& tool, std::string id, Vec2 rest);
void AddComeOut(GameObject& tool, std::string id);

struct Tweezer {
    GameObject& tool;
    /// The tool's first child, which turns.
    GameObject& arm;
    GameObject& tip;
    GameObject& jaws;

    void Pinch(bool closed, float delay = 0) const;
    /// Closes the jaws at `from` seconds and tugs a few times.
    Clip Tugging(float from, float seconds) const;
};

/// `reach` leads from the handle to between the jaws. In the tip's own space, that place is `gripOnTip`.
Tweezer AddTweezer(const MouthScene& scene, GameObject& parent, std::string name, Vec2 reach, Vec2 gripOnTip = {});

struct GlueTube {
    GameObject& tool;
    /// The tool's first child, which tilts about the nozzle.
    GameObject& tube;
    GameObject& tip;

    /// Brings the nozzle to `from`, and squeezes while it moves on to `to`. The glue flows from `kFlowStart` on.
    Clip Squeezing(Vec2 from, Vec2 to, float flowSeconds) const;
    static constexpr float kFlowStart = 0.35f;
};

GlueTube AddGlueTube(const MouthScene& scene, GameObject& parent, Vec2 rest);
GameObject& AddTissue(const MouthScene& scene, GameObject& parent, Vec2 rest);
/// It slides up into view when `parent` is shown. Returns the bin, which lies in its bottom.
GameObject& AddTray(const MouthScene& scene, GameObject& parent, Vec2 at, float angle = 0);

}  // namespace content::lips
