#pragma once

#include <vector>

#include "engine/ui/canvas.h"

/// The live canvases in the order in which they are drawn.
std::vector<const Canvas*> CanvasesBottomUp();
void PaintCanvas(const Canvas& canvas, Painter& painter);
/// Whether a point of the screen lies in an object's rectangle, grown by `reach`.
bool RectContains(const GameObject& object, Vec2 screen, float reach = 0);

/// The objects on the canvases that may catch a touch anywhere in a box of the screen, as they stand: where each of
/// many points of the box is caught, at the cost of one walk of the canvases. Good until anything moves, shows, hides
/// or changes.
class TouchCatchers {
public:
    explicit TouchCatchers(const Rect& screen);
    /// The topmost object that catches a touch at this point of the box; a point outside it is looked up afresh.
    GameObject* At(Vec2 screen) const;

private:
    /// An object that catches touches, or clips its children's to its rectangle, or both; its children follow it,
    /// topmost first, up to `end`.
    struct Node {
        GameObject* object;
        bool clips = false, catches = false;
        float reach = 0;
        /// Its rectangle, and the point of its own space seen at a screen point, as `along` times the point plus `at`.
        Rect rect;
        Vec2 at, alongX, alongY;
        /// How far the sums may round, in its own space.
        float rounding = 0;
        std::size_t end = 0;
    };
    void Add(GameObject& object);
    bool Contains(const Node& node, Vec2 screen, float reach) const;
    GameObject* CatcherIn(std::size_t node, Vec2 screen) const;

    Rect box_;
    /// For a single point, what catches it is found at once.
    bool single_;
    GameObject* caught_ = nullptr;
    std::vector<Node> nodes_;
    std::vector<std::size_t> roots_;
};
