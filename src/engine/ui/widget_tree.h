#pragma once

#include <vector>

#include "engine/ui/canvas.h"

/// The live canvases in the order in which they are drawn.
std::vector<const Canvas*> CanvasesBottomUp();
void PaintCanvas(const Canvas& canvas, Painter& painter);
/// Whether a point of the screen lies in an object's rectangle, grown by `reach`.
bool RectContains(const GameObject& object, Vec2 screen, float reach = 0);
