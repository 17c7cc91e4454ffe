/*
 * Turns the pointer's path into strokes: a press makes a line object, a held pointer adds the
 * points far enough from the last, and a release drops the recorded points but leaves the line
 * standing.
 */
#include "gameplay/line_drawer.h"

#include "engine/engine.h"

namespace gameplay {

void LineDrawer::OnCreate() { thisCamera = Camera::Main(); }

// The press point goes straight into the stroke. If Record will store it too, as linePoints[0],
// counting starts at 1 so that it is not added twice; a press on the last recorded spot is not
// stored, so counting starts at 0.
void LineDrawer::BeginLine(Vec3 point) {
    currLine = Instantiate(line).SetParent(lineParent);
    lineRenderer = currLine->Get<Stroke>();
    lineRenderer->SetWidth((startWidth + endWidth) / 2);
    lineRenderer->AddPoint(point.xy());
    isDrawLine = true;
    // The line has its first point already.
    lineCount = Distance(lastPos, point) > threshold ? 1 : 0;
}

bool LineDrawer::Record(Vec3 point) {
    if (Distance(lastPos, point) <= threshold) return false;
    lastPos = point;
    linePoints.push_back(point);
    if (isDrawLine) UpdateLine();
    return true;
}

void LineDrawer::UpdateLine() {
    if (!lineRenderer) return;
    for (; lineCount < linePoints.size(); ++lineCount) lineRenderer->AddPoint(linePoints[lineCount].xy());
}

void LineDrawer::ResetLine() {
    linePoints.clear();
    isDrawLine = false;
}

void DrawLine::OnUpdate() {
    if (Input::PointerWentDown()) BeginLine(Input::PointerInWorld());
    if (Input::PointerIsDown()) {
        const Vec2 point = Input::PointerInWorld();
        if (Record(point)) Log::Debug("({}, {})", point.x, point.y);
    }
    if (Input::PointerWentUp()) ResetLine();
}

}  // namespace gameplay
