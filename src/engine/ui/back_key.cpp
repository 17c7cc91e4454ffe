#include "engine/ui/back_key.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/widget_tree.h"

namespace {

/// Where a popup comes in the drawing: its canvas's place among the canvases, then its place in the tree.
std::pair<int, std::vector<int>> DrawRank(const GameObject& popup) {
    const std::vector<const Canvas*> canvases = CanvasesBottomUp();
    const auto canvas = popup.GetInParents<Canvas>();
    const auto found = std::ranges::find(canvases, canvas.get());
    const int layer = found == canvases.end() ? -1 : static_cast<int>(found - canvases.begin());
    std::vector<int> places;
    for (const GameObject* at = &popup; at; at = at->Parent().get()) places.insert(places.begin(), at->SiblingIndex());
    return {layer, std::move(places)};
}

}  // namespace

bool ClosesOnBack::IsOpen() const {
    return IsLive() && !IsDoomed() && gameObject().IsActive() && (!isOpen || isOpen());
}

bool ClosesOnBack::TakeBack() {
    if (!Input::KeyWentDown(Key::Back)) return false;
    if (answered_ && answeredFrame_ == Time::Frame()) return answer_;
    answered_ = true;
    answeredFrame_ = Time::Frame();

    Handle<ClosesOnBack> front;
    for (const Handle<ClosesOnBack>& popup : FindComponents<ClosesOnBack>()) {
        if (popup->IsOpen() && (!front || DrawRank(popup->gameObject()) > DrawRank(front->gameObject()))) front = popup;
    }
    answer_ = static_cast<bool>(front);
    if (front) front->close();
    return answer_;
}
