#pragma once

#include <cfloat>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace gameplay {

/// Records points as lines, which uncover or hide the layers in their range of sorting orders.
class LineDrawer : public Component {
public:
    /// Builds one line object, which carries a Stroke.
    Template line;
    Handle<GameObject> lineParent;
    /// In world units. A line is equally thick all along: the mean of the two.
    float startWidth = 1, endWidth = 1;
    /// A point nearer than this to the last one is not recorded.
    float threshold = 0.001f;

    /// Hands the line the points that it does not have yet.
    void UpdateLine();
    /// Ends the stroke; the lines drawn so far stay.
    void ResetLine();

    void OnCreate() override;

protected:
    void BeginLine(Vec3 point);
    /// Whether the point was far enough from the last to be recorded.
    bool Record(Vec3 point);

    std::vector<Vec3> linePoints;
    Handle<Stroke> lineRenderer;
    Handle<Camera> thisCamera;
    std::size_t lineCount = 0;
    Vec3 lastPos = Vec3::All(FLT_MAX);
    Handle<GameObject> currLine;
    bool isDrawLine = false;
};

/// Draws freehand wherever the pointer goes.
class DrawLine : public LineDrawer {
public:
    void OnUpdate() override;
};

}  // namespace gameplay
