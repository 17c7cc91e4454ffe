/*
 * Queues raw touches and keys as they arrive and turns them into one consistent state per frame in
 * `Run`. That first retires ended touches, then applies as much of the queue as one frame can
 * show, serves the leading touch and finally presses new ones. The leader's press goes to a
 * control, to scrollers or to an object's components, and `grip_` remembers which until release.
 * `PressTargets` finds what lies under a point, widgets before colliders, and the `Input`
 * functions read the resulting state.
 */
#include "engine/input/pointer.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/scene_painter.h"
#include "engine/runtime.h"

namespace {

/// How far a finger may slip, in pixels, before it is scrolling instead of pressing.
constexpr float kDragThreshold = 18;

bool TakesPresses(const Component* component) {
    return component->GetInterests().pointer && component->IsLive() && !component->IsDoomed();
}

// Innermost first, an order on which the callers' choice of scroller depends.
std::vector<Handle<Scroller>> ScrollersAround(Handle<GameObject> object) {
    std::vector<Handle<Scroller>> scrollers;
    for (; object; object = object->Parent()) {
        const auto scroller = object->Get<Scroller>();
        if (scroller && scroller->IsUsable()) scrollers.push_back(scroller);
    }
    return scrollers;
}

const Pointer& Current() { return *Engine::Current().pointer; }

}  // namespace

void Pointer::Feed(Change change, int finger, Vec2 screen) {
    queue_.push_back({change, finger, Screen::kRect.Clamp(screen)});
}

// Acts at once instead of queueing. The innermost vertical scroller wins, even inside a horizontal
// one; without any vertical one, the innermost takes it.
void Pointer::FeedWheel(Vec2 screen, float notches) {
    const auto scrollers = ScrollersAround(WidgetAt(screen));
    if (scrollers.empty()) return;
    const auto vertical = std::ranges::find(scrollers, Scroller::Axis::Vertical, [](auto each) { return each->axis; });
    const Handle<Scroller> scroller = vertical != scrollers.end() ? *vertical : scrollers.front();
    Guarded(scroller.Id(), [&] { scroller->OnWheel(notches); });
}

// Drops what is waiting and ends each listed touch in the next `Run`. A held key comes up there
// too, while one already up sees no change.
void Pointer::CancelTouches() {
    queue_.clear();
    for (const Touch& touch : touches_) Feed(Change::Cancel, touch.id, touch.position);
    for (KeyState& key : keys_) key.queue = {false};
}

const Touch* Pointer::Leader() const {
    // Ids are wrapped in an optional so that an empty `leader_` matches no touch.
    const auto found = std::ranges::find(touches_, leader_, [](const Touch& touch) { return std::optional(touch.id); });
    return found == touches_.end() ? nullptr : &*found;
}

void Pointer::Run() {
    for (KeyState& key : keys_) {
        // Takes states until one differs, and leaves the rest for later frames. Down and up queued
        // together thus show as down in one frame and up in the next, while repeats of the same
        // state are swallowed.
        for (key.changed = false; !key.changed && !key.queue.empty(); key.queue.pop_front()) {
            key.changed = key.down != key.queue.front();
            key.down = key.queue.front();
        }
    }

    // Touches that ended stay listed for the rest of that frame and go only here.
    std::erase_if(touches_, [](const Touch& touch) { return touch.IsOver(); });
    if (!Leader()) leader_.reset();
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    while (!queue_.empty() && Apply(queue_.front())) queue_.pop_front();

    // The leader comes before new touches: if it ends now, its grip is free for a finger that
    // begins in the same frame. A new leader also gets its first drag only in the next frame.
    if (const Touch* leader = Leader()) {
        lastPosition_ = leader->position;
        leader->IsOver() ? Release(*leader) : Drag(*leader);
    }
    for (Touch& touch : touches_) {
        if (touch.phase == TouchPhase::Began) Press(touch);
    }
}

