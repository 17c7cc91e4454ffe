#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

// The glove that shows the player what to do. A hint is made hidden, and plays from its start whenever its object is
// shown, and whenever a popup that hid its fingertip has gone. It may stand anywhere, in the world or on a canvas:
// whatever the zoom and its parent's scale and turn, it is drawn upright, at one size, over whatever it stands among
// and wholly inside the screen. Places are in the parent's own space.
namespace content::kit {

class GloveHint : public Component {
public:
    enum class Gesture { Tap, DoubleTap, Hold, Drag, Rub, Swipe };

    Gesture gesture = Gesture::Tap;
    /// Where the fingertip goes on to from the hint's object, in that object's space.
    std::vector<Vec2> path;
    /// If set, it goes to wherever this object is instead.
    Handle<GameObject> target;
    /// In the world, from the target: where the finger must be for the working end of the tool it carries to meet the
    /// target.
    Vec2 targetOffset;
    /// In the world, from there: the points through which it goes on, to scrub over an area.
    std::vector<Vec2> sweep;
    /// How long a hold stays down: at least as long as the act that it shows takes to be done.
    float holdSeconds = 2;
    /// How many strokes a swipe shows one after another, as many as the rules ask for.
    int strokes = 1;
    /// How many of the last legs of the route rub to and fro, and for how long in all: at a rub's pace, however far
    /// the drag came.
    std::size_t rubLegs = 0;
    float rubSeconds = 0;
    /// The tool whose faint likeness shows where the tool stands at the end of a drag, when the finger is there.
    Handle<GameObject> ghostOf;
    Handle<Renderer> glove, ring, arrow, fill;
    /// Arrows along a swipe's way, which light up one after another in its direction.
    std::vector<Handle<Renderer>> trail;
    /// The likeness of each picture of the tool.
    std::vector<Handle<Image>> ghost;
    /// What the parts are drawn on: a canvas of their own, over whatever the hint stands among.
    Handle<GameObject> layer;

    /// The screen points that the fingertip passes, beginning with the hint's own place.
    std::vector<Vec2> Route() const;
    /// How long one showing of the gesture lasts before it begins again.
    float CycleSeconds() const;
    /// Whether the glove touches the screen at that time after it began to show.
    bool IsDownAt(float age) const;

    void OnEnable() override;
    void OnUpdate() override;

private:
    void Show();
    void ShowGhost(Vec2 shift, float alpha);
    void Place(Renderer& part, Vec2 screen, Vec2 scale, float angle, float alpha);

    float _age = 0;
};

GameObject& AddTapHint(GameObject& parent, std::string name, Vec2 at = {});
GameObject& AddDoubleTapHint(GameObject& parent, std::string name, Vec2 at = {});
/// A press held for `seconds`, with a ring that fills meanwhile.
GameObject& AddHoldHint(GameObject& parent, std::string name, Vec2 at = {}, float seconds = 2);
GameObject& AddDragHint(GameObject& parent, std::string name, Vec2 from, Vec2 to);
GameObject& AddDragHint(GameObject& parent, std::string name, Vec2 from, GameObject& target);
/// A drag through several points.
GameObject& AddPathHint(GameObject& parent, std::string name, std::vector<Vec2> points);
/// To and fro about a point.
GameObject& AddRubHint(GameObject& parent, std::string name, Vec2 at = {});
/// A quick stroke along an arrow, `strokes` times over.
GameObject& AddSwipeHint(GameObject& parent, std::string name, Vec2 from, Vec2 to, int strokes = 1);

/// Ends the drag with a rub to and fro across an area `across` wide in the world, about where it ends, for as long as
/// the work takes: a wipe is done by rubbing, not by one stroke. A drag to a target rubs about the target; any other
/// about the end of its path, which the rub must follow if it changes. Across nothing, it rubs no more.
void RubAtEnd(GloveHint& hint, Vec2 across, float seconds = 2);
/// Shows a faint likeness of `tool` where it would stand at the drag's end: for a tool whose working end hangs far from
/// the finger, so that the child sees the end meet the target.
void ShowToolAtEnd(GameObject& hint, GameObject& tool);

}  // namespace content::kit
