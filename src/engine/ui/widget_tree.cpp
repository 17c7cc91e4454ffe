/*
 * Draws the canvases' object trees and finds which object catches a touch, two walks that must
 * agree on what is shown and what lies on top. Painting goes parent first and then through the
 * children in order, so the touch search takes canvases and children backwards and asks an object
 * itself last. For a single point the TouchCatchers constructor settles the answer at once; for a
 * larger box it flattens the trees into nodes_, which At then searches for each point. Both walks
 * stop at a child with a canvas of its own, since live canvases are walked as roots.
 */
#include "engine/ui/widget_tree.h"

#include "engine/render/painter.h"
#include "engine/runtime.h"
#include "engine/ui/controls.h"

namespace {

constexpr Color kGreyedOut{0.72f, 0.68f, 0.72f, 0.85f};

// Null both when the component is missing and when it is not live, so callers need not tell the
// two apart.
template <class T>
const T* LiveOn(const GameObject& object) {
    const T* component = object.Get<T>().get();
    return component && component->IsLive() ? component : nullptr;
}

/// Shown, and not the business of a canvas of its own.
bool BelongsToParent(const GameObject& child) { return child.IsActive() && !child.Get<Canvas>(); }

// The painter's state is copied on entry and put back at the end, so a change of tint or view
// reaches the whole subtree but no sibling.
void PaintTree(const GameObject& object, Painter& painter) {
    const Painter::State outer = painter.state;
    if (const auto* group = LiveOn<CanvasGroup>(object)) painter.state.tint.a *= Clamp01(group->alpha);
    if (const auto* button = LiveOn<Button>(object)) {
        const float squash = button->Squash();
        const Vec3 centre = object.TransformPoint(object.LocalRect().Centre());
        // Scales about the rectangle's centre and not the origin. With the centre at x = 100 and a
        // squash of 0.9 the shift is 10, so 100 stays at 10 + 90 = 100 while an edge at 120 moves
        // to 118.
        painter.state.view = outer.view * Affine::From(centre * (1 - squash), {}, Vec3::All(squash));
        if (button->greysOut && !button->interactable) painter.state.tint = painter.state.tint * kGreyedOut;
    }
    // A subtree can be skipped whole, because groups further down only multiply the alpha by at
    // most 1. The touch search does not look at alpha, so an invisible object can still catch.
    if (painter.state.tint.a > 0) {
        for (const Component* component : object.Components()) {
            const auto* renderer = dynamic_cast<const Renderer*>(component);
            if (!renderer || !renderer->IsLive()) continue;
            painter.state.source = renderer;
            renderer->Paint(painter);
            painter.state.source = nullptr;
        }
        // Set after the object's own renderers have painted, so the mask cuts the children and not
        // the object's own picture.
        if (LiveOn<RectMask>(object)) painter.Clip(object.ToWorld(), object.LocalRect());
        for (const GameObject* child : object.Children()) {
            if (BelongsToParent(*child)) PaintTree(*child, painter);
        }
    }
    painter.state = outer;
}

}  // namespace

std::vector<const Canvas*> CanvasesBottomUp() {
    const auto& live = Engine::Current().canvases.Members();
    std::vector<const Canvas*> canvases(live.begin(), live.end());
    // False sorts before true, so an overlay with order -5 is still drawn over a plain canvas with
    // order 10. Equal pairs keep the order of the live list.
    std::ranges::stable_sort(canvases, {},
                             [](const Canvas* canvas) { return std::pair(canvas->IsOverlay(), canvas->sortingOrder); });
    return canvases;
}

void PaintCanvas(const Canvas& canvas, Painter& painter) { PaintTree(canvas.gameObject(), painter); }

bool RectContains(const GameObject& object, Vec2 screen, float reach) {
    const Vec3 scale = object.WorldScale();
    // A rectangle squeezed to zero width or height has no way back from the screen to its own
    // space, so the scale is tested before the point is converted.
    return scale.x != 0 && scale.y != 0 && object.LocalRect().Grown(reach).Contains(LocalPointOf(object, screen));
}

TouchCatchers::TouchCatchers(const Rect& screen) : box_(screen), single_(screen.min == screen.max) {
    const std::vector<const Canvas*> canvases = CanvasesBottomUp();
    // Topmost canvas first, which leaves roots_ in the order in which At must ask them.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const std::size_t root = nodes_.size();
        Add((*canvas)->gameObject());
        // A canvas that added no node gets no root, since the index would belong to the next
        // canvas or lie past the end.
        if (nodes_.size() > root) roots_.push_back(root);
    }
}

