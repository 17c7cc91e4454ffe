/*
 * Owns objects and components and takes them from creation to release. Changes of activity, parent
 * or enabled state pass through `Refresh` to `Settle`, which calls creation handlers and then
 * switches components live or not; going live for the first time queues a component for
 * `RunStarts`, and updates reach only started ones. Destruction has three stages: `Doom` notes a
 * sentence, `RunDestruction` carries out those that are due, and `FreeRemains` releases the
 * memory. Until that last stage raw pointers to destroyed things stay valid, which the loops here
 * rely on when handlers destroy something.
 */
#include "engine/core/world.h"

#include "engine/core/time.h"
#include "engine/runtime.h"

namespace {

void Run(Component& component, void (Component::*handler)()) {
    Guarded(component.Id(), [&] { (component.*handler)(); });
}

/// Creation, enabling, disabling and destruction keep the engine's own lists, so they go on in a held scene too.
void RunLifeCycle(Component& component, void (Component::*handler)()) {
    const detail::Unheld through;
    Run(component, handler);
}

// Lists a parent before its children, and so decides the order in which a destroyed tree is told.
void Gather(GameObject& object, std::vector<GameObject*>& objects, std::vector<Component*>& components) {
    objects.push_back(&object);
    components.insert(components.end(), object.Components().begin(), object.Components().end());
    for (GameObject* child : object.Children()) Gather(*child, objects, components);
}

bool IsGone(const Object* object) { return !object->Id().IsAlive(); }

}  // namespace

GameObject& World::Create(std::string name, GameObject* parent) {
    // Only a destroyed parent is refused; one that is merely doomed still takes children, and
    // `Remove` picks those up.
    if (parent && IsGone(parent)) throw ContentError(parent->Describe() + " is destroyed");
    auto* object = new GameObject;
    owned_.emplace_back(object);
    object->name = std::move(name);
    object->parent_ = parent;
    object->active_ = !parent || parent->active_;
    object->Siblings().push_back(object);
    return *object;
}

// Handlers may run before this returns, unless a `Build` is under way. Interests are read here
// once, ahead of `OnAttach`, so a later change to them does not alter the lists.
void World::Adopt(std::unique_ptr<Component> owned) {
    Component& component = *owned;
    owned_.push_back(std::move(owned));
    components.push_back(&component);
    if (component.interests_.update) updating_.push_back(&component);
    if (component.interests_.view) watchingView_.push_back(&component);
    component.OnAttach();
    Refresh(component);
}

void World::Build(const std::function<void()>& build) {
    ++building_;
    Guarded(detail::RunningOwner(), [&] {
        const detail::OwnerScope unowned(ObjectId{});
        build();
    });
    // Only the outermost of nested builds settles. The list is emptied first, because the handlers
    // about to run may start a build of their own.
    if (--building_ == 0) Settle(std::exchange(heldBack_, {}));
}

void World::UpdateActivity(GameObject& object, std::vector<Component*>& affected) {
    const bool active = object.activeSelf_ && !IsGone(&object) && (!object.parent_ || object.parent_->active_);
    // Children depend on this object only through `active_`, so if that is unchanged the subtree
    // needs no visit.
    if (std::exchange(object.active_, active) == active) return;
    if (!active) ++object.deactivations_;
    for (Component* component : object.components_) {
        // Routines stop here at once, even where `OnDisable` is held back by a build.
        if (!active) component->StopRoutines();
        affected.push_back(component);
    }
    for (GameObject* child : object.children_) UpdateActivity(*child, affected);
}

void World::Refresh(GameObject& object) {
    std::vector<Component*> affected;
    UpdateActivity(object, affected);
    Settle(affected);
}

void World::Refresh(Component& component) { Settle({&component}); }

// Works in two passes, so that everything affected has had `OnCreate` before the first `OnEnable`
// runs. State is read afresh for each component, as an earlier handler may have changed it; one
// listed twice, or switched off and on again during a build, therefore gets no extra calls.
void World::Settle(const std::vector<Component*>& affected) {
    if (building_ > 0) {
        heldBack_.insert(heldBack_.end(), affected.begin(), affected.end());
        return;
    }
    for (Component* component : affected) {
        // One that is inactive stays uncreated and gets its `OnCreate` when it first becomes
        // active.
        if (component->IsDoomed() || !component->gameObject().active_) continue;
        // The flag is set before the call, so a handler that refreshes its own object does not
        // create it twice.
        if (!std::exchange(component->created_, true)) RunLifeCycle(*component, &Component::OnCreate);
    }
    for (Component* component : affected) {
        const bool due = component->created_ && component->enabled_ && component->gameObject().active_;
        // One that is on its way out, such as a duplicate manager, is not woken any more.
        if (!due || !component->IsDoomed()) SetLive(*component, due);
    }
}

void World::SetLive(Component& component, bool live) {
    if (std::exchange(component.live_, live) == live) return;
    // Toggling before the first start can list a component twice; `RunStarts` lets `started_` sort
    // that out.
    if (live && !component.started_) unstarted_.push_back(&component);
    RunLifeCycle(component, live ? &Component::OnEnable : &Component::OnDisable);
}

