#include "engine/ui/widget_tree.h"

#include "engine/render/painter.h"
#include "engine/runtime.h"
#include "engine/ui/controls.h"

namespace {

constexpr Color kGreyedOut{0.72f, 0.68f, 0.72f, 0.85f};

template <class T>
const T* LiveOn(const GameObject& object) {
    const T* component = object.Get<T>().get();
    return component && component->IsLive() ? component : nullptr;
}

/// Shown, and not the business of a canvas of its own.
bool BelongsToParent(const GameObject& child) { return child.IsActive() && !child.Get<Canvas>(); }

void PaintTree(const GameObject& object, Painter& painter) {
    const Painter::State outer = painter.state;
    if (const auto* group = LiveOn<CanvasGroup>(object)) painter.state.tint.a *= Clamp01(group->alpha);
    if (const auto* button = LiveOn<Button>(object)) {
        const float squash = button->Squash();
        const Vec3 centre = object.TransformPoint(object.LocalRect().Centre());
        painter.state.view = outer.view * Affine::From(centre * (1 - squash), {}, Vec3::All(squash));
        if (button->greysOut && !button->interactable) painter.state.tint = painter.state.tint * kGreyedOut;
    }
    if (painter.state.tint.a > 0) {
        for (const Component* component : object.Components()) {
            const auto* renderer = dynamic_cast<const Renderer*>(component);
            if (renderer && renderer->IsLive()) renderer->Paint(painter);
        }
        if (LiveOn<RectMask>(object)) painter.Clip(object.ToWorld(), object.LocalRect());
        for (const GameObject* child : object.Children()) {
            if (BelongsToParent(*child)) PaintTree(*child, painter);
        }
    }
    painter.state = outer;
}

GameObject* CatcherIn(GameObject& object, Vec2 screen) {
    if (const auto* group = LiveOn<CanvasGroup>(object); group && !group->catchesTouches) return nullptr;
    if (LiveOn<RectMask>(object) && !RectContains(object, screen)) return nullptr;
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (!BelongsToParent(object.Child(i))) continue;
        if (GameObject* catcher = CatcherIn(object.Child(i), screen)) return catcher;
    }
    const auto* control = LiveOn<Control>(object);
    const auto* widget = LiveOn<Widget>(object);
    const bool catches = control || (widget && widget->catchesTouches);
    return catches && RectContains(object, screen, control ? control->reach : 0) ? &object : nullptr;
}

}  // namespace

std::vector<const Canvas*> CanvasesBottomUp() {
    const auto& live = Engine::Current().canvases.Members();
    std::vector<const Canvas*> canvases(live.begin(), live.end());
    std::ranges::stable_sort(canvases, {},
                             [](const Canvas* canvas) { return std::pair(canvas->IsOverlay(), canvas->sortingOrder); });
    return canvases;
}

void PaintCanvas(const Canvas& canvas, Painter& painter) { PaintTree(canvas.gameObject(), painter); }

bool RectContains(const GameObject& object, Vec2 screen, float reach) {
    const Vec3 scale = object.WorldScale();
    return scale.x != 0 && scale.y != 0 && object.LocalRect().Grown(reach).Contains(LocalPointOf(object, screen));
}

Handle<GameObject> WidgetAt(Vec2 screen) {
    const std::vector<const Canvas*> canvases = CanvasesBottomUp();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (GameObject* catcher = CatcherIn((*canvas)->gameObject(), screen)) return catcher;
    }
    return nullptr;
}
