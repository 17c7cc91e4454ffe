#include "engine/core/callback.h"

#include "engine/core/log.h"

namespace detail {
namespace {
ObjectId running;
}

ObjectId RunningOwner() { return running; }

OwnerScope::OwnerScope(ObjectId owner) : outer_(std::exchange(running, owner)) {}

OwnerScope::~OwnerScope() { running = outer_; }

void ReportError(ObjectId owner, const char* what) {
    const Object* object = owner.Remains();
    Log::Error("{}: {}", object ? object->Describe() : "scene", what);
}

void RunGuarded(ObjectId owner, void (*call)(void*), void* data) {
    const OwnerScope scope(owner == ObjectId() ? running : owner);
    try {
        call(data);
    } catch (const std::exception& error) {
        ReportError(running, error.what());
    }
}

}  // namespace detail