void World::RunStarts() {
    // An `OnStart` may enable further components. They join the emptied list and start in the next
    // round of this same call.
    while (!unstarted_.empty()) {
        for (Component* component : std::exchange(unstarted_, {})) {
            // Dropped from the list for now; `SetLive` lists it again when it is next enabled.
            if (!component->live_ || component->IsDoomed()) continue;
            if (!std::exchange(component->started_, true)) Run(*component, &Component::OnStart);
        }
    }
}

void World::RunUpdates() {
    // Goes by index because a handler may add components, and growth would invalidate iterators.
    // One added meanwhile is passed over until it has started.
    for (std::size_t i = 0; i < updating_.size(); ++i) {
        if (updating_[i]->live_ && updating_[i]->started_) Run(*updating_[i], &Component::OnUpdate);
    }
}

void World::RunViewChecks(const std::function<bool(const GameObject&)>& inView) {
    for (std::size_t i = 0; i < watchingView_.size(); ++i) {
        Component& component = *watchingView_[i];
        if (!component.live_) continue;
        const bool seen = inView(component.gameObject());
        // Fires only on the change from seen to unseen, so something that has never been in view
        // is not reported.
        if (std::exchange(component.inView_, seen) && !seen) Run(component, &Component::OnLeftView);
    }
}

void World::Broadcast(const std::function<void(Component&)>& call) {
    // Loops over a copy, so handlers may add components; the new ones do not hear this call.
    for (Component* component : std::vector(components)) {
        if (component->live_) Guarded(component->Id(), [&] { call(*component); });
    }
}

void World::MarkDoomed(GameObject& object) {
    object.doomed_ = true;
    for (Component* component : object.components_) component->doomed_ = true;
    for (GameObject* child : object.children_) MarkDoomed(*child);
}

void World::Doom(Object& object, double time) {
    sentences_.push_back({object, time});
    // A sentence in the future leaves the object fully working. One that is due marks it at once,
    // while its handlers wait for `RunDestruction`.
    if (time > Time::Now()) return;
    object.doomed_ = true;
    if (auto* whole = dynamic_cast<GameObject*>(&object)) MarkDoomed(*whole);
}

// Tells components that they are disabled and destroyed, detaches the object and marks everything
// dead. For a lone component, only that component goes.
void World::Remove(Object& object) {
    std::vector<GameObject*> objects;
    std::vector<Component*> parts;
    auto* whole = dynamic_cast<GameObject*>(&object);
    // Handlers may add to what is being destroyed, so go round until none is left to tell.
    for (bool told = true; told;) {
        objects.clear();
        parts.clear();
        if (whole) {
            MarkDoomed(*whole);
            Gather(*whole, objects, parts);
        } else {
            object.doomed_ = true;
            parts.push_back(static_cast<Component*>(&object));
        }
        // The last round finds nothing created and so calls no handler, which means that `objects`
        // and `parts` are complete when the loop ends. With two created components, round one
        // tells both and round two only confirms it, unless a handler added more.
        told = std::ranges::any_of(parts, [](Component* part) { return part->created_; });
        for (Component* part : parts) SetLive(*part, false);
        for (Component* part : parts) {
            if (std::exchange(part->created_, false)) RunLifeCycle(*part, &Component::OnDestroy);
        }
    }

    if (whole) {
        // Read before the parent is let go, so that the destroyed object keeps its last pose in
        // the world.
        const Affine pose = whole->ToWorld();
        const Vec3 scale = whole->WorldScale();
        std::erase(whole->Siblings(), whole);
        whole->parent_ = nullptr;
        whole->KeepPose(pose, scale);
    }
    for (Component* part : parts) {
        part->MarkDestroyed();
        std::erase(part->gameObject().components_, part);
    }
    for (GameObject* gone : objects) {
        gone->MarkDestroyed();
        gone->active_ = false;
    }
}

void World::RunDestruction(double now) {
    if (sentences_.empty()) return;
    for (std::size_t i = 0; i < sentences_.size(); ++i) {
        // A copy, since handlers may doom more and make the list reallocate. Those additions are
        // reached in this same pass if they are due.
        const Sentence sentence = sentences_[i];
        if (sentence.object && sentence.time <= now) Remove(*sentence.object);
    }
    // Handles to destroyed things are empty by now, including second sentences and those of
    // children destroyed with a parent. If none is empty, nothing died and the sweep of the lists
    // can be skipped.
    if (std::erase_if(sentences_, [](const Sentence& sentence) { return !sentence.object; }) == 0) return;
    for (auto* list : {&components, &unstarted_, &updating_, &watchingView_}) std::erase_if(*list, IsGone);
}

void World::DestroyScene(bool persistentToo) {
    const auto goes = [&](const GameObject* root) { return persistentToo || !root->persistent_; };
    // Handlers may create new roots while the old ones go, so this repeats until none is left that
    // should go.
    while (std::ranges::any_of(roots, goes)) {
        for (GameObject* root : roots) {
            if (goes(root)) Doom(*root, 0);
        }
        RunDestruction(Time::Now());
    }
}

// Call this only when no loop over components is running and the lists have been swept by
// `RunDestruction`.
void World::FreeRemains() {
    std::erase_if(owned_, [](const auto& object) { return IsGone(object.get()); });
}

// An empty handle is ignored. The delay counts in game seconds, so it stretches when game time is
// slowed.
void Destroy(Handle<Object> object, float delay) {
    if (object) Engine::Current().world->Doom(*object, Time::Now() + delay);
}