/// False if it has to wait for the next frame.
bool Pointer::Apply(const Happening& happening) {
    // Down, Move and Up queued together take three frames: the first adds the touch as Began, the
    // second shows Moved, the third Ended. Whatever has to wait also holds up everything behind
    // it, other fingers included, which keeps the order.
    const auto touch = std::ranges::find(touches_, happening.finger, &Touch::id);
    if (touch == touches_.end()) {
        if (happening.change == Change::Down)
            touches_.push_back({happening.finger, TouchPhase::Began, happening.position, {}});
        // Anything but a Down from an unlisted finger is dropped, such as the Up of a touch
        // already cancelled.
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
    if (happening.change == Change::Up || happening.change == Change::Cancel) {
        // The move has to be seen, and dragged, before the release.
        if (touch->phase == TouchPhase::Moved) return false;
        touch->phase = happening.change == Change::Up ? TouchPhase::Ended : TouchPhase::Canceled;
    } else if (happening.position != touch->position) {
        touch->phase = TouchPhase::Moved;
    }
    // Several moves in one frame add up: from 10 to 14 to 20 gives 4 + 6 = 10.
    touch->delta += happening.position - std::exchange(touch->position, happening.position);
    return true;
}

PressTargets::PressTargets(const Rect& screen) : box_(screen), catchers_(screen) {
    const auto camera = Camera::Main();
    if (!camera) return;
    // Only what could touch a point of the box, in the order in which a press looks at what it touches.
    Rect world{camera->ScreenToWorld(screen.min), camera->ScreenToWorld(screen.min)};
    // All four corners count, as a turned camera may put any of them outermost.
    for (Vec2 corner : {screen.max, Vec2(screen.min.x, screen.max.y), Vec2(screen.max.x, screen.min.y)})
        world.Include(camera->ScreenToWorld(corner));
    // Keeps colliders at the very edge from being lost to float rounding. The margin grows with
    // the coordinates: a farthest one of 9 gives 0.01. Taking in too many does no harm, since `At`
    // tests the exact shape.
    const float rounding =
        1e-3f *
        (1 + std::max({std::abs(world.min.x), std::abs(world.min.y), std::abs(world.max.x), std::abs(world.max.y)}));
    std::vector<Collider*> near;
    for (Collider* collider : Engine::Current().colliders.Members()) {
        if (collider->WorldShape().bounds.Overlaps(world.Grown(rounding))) near.push_back(collider);
    }
    std::ranges::stable_sort(near, [](auto a, auto b) { return IsDrawnOver(a->gameObject(), b->gameObject()); });
    for (Collider* collider : near) {
        // Those drawn over it that take no press let it take the press.
        if (std::ranges::any_of(collider->gameObject().Components(), TakesPresses))
            pressables_.push_back({&collider->gameObject(), collider->WorldShape()});
    }
}

Handle<GameObject> PressTargets::At(Vec2 screen) const {
    // The new box is that single point, so this relies on `Contains` counting the edge as inside.
    if (!box_.Contains(screen)) return PressTargets({screen, screen}).At(screen);
    if (GameObject* widget = catchers_.At(screen)) {
        // A widget without a live control around it is still returned, so it shields what lies
        // behind.
        const auto control = widget->GetInParents<Control>();
        return control && control->IsLive() ? control->gameObject() : *widget;
    }
    // Pressables exist only if there was a main camera when they were gathered, so this check also
    // guards the use of the camera below.
    if (pressables_.empty()) return nullptr;
    const Vec2 world = Camera::Main()->ScreenToWorld(screen);
    const Collider::Shape point{.points = {world}, .bounds = {world, world}};
    for (const Pressable& pressable : pressables_) {
        if (ShapesOverlap(pressable.shape, point)) return *pressable.object;
    }
    return nullptr;
}

Handle<GameObject> Pointer::TargetAt(Vec2 screen) { return PressTargets({screen, screen}).At(screen); }

bool Pointer::HoldsSomething() const { return grip_.control || !grip_.scrollers.empty() || !grip_.handlers.empty(); }

void Pointer::Press(Touch& touch) {
    touch.onWidget = static_cast<bool>(WidgetAt(touch.position));
    const Handle<GameObject> target = TargetAt(touch.position);
    // A later finger takes the lead only if the present leader holds nothing and the new one has
    // found something.
    if (leader_ && (HoldsSomething() || !target)) return;
    leader_ = touch.id;
    lastPosition_ = grip_.start = touch.position;
    // The touch leads but holds nothing, so a later finger may still take over.
    if (!target) return;

    if (!touch.onWidget) {
        for (Component* component : target->Components()) {
            // Gathered before any is told, as handles, because a press handler may destroy its
            // neighbours.
            if (TakesPresses(component)) grip_.handlers.push_back(component);
        }
        Tell(&Component::OnPress);
        return;
    }
    // A slider needs the drag for itself, so no scroller around it may take the finger away.
    if (!target->Get<Slider>()) grip_.scrollers = ScrollersAround(target);
    // A touch on something that is still gliding only stops it.
    const auto gliding = std::ranges::find_if(grip_.scrollers, [](auto scroller) { return scroller->IsMoving(); });
    if (gliding != grip_.scrollers.end()) return HandOver(*gliding, touch.position);
    // A press on the scroller itself grips no control yet; the scroller gets the touch once the
    // finger slips far enough. An unusable control is not gripped either, but can still be
    // scrolled across.
    if (const auto control = target->Get<Control>(); control && control->IsUsable() && !target->Get<Scroller>()) {
        grip_.control = control;
        Guarded(control.Id(), [&] { control->OnTouchBegan(touch.position); });
    }
}

// Takes the handle by value because callers pass an element of `grip_.scrollers`, which is cleared
// here. Clearing it also means that one press is handed over at most once. The former control is
// told that the touch ended outside, so it does not count as pressed.
void Pointer::HandOver(Handle<Scroller> scroller, Vec2 point) {
    const auto before = std::exchange(grip_.control, scroller);
    grip_.scrollers.clear();
    if (before) Guarded(before.Id(), [&] { before->OnTouchEnded(false); });
    Guarded(scroller.Id(), [&] { scroller->OnTouchBegan(point); });
}

void Pointer::Drag(const Touch& touch) {
    // A slip of {15, -20} is 25 pixels long, beyond the threshold, and goes to the innermost
    // vertical scroller. If none runs that way, the next frame tries again, as the finger may
    // turn.
    if (const Vec2 slip = touch.position - grip_.start; slip.Length() > kDragThreshold && !grip_.scrollers.empty()) {
        const auto axis = std::abs(slip.x) > std::abs(slip.y) ? Scroller::Axis::Horizontal : Scroller::Axis::Vertical;
        const auto along = std::ranges::find_if(grip_.scrollers, [&](auto each) { return each && each->axis == axis; });
        // Starts from where the finger first touched, so the move below gives the scroller the
        // whole slip and not just the rest.
        if (along != grip_.scrollers.end()) HandOver(*along, grip_.start);
    }
    if (const auto control = grip_.control; control && control->IsUsable()) {
        Guarded(control.Id(), [&] { control->OnTouchMoved(touch.position); });
    }
    // What the drag moves, the finger takes along its way, over all that lies between.
    Engine::Current().physics->FollowFinger([&] { Tell(&Component::OnDrag); });
}

void Pointer::Release(const Touch& touch) {
    if (const auto control = grip_.control) {
        // What lies under the finger is looked up afresh, and a cancelled touch never counts as
        // inside.
        const bool inside =
            touch.phase == TouchPhase::Ended && TargetAt(touch.position) == Handle<GameObject>(control->gameObject());
        Guarded(control.Id(), [&] { control->OnTouchEnded(inside); });
    }
    Tell(&Component::OnRelease);
    // Cleared last, since `Tell` still reads the handlers.
    grip_ = {};
}

void Pointer::Tell(void (Component::*handler)()) {
    for (const Handle<Component>& component : grip_.handlers) {
        // An earlier handler may have destroyed or disabled this one; it is then left out, even
        // for the release.
        if (component && component->IsLive()) Guarded(component.Id(), [&] { (*component.*handler)(); });
    }
}

const std::vector<Touch>& Input::Touches() { return Current().Touches(); }
Vec2 Input::PointerPosition() { return Current().LastPosition(); }
Vec2 Input::PointerInWorld() { return Camera::Main()->ScreenToWorld(PointerPosition()); }
bool Input::PointerWentDown() { return Current().Leader() && Current().Leader()->phase == TouchPhase::Began; }
// Already false in the frame of the release, in which `PointerWentUp` is true.
bool Input::PointerIsDown() { return Current().Leader() && !Current().Leader()->IsOver(); }
bool Input::PointerWentUp() { return Current().Leader() && Current().Leader()->IsOver(); }
bool Input::PointerOnWidget() { return Current().Leader() && Current().Leader()->onWidget; }
bool Input::KeyWentDown(Key key) { return Current().StateOf(key).changed && KeyIsDown(key); }
bool Input::KeyIsDown(Key key) { return Current().StateOf(key).down; }
bool Input::KeyWentUp(Key key) { return Current().StateOf(key).changed && !KeyIsDown(key); }
