#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

// The glove that shows the player what to do. A hint is made hidden, and plays from its start whenever its object is
// shown, and whenever a popup that hid its fingertip has gone. It may stand anywhere, in the world or on a canvas:
// whatever the zoom and its parent's scale and turn, it is drawn upright, at one size and on top. Places are in the
// parent's own space.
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
    Handle<Renderer> glove, ring, arrow;
    /// Arrows along a swipe's way, which light up one after another in its direction.
    std::vector<Handle<Renderer>> trail;

    /// The screen points that the fingertip passes, beginning with the hint's own place.
    std::vector<Vec2> Route() const;

    void OnEnable() override;
    void OnUpdate() override;

private:
    void Show();
    void Place(Renderer& part, Vec2 screen, Vec2 scale, float angle, float alpha);

    float _age = 0;
};

GameObject& AddTapHint(GameObject& parent, std::string name, Vec2 at = {});
GameObject& AddDoubleTapHint(GameObject& parent, std::string name, Vec2 at = {});
GameObject& AddHoldHint(GameObject& parent, std::string name, Vec2 at = {});
GameObject& AddDragHint(GameObject& parent, std::string name, Vec2 from, Vec2 to);
GameObject& AddDragHint(GameObject& parent, std::string name, Vec2 from, GameObject& target);
/// A drag through several points.
GameObject& AddPathHint(GameObject& parent, std::string name, std::vector<Vec2> points);
/// To and fro about a point.
GameObject& AddRubHint(GameObject& parent, std::string name, Vec2 at = {});
/// A quick stroke along an arrow.
GameObject& AddSwipeHint(GameObject& parent, std::string name, Vec2 from, Vec2 to);

}  // namespace content::kit
