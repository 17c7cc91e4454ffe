/*
 * Gives a Back press to the open popup that is drawn frontmost, and tells whether a popup hides an
 * object at a point. Every popup asks on its own update, so the first call in a frame acts and
 * stores its answer for the rest. Front and Covers both order popups by DrawRank.
 */
#include "engine/ui/back_key.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/widget_tree.h"

namespace {

/// Where a popup comes in the drawing: its canvas's place among the canvases, then its place in the tree.
std::pair<int, std::vector<int>> DrawRank(const GameObject& popup) {
    const std::vector<const Canvas*> canvases = CanvasesBottomUp();
    const auto canvas = popup.GetInParents<Canvas>();
    const auto found = std::ranges::find(canvases, canvas.get());
    const int layer = found == canvases.end() ? -1 : static_cast<int>(found - canvases.begin());
    std::vector<int> places;
    // Built from the root down, since ranks compare from the left: {2} comes before {2, 0}, and
    // that before {3}. A child thus ranks above its parent, and a later sibling above both.
    for (const GameObject* at = &popup; at; at = at->Parent().get()) places.insert(places.begin(), at->SiblingIndex());
    return {layer, std::move(places)};
}

}  // namespace

bool ClosesOnBack::IsOpen() const {
    return IsLive() && !IsDoomed() && gameObject().IsActive() && (!isOpen || isOpen());
}

Handle<ClosesOnBack> ClosesOnBack::Front() {
    Handle<ClosesOnBack> front;
    for (const Handle<ClosesOnBack>& popup : FindComponents<ClosesOnBack>()) {
        if (popup->IsOpen() && (!front || DrawRank(popup->gameObject()) > DrawRank(front->gameObject()))) front = popup;
    }
    return front;
}

bool ClosesOnBack::Covers(const GameObject& object, Vec2 screen) {
    const Handle<GameObject> taker = WidgetAt(screen);
    if (!taker) return false;
    for (const GameObject* at = taker.get(); at; at = at->Parent().get()) {
        // The touch lands on the object itself or inside it, with no open popup in between.
        if (at == &object) return false;
        const auto popup = at->Get<ClosesOnBack>();
        if (popup && popup->IsOpen()) return DrawRank(*at) > DrawRank(object);
    }
    return false;
}

bool ClosesOnBack::TakeBack() {
    if (!Input::KeyWentDown(Key::Back)) return false;
    if (answered_ && answeredFrame_ == Time::Frame()) return answer_;
    // Noted before `close` runs. Otherwise the next popup, now frontmost, would close on the same
    // press when its own update asks.
    answered_ = true;
    answeredFrame_ = Time::Frame();

    const Handle<ClosesOnBack> front = Front();
    answer_ = static_cast<bool>(front);
    if (front) front->close();
    return answer_;
}
