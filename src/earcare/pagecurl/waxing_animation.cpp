/*
 * Turns a paper by working out, for each position of the finger, where its corner and its fold
 * lie. A press takes the top paper from the right, OnUpdate draws the smoothed point f towards the
 * finger, and UpdateBookRTLToPoint derives the corner c and the fold from f and poses the clipping
 * plane and both sides. Letting go hands f to a tween that ends in Flip. OnStart must have run
 * before, as it sets the radii that all of this rests on.
 */
#include "earcare/pagecurl/waxing_animation.h"

namespace TrelvicNew {
namespace {

constexpr float kTurnSeconds = 0.3f;
/// At the very corner there would be no fold.
constexpr float kShortOfCorner = 0.98f;
constexpr Vec2 kClipPivot{1, 0.35f};

float DegreesOf(Vec3 direction) { return std::atan2(direction.y, direction.x) * kDegreesPerRadian; }

// A point too far out is drawn back along its own line to the circle: 250 away with a radius of
// 100, its arm is scaled by 0.4.
Vec3 KeptWithin(Vec3 point, Vec3 centre, float radius) {
    const Vec2 arm = (point - centre).xy();
    return arm.Length() > radius ? centre + arm * (radius / arm.Length()) : point;
}

void ShowPage(GameObject& page) {
    page.Get<CanvasGroup>()->alpha = 1;
    page.Get<CanvasGroup>()->catchesTouches = true;
}

void HidePage(GameObject& page) {
    page.Get<CanvasGroup>()->alpha = 0;
    page.Get<CanvasGroup>()->catchesTouches = false;
    page.SetSiblingIndex(0);
}

void CopyPose(const GameObject& from, GameObject& to) {
    to.SetPosition(from.Position()).SetEuler(from.Euler()).SetLocalScale(from.LocalScale());
}

}  // namespace

void WaxingAnimation::OnStart() {
    for (const Paper& paper : papers) {
        paper.front->SetActive(true);
        paper.back->SetActive(true);
    }
    // The climb does not stop at the first canvas, so the outermost one is kept.
    for (Handle<GameObject> above = gameObject(); above; above = above->Parent()) {
        if (const auto canvas = above->Get<Canvas>()) _canvas = canvas;
    }
    if (!_canvas) Log::Error("Book Must be a child to canvas diectly or indirectly");
    UpdatePages();
    CalcCurlCriticalPoints();
    // Three heights tall with the pivot at 0.35, the plane reaches 1.05 heights below the fold's
    // lower end and 1.95 above it, which leaves room for tilting.
    clippingPlane->SetRectSize({bookPanel->RectSize().x + Height(), 3 * Height()});
}

void WaxingAnimation::CalcCurlCriticalPoints() {
    sb = {0, -Height() / 2};
    st = {0, Height() / 2};
    radius1 = bookPanel->RectSize().x / 2;
    // Comes last because EndBottomRight reads sb and radius1. A panel of 160 by 60 gives radius1 =
    // 80, the corner (80, -30) and radius2 = 100.
    radius2 = Distance(st, EndBottomRight());
}

void WaxingAnimation::OnUpdate() {
    if (pageDragging && interactable) UpdateBook();
}

void WaxingAnimation::OnMouseDragRightPage() {
    // A running tween still uses _left and _right, so no new paper may be taken until it is over.
    if (!_canvas || !interactable || tweening || pageDragging || currentPaper == std::ssize(papers)) return;
    DragRightPageToPoint(TransformPointMousePosition(Input::PointerPosition()));
}

void WaxingAnimation::OnMouseRelease() {
    if (interactable) ReleasePage();
}

void WaxingAnimation::SetCurrentPaper(int paper) {
    if (paper == currentPaper) return;
    // One past the last paper means that all in the range are turned: with the range 0 to 1, 5
    // becomes 2 and -3 becomes 0.
    currentPaper = paper < startFlippingPaper ? startFlippingPaper : std::min(paper, endFlippingPaper + 1);
    UpdatePages();
}

void WaxingAnimation::DragRightPageToPoint(Vec3 point) {
    if (currentPaper > endFlippingPaper) return;
    _left = papers.at(currentPaper).front;
    _right = papers[currentPaper].back;
    // UpdatePages reads both the mark and the counter, so they change before it is called.
    pageDragging = true;
    ++currentPaper;
    UpdatePages();

    _left->SetRectPivot({0, 0});
    for (const auto& side : {_left, _right}) {
        ShowPage(*side);
        side->SetPosition(rightPageTransform->Position()).SetLocalAngle(0);
    }
    clippingPlane->SetActive(true);
    UpdateBookRTLToPoint(point);
}

void WaxingAnimation::UpdateBook() {
    const Vec3 finger = TransformPointMousePosition(Input::PointerPosition());
    // A frame of 0.02 s covers a fifth of the way to the finger. The clamp prevents overshooting
    // when a frame lasts longer than 0.1 s.
    UpdateBookRTLToPoint(Lerp(f, finger, Clamp01(Time::Delta() * 10)));
}

void WaxingAnimation::UpdateBookRTLToPoint(Vec3 followLocation) {
    f = followLocation;
    _right->SetParent(clippingPlane);
    // The front is out of the clipping plane while that moves, so it is not carried along. It goes
    // back in at the end, beneath the back, to be clipped.
    _left->SetParent(bookPanel);

    c = Calc_C_Position(f);
    const Fold fold = Calc_T0_T1_Angle(EndBottomRight());
    // A fold is a line, so directions half a turn apart mean the same: 60 becomes -120, and both
    // give a plane angle of -30.
    const float clipAngle = (fold.angle >= -90 ? fold.angle - 180 : fold.angle) + 90;
    clippingPlane->SetRectPivot(kClipPivot).SetLocalAngle(clipAngle).SetPosition(bookPanel->TransformPoint(fold.t1));
    // The back is a child of the plane, so the plane's angle is taken off the direction from the
    // corner to the fold.
    _right->SetPosition(bookPanel->TransformPoint(c)).SetLocalAngle(DegreesOf(fold.t1 - c) - clipAngle);

    _left->SetParent(clippingPlane).SetSiblingIndex(0);
}

Vec3 WaxingAnimation::Calc_C_Position(Vec3 followLocation) const {
    // These limits keep the paper attached to the spine at the bottom and at the top.
    return KeptWithin(KeptWithin(followLocation, sb, radius1), st, radius2);
}

WaxingAnimation::Fold WaxingAnimation::Calc_T0_T1_Angle(Vec3 corner) const {
    // The fold is the perpendicular bisector of the dragged corner and its place at rest.
    const Vec3 t0 = (c + corner) / 2;
    // With the corner at (80, -30) dragged to (0, 10), t0 is (40, -10) and x1 is 30. The point
    // (30, -30) is 50 away from both, as a fold requires.
    float x1 = t0.x - (corner.y - t0.y) * std::tan(DegreesOf(corner - t0) / kDegreesPerRadian);
    // The fold may not cross the spine along the bottom edge; it stops there.
    if ((x1 - sb.x) * (corner.x - sb.x) < 0) x1 = sb.x;
    const Vec3 t1{x1, sb.y};
    return {t1, DegreesOf(t1 - t0)};
}

void WaxingAnimation::ReleasePage() {
    // A release without a drag does nothing. Clearing the mark also stops OnUpdate from pulling
    // against the tween.
    if (!std::exchange(pageDragging, false)) return;
    Log::Debug("Page Flipped");
    onPageFlipped();
    TweenForward();
}

Tween WaxingAnimation::TweenUpdate(Vec3 to) {
    tweening = true;
    return Tween::Value(gameObject(), 0, 1, kTurnSeconds,
                        [this, from = f, to](float t) { UpdateBookRTLToPoint(Lerp(from, to, t)); });
}

void WaxingAnimation::TweenForward() {
    TweenUpdate(EndBottomLeft() * kShortOfCorner).OnComplete([this] {
        // The mark is still up while onFlip runs, so a drag tried from a handler is refused.
        Flip();
        tweening = false;
    });
}

void WaxingAnimation::TweenBack() {
    pageDragging = false;
    TweenUpdate(EndBottomRight() * kShortOfCorner).OnComplete([this] {
        // Takes back the step made when the drag began, before the pages are laid out again.
        --currentPaper;
        tweening = false;
        ReturnPagesToPanel();
    });
}

void WaxingAnimation::Flip() {
    pageDragging = false;
    ReturnPagesToPanel();
    // The sides must have left the plane by now, or they would disappear with it.
    clippingPlane->SetActive(false);
    onFlip();
}

void WaxingAnimation::ReturnPagesToPanel() {
    _left->SetParent(bookPanel).SetRectPivot({0, 0});
    _right->SetParent(bookPanel);
    UpdatePages();
}

void WaxingAnimation::UpdatePages() {
    const int count = std::ssize(papers);
    // During a drag the counter is already past the moving paper, which is on neither pile.
    // Dragging paper 0 makes the counter 1 and this -1, so nothing shows as turned.
    const int lastTurned = currentPaper - (pageDragging ? 2 : 1);
    for (const Paper& paper : papers) {
        for (const auto& side : {paper.front, paper.back}) HidePage(side->SetParent(bookPanel));
    }

    for (int i = hasTransparentPages ? 0 : std::max(lastTurned, 0); i <= lastTurned && i < count; ++i) {
        ShowPage(papers[i].back->SetSiblingIndex(i));
    }
    for (int i = hasTransparentPages ? count - 1 : std::min(currentPaper, count - 1); i >= currentPaper; --i) {
        // Earlier papers lie on top: with two papers and none turned, paper 1 gets index 0 and
        // paper 0 gets index 1.
        ShowPage(papers[i].front->SetSiblingIndex(count - i + lastTurned));
        CopyPose(*rightPageTransform, *papers[i].front);
    }
}

}  // namespace TrelvicNew
