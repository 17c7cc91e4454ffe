#pragma once

#include "content/kit/hints.h"
#include "treatment/framework/fittings.h"

namespace content::salon {

using treatment::Thing;
using Gesture = kit::GloveHint::Gesture;

/// Makes a treatment's hints, which the script shows and hides, and keeps them pointing at things that move. Where the
/// script leaves a tool lying about with no hint at all, the glove comes to that too.
class Coach : public Component {
public:
    std::vector<Thing> tools;

    void OnAttach() override;
    void OnUpdate() override;

    /// On the first of these things that shows, while that is not in the player's hand.
    GameObject& PointAt(std::vector<Thing> things, Gesture gesture = Gesture::Tap);
    /// Carries the tool that lies ready to the first of these targets that is waiting for it. Once the player has
    /// the tool, it makes `gesture` on the target.
    GameObject& LeadTo(std::vector<Thing> targets, Gesture gesture = Gesture::Tap);
    /// A tap on the spot, shown only while `takes` holds, if given: the press that the glove asks for must work.
    GameObject& TapAt(Vec2 spot, std::function<bool()> takes = {});
    /// A hint for a step that the script never takes.
    GameObject& Unused() { return PointAt({}); }

    /// The tool that the player may pick up, or is holding.
    Thing ToolInPlay() const;
    /// The first thing that waits for the tool in play to be brought to it, of those that hints lead to.
    Thing Waiting() const;
    /// Whether the work on a waiting target is done by rubbing it, as a hint that leads there shows.
    bool IsRubbed(Thing target) const;

private:
    GameObject& AddHint(std::vector<Thing> targets, Gesture gesture, bool leads);

    Thing _reminder;
    float _unguidedFor = 0;
};

bool IsHeld(const GameObject& tool);
/// From a tool's pivot to its tip, in the world.
Vec2 TipOffset(const GameObject& tool);
/// The part of the tool that meets its targets, in the world: the box of its tip, or the tip of its picture.
Vec2 WorkingEndOf(const GameObject& tool);
/// Lets a hint's hold stay down as long as the act that it shows: the press must last that long.
GameObject& HoldFor(GameObject& hint, float seconds);
/// A ring that pulses for as long as it shows.
GameObject& AddMarker(GameObject& parent, std::string name, Vec2 at = {});

}  // namespace content::salon
