/*
 * Passes a component's requests on to the current engine, which must exist by then: switching goes
 * to the world, delayed calls to the scheduler.
 */
#include "engine/core/component.h"

#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/runtime.h"

void Component::SetEnabled(bool enabled) {
    // Only a real change refreshes the world, and enabled_ already holds the new value by then.
    if (std::exchange(enabled_, enabled) != enabled) Engine::Current().world->Refresh(*this);
}

void Component::CallAfter(float seconds, std::function<void()> work, std::string_view name) {
    Engine::Current().scheduler->Call(*this, Seconds(seconds), std::move(work), name);
}

void Component::CallAfterRealTime(float seconds, std::function<void()> work, std::string_view name) {
    Engine::Current().scheduler->Call(*this, RealSeconds(seconds), std::move(work), name);
}

void Component::CancelCalls(std::string_view name) { Engine::Current().scheduler->Cancel(*this, name); }

std::string Component::Describe() const { return detail::TypeName(typeid(*this)) + " on " + gameObject_->Describe(); }
