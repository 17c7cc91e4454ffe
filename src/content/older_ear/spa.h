#pragma once

#include <string>
#include <vector>

#include "content/kit/kit.h"
#include "gameplay/older_ear/cleaning_items_drag.h"

// The ear spa, seen at camera size 5: the girl fills the view, and a unit is 128 pixels of the screen.
namespace content::older_ear {

inline constexpr float kViewSize = 5, kPx = 1.0f / 128;
/// A point of the girl's picture, from its top left corner.
constexpr Vec2 Px(float x, float y) { return {(x - 360) * kPx, (640 - y) * kPx}; }
/// An offset in pixels, y up.
constexpr Vec2 By(float right, float up) { return {right * kPx, up * kPx}; }

namespace Order {
inline constexpr int kGirl = -20, kDirt = -12, kMarker = -11, kDirtEffect = -10, kStand = 4, kTool = 10,
                     kToolEffect = 11;
}

/// One of the spa's own pictures, such as "spray".
Sprite Prop(std::string_view name, float size = 1);

/// Something on the ear for a tool to take away.
struct Spot {
    Sprite look;
    Vec2 at;
};

enum class Tool { Spray, CottonBud, Dropper, Shower, Sponge };

/// One of the five tasks, in the order in which they are played.
struct Task {
    Tool tool;
    /// The tool's object, by which the rules tell the tools apart.
    std::string name;
    std::string art;
    kit::Tone tone;
    /// What the things on the ear are called, and where they are.
    std::string thing;
    std::vector<Spot> spots;
};

std::vector<Task> Tasks();

/// The tool on its stand, with the parts that the rules switch by its name. Its hint points at `firstThing`.
GameObject& AddTool(GameObject& stand, const Task& task, GameObject& firstThing);
/// Lets the tool's hint lead on to the next of `things` that is dirty, once the one it points at is clean.
void LeadOnTo(GameObject& tool, const std::vector<gameplay::Data>& things);

/// A thing on the ear, with its marker and what the rules play or aim at while it is cleaned.
gameplay::Data AddThing(GameObject& parent, GameObject& sparkles, const Task& task, int index);

}  // namespace content::older_ear
