#pragma once

#include <functional>
#include <string_view>

#include "engine/core/object.h"

class Collider;
class GameObject;

/// A piece of behaviour on a scene object. Override the handlers that it needs.
class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object.
    bool IsLive() const { return live_; }

    /// Calls `work` after `seconds` of game time, even if disabled by then, unless this component is destroyed first.
    /// A `name` lets `CancelCalls` pick it out.
    void CallAfter(float seconds, std::function<void()> work, std::string_view name = {});
    void CallAfterRealTime(float seconds, std::function<void()> work, std::string_view name = {});
    /// Cancels the delayed calls of that name, or all of this component's.
    void CancelCalls(std::string_view name = {});
    /// Ends all of this component's routines, as deactivating its object does.
    void StopRoutines() { ++routineEpoch_; }

    std::string Describe() const override;

    /// At once when added, even while a scene is being built: for taking defaults from the object.
    virtual void OnAttach() {}
    /// Once, when it first stands on an active object, enabled or not. In a new scene or template all fields are set
    /// by then, and all components are created before any is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first `OnUpdate`.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnDisable() {}
    /// Only if it was created. Handles to it still work in here.
    virtual void OnDestroy() {}

    /// A touch began on a collider of its object; `OnDrag` follows on every frame until `OnRelease`.
    virtual void OnPress() {}
    virtual void OnDrag() {}
    virtual void OnRelease() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// On every physics step after the one that entered.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    /// Its object's sprite was in the main camera's view, and no longer is.
    virtual void OnLeftView() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}

    /// Which of the costlier handlers its class overrides; `GameObject::Add` works that out.
    struct Interests {
        bool update = false, pointer = false, view = false;
    };
    const Interests& GetInterests() const { return interests_; }

private:
    friend class GameObject;
    friend class Scheduler;
    friend class World;

    GameObject* gameObject_ = nullptr;
    Interests interests_;
    unsigned routineEpoch_ = 0;
    bool enabled_ = true, created_ = false, live_ = false, started_ = false, inView_ = false;
};

/// The usual opening of a manager's `OnCreate`: records `self` in `instance` unless a live one is there already, in
/// which case `duplicate` (the component, or its whole object) is destroyed. Returns whether `self` was recorded.
template <class T>
bool ClaimInstance(Handle<T>& instance, std::type_identity_t<T>& self, Handle<Object> duplicate) {
    if (instance && instance.get() != &self) {
        Destroy(duplicate);
        return false;
    }
    instance = self;
    return true;
}
