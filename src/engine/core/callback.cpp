#include "engine/core/callback.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace detail {
namespace {
ObjectId running;
/// The cover of a held scene, and how deep the work runs that is let through it.
ObjectId heldBehind = Resettable(&heldBehind);
int unheld = 0;

/// The object in whose name work of that owner runs: the object itself, or a component's object.
const GameObject* PlaceOf(ObjectId owner) {
    const Object* object = owner.Remains();
    if (const auto* component = dynamic_cast<const Component*>(object)) return &component->gameObject();
    return dynamic_cast<const GameObject*>(object);
}
}  // namespace

void Hold(ObjectId cover) { heldBehind = cover; }

bool IsHeld(ObjectId owner) {
    if (heldBehind == ObjectId() || unheld > 0) return false;
    const GameObject* place = PlaceOf(owner == ObjectId() ? running : owner);
    if (!place || place->IsPersistent()) return false;
    const GameObject* cover = PlaceOf(heldBehind);
    return !cover || !place->IsWithin(*cover);
}

Unheld::Unheld() { ++unheld; }

Unheld::~Unheld() { --unheld; }

ObjectId RunningOwner() { return running; }

OwnerScope::OwnerScope(ObjectId owner) : outer_(std::exchange(running, owner)) {}

OwnerScope::~OwnerScope() { running = outer_; }

void ReportError(ObjectId owner, const char* what) {
    const Object* object = owner.Remains();
    Log::Error("{}: {}", object ? object->Describe() : "scene", what);
}

void RunGuarded(ObjectId owner, void (*call)(void*), void* data) {
    if (heldBehind != ObjectId() && unheld == 0) {
        if (IsHeld(owner)) return;
        // What the cover does, it may do in the scene's name: it is what leaves the scene.
        if (const GameObject* place = PlaceOf(owner == ObjectId() ? running : owner); place && !place->IsPersistent()) {
            const Unheld through;
            return RunGuarded(owner, call, data);
        }
    }
    const OwnerScope scope(owner == ObjectId() ? running : owner);
    try {
        call(data);
    } catch (const std::exception& error) {
        ReportError(running, error.what());
    }
}

}  // namespace detail