void TouchCatchers::Add(GameObject& object) {
    if (caught_) return;
    // What holds for every point: a group that lets touches through, the objects shown, what catches; so is what
    // the object's space is at each point of the screen, which takes one look in the whole box.
    if (const auto* group = LiveOn<CanvasGroup>(object); group && !group->catchesTouches) return;
    const auto* control = LiveOn<Control>(object);
    const auto* widget = LiveOn<Widget>(object);
    if (single_) {
        // One point is looked up at once, and the first that catches it is the topmost.
        if (LiveOn<RectMask>(object) && !RectContains(object, box_.min)) return;
        for (int i = object.ChildCount() - 1; !caught_ && i >= 0; --i) {
            if (BelongsToParent(object.Child(i))) Add(object.Child(i));
        }
        const bool catches = control || (widget && widget->catchesTouches);
        // Tried only after the children, which are drawn over it. A control's reach widens its own
        // catching area, but a mask above is tested without reach and still cuts it off.
        if (!caught_ && catches && RectContains(object, box_.min, control ? control->reach : 0)) caught_ = &object;
        return;
    }
    // Kept as an index, because the recursive calls push into nodes_ and may move its elements.
    const std::size_t index = nodes_.size();
    Node node{.object = &object,
              .clips = LiveOn<RectMask>(object) != nullptr,
              .catches = control || (widget && widget->catchesTouches),
              .reach = control ? control->reach : 0,
              .rect = object.LocalRect()};
    const Vec3 scale = object.WorldScale();
    const bool flat = scale.x == 0 || scale.y == 0;
    if (node.clips || node.catches) {
        // The space seen on the screen goes with it without bending: three points settle it. A box that misses the
        // rectangle, grown for the sums' rounding, holds no point that it could catch.
        constexpr float kSpan = 256;
        node.at = LocalPointOf(object, box_.min);
        // Measured over a wide step, so that the rounding of the subtraction counts for little in
        // the slope.
        node.alongX = (LocalPointOf(object, box_.min + Vec2(kSpan, 0)) - node.at) / kSpan;
        node.alongY = (LocalPointOf(object, box_.min + Vec2(0, kSpan)) - node.at) / kSpan;
        // Moves the base from the box's corner to screen point 0. If local x is 20 at screen x =
        // 100 and the slope is 0.5, the base becomes 20 - 50 = -30, and -30 + 0.5 * 100 gives 20
        // again.
        node.at = node.at - node.alongX * box_.min.x - node.alongY * box_.min.y;
        // Starting from the base point can only make this rectangle larger, so a node may be kept
        // needlessly but none is dropped wrongly.
        Rect seen{node.at, node.at};
        for (Vec2 corner : {box_.min, box_.max, Vec2(box_.min.x, box_.max.y), Vec2(box_.max.x, box_.min.y)})
            seen.Include(node.at + node.alongX * corner.x + node.alongY * corner.y);
        const auto largest = [](const Rect& rect) {
            return std::max({std::abs(rect.min.x), std::abs(rect.min.y), std::abs(rect.max.x), std::abs(rect.max.y)});
        };
        // The margin grows with the numbers involved: a reach of 10 and a largest coordinate of
        // 500 give 0.001 * 511 = 0.511.
        node.rounding = 1e-3f * (1 + node.reach + std::max(largest(node.rect), largest(seen)));
        if (node.clips && (flat || !node.rect.Grown(node.rounding).Overlaps(seen))) return;
        // Unlike a missed mask, a missed catcher keeps its subtree, because children may lie
        // outside its rectangle.
        if (node.catches && (flat || !node.rect.Grown(node.reach + node.rounding).Overlaps(seen))) node.catches = false;
    }
    // Pushed before the children, so that they follow it directly.
    nodes_.push_back(node);
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (BelongsToParent(object.Child(i))) Add(object.Child(i));
    }
    // Nothing below it catches and neither does it. It is still the last element here, so popping
    // removes just this node.
    if (nodes_.size() == index + 1 && !nodes_[index].catches) {
        nodes_.pop_back();
        return;
    }
    // One past the last descendant, which is also where the next sibling starts. For a node 0 with
    // children 1 and 3, where 1 has a child 2, the ends are 4, 3, 3 and 4, and the search steps 1,
    // 3 and stops at 4.
    nodes_[index].end = nodes_.size();
}

bool TouchCatchers::Contains(const Node& node, Vec2 screen, float reach) const {
    const Rect rect = node.rect.Grown(reach);
    const Vec2 local = node.at + node.alongX * screen.x + node.alongY * screen.y;
    // Near the edge, where the sums may round the other way, the point is taken as one press alone would take it.
    if (!rect.Grown(node.rounding).Contains(local)) return false;
    // With an edge at 100 and a rounding of 0.5, 99.4 is in and 100.6 is out; only points between
    // 99.5 and 100.5 cost the exact test.
    if (rect.Grown(-node.rounding).Contains(local)) return true;
    return RectContains(*node.object, screen, reach);
}

GameObject* TouchCatchers::CatcherIn(std::size_t index, Vec2 screen) const {
    const Node& node = nodes_[index];
    // A point outside the mask rules out the node itself as well as its children.
    if (node.clips && !Contains(node, screen, 0)) return nullptr;
    for (std::size_t child = index + 1; child < node.end; child = nodes_[child].end) {
        if (GameObject* catcher = CatcherIn(child, screen)) return catcher;
    }
    return node.catches && Contains(node, screen, node.reach) ? node.object : nullptr;
}

GameObject* TouchCatchers::At(Vec2 screen) const {
    if (single_ && screen == box_.min) return caught_;
    if (!box_.Contains(screen)) return TouchCatchers({screen, screen}).At(screen);
    for (const std::size_t root : roots_) {
        if (GameObject* catcher = CatcherIn(root, screen)) return catcher;
    }
    return nullptr;
}

Handle<GameObject> WidgetAt(Vec2 screen) { return TouchCatchers({screen, screen}).At(screen); }
