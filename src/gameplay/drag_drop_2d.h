#pragma once

#include "engine/core/routine.h"
#include "gameplay/line_drawer.h"

namespace gameplay {

/// A tool that leaves a line behind its tip while it is dragged inside a rectangle. As it stands it is one of the leg's
/// masking tools, told apart by its parent's name; other tools replace the start, press, drag and release handlers.
class DragDrop2D : public LineDrawer {
public:
    /// Where a leg tool waits, in its parent's space.
    static constexpr Vec3 kRest{1.57, -3.05};

    /// The tip, which draws.
    Handle<GameObject> startingPoint;
    /// Its children "BL" and "TR" are the rectangle's corners.
    Handle<GameObject> lineDrawArea;

    /// Begins a new line at the tip.
    void InitLine();
    /// Carries the line on to the tip.
    void DrawLine();

    void OnEnable() override;
    void OnStart() override;
    void OnPress() override;
    void OnDrag() override;
    void OnRelease() override;

protected:
    /// Notes where on the tool the pointer has taken hold.
    void Grab();
    /// Moves the tool with the pointer, and draws while its local position is inside the rectangle.
    void FollowAndDraw();
    /// Ends the line and puts the tool back at `old_pos`.
    void PutBack();

    Vec3 offset, BL, TR, old_pos;
    bool initLine = false;
    /// While set, presses and drags are ignored.
    bool create_line = false;

private:
    Routine Settle();
    void ShowHint(bool shown);
};

}  // namespace gameplay
