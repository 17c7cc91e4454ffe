#pragma once

#include <vector>

#include "engine/engine.h"

namespace TrelvicNew {

/// Peels a wax strip like the page of a book, from right to left. The strip's bottom right corner follows the finger,
/// and once let go it always turns right over. All points are in the plane of `bookPanel`, whose spine is at x = 0.
class WaxingAnimation : public Component {
public:
    /// Each side has an image and a canvas group, and its pivot at the bottom left.
    struct Paper {
        Handle<GameObject> front, back;
    };

    Handle<GameObject> bookPanel;
    /// Clips its children; its right edge is laid along the fold.
    Handle<GameObject> clippingPlane;
    /// The pose of a paper that has not been turned.
    Handle<GameObject> rightPageTransform;
    bool interactable = true;
    /// Whether all papers show, or only the top one on each side.
    bool hasTransparentPages = true;
    /// The first paper that is still on the right.
    int currentPaper = 0;
    std::vector<Paper> papers;
    /// At the end of a turn, and when the player lets go.
    Event<> onFlip, onPageFlipped;
    int startFlippingPaper = 0, endFlippingPaper = 1;
    bool pageDragging = false, tweening = false;

    void OnStart() override;
    void OnUpdate() override;

    void OnMouseDragRightPage();
    void OnMouseRelease();

    int CurrentPaper() const { return currentPaper; }
    void SetCurrentPaper(int paper);
    float Height() const { return bookPanel->RectSize().y; }
    Vec3 EndBottomLeft() const { return {-radius1, sb.y}; }
    Vec3 EndBottomRight() const { return {radius1, sb.y}; }
    Vec3 TransformPoint(Vec3 global) const { return bookPanel->InverseTransformPoint(global).xy(); }

    void DragRightPageToPoint(Vec3 point);
    void UpdateBook();
    void UpdateBookRTLToPoint(Vec3 followLocation);
    void ReleasePage();
    void TweenForward();
    /// Lays the paper back where it came from.
    void TweenBack();
    void Flip();

private:
    /// Where the fold meets the bottom edge, and its direction in degrees.
    struct Fold {
        Vec3 t1;
        float angle;
    };

    void CalcCurlCriticalPoints();
    Vec3 TransformPointMousePosition(Vec2 screen) const { return LocalPointOf(*bookPanel, screen); }
    Vec3 Calc_C_Position(Vec3 followLocation) const;
    Fold Calc_T0_T1_Angle(Vec3 corner) const;
    Tween TweenUpdate(Vec3 to);
    void ReturnPagesToPanel();
    void UpdatePages();

    Handle<Canvas> _canvas;
    /// The front and the back of the paper that is being turned.
    Handle<GameObject> _left, _right;
    /// How far the corner can get from the bottom and from the top of the spine.
    float radius1 = 0, radius2 = 0;
    Vec3 sb, st;
    /// The dragged corner, and the smoothed finger that it follows.
    Vec3 c, f;
};

}  // namespace TrelvicNew
