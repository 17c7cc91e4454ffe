#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace detail {
// A handler that no class has overridden is still a member of Component itself.
using PlainHandler = void (Component::*)();
template <class T>
concept IgnoresFrames = std::same_as<decltype(&T::OnUpdate), PlainHandler>;
template <class T>
concept IgnoresView = std::same_as<decltype(&T::OnLeftView), PlainHandler>;
template <class T>
concept IgnoresPointer = std::same_as<decltype(&T::OnPress), PlainHandler> &&
    std::same_as<decltype(&T::OnDrag), PlainHandler> && std::same_as<decltype(&T::OnRelease), PlainHandler>;

const std::vector<Component*>& AllComponents();
}  // namespace detail

/// A node of the scene: a name, a pose, ordered children and components. The setters return the object, to chain.
class GameObject final : public Object {
public:
    std::string name;
    std::string tag;
    /// 0 to 31. Cameras and collider queries can leave layers out; children do not inherit it.
    int layer = 0;

    /// Its name read as an integer; a content error if it is none.
    int NameAsIndex() const { return ParseInt(name); }
    GameObject& SetTag(std::string newTag);
    /// Its path from the root.
    std::string Describe() const override;

    GameObject& SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf_; }
    /// Whether it and all its ancestors are switched on.
    bool IsActive() const { return active_; }
    /// How many times it has gone from active to inactive.
    unsigned Deactivations() const { return deactivations_; }
    /// Keeps it and its children across scene loads, detaching it from any parent.
    void MakePersistent();
    /// Whether it or an ancestor has been made so.
    bool IsPersistent() const { return parent_ ? parent_->IsPersistent() : persistent_; }

    GameObject& AddChild(std::string childName, Vec3 localPosition = {});
    Handle<GameObject> Parent() const { return parent_; }
    /// Becomes the last child of `parent`, or a root. Keeps its world pose, unless told to keep its local one.
    GameObject& SetParent(Handle<GameObject> parent, bool keepWorldPose = true);
    /// Copy the list before a loop that re-parents or adds children.
    const std::vector<GameObject*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// A content error when there is no such child.
    GameObject& Child(int index) const;
    /// The first descendant of that name, depth first, active or not.
    Handle<GameObject> Find(std::string_view descendantName) const;
    /// True also for the object itself.
    bool IsWithin(const GameObject& ancestor) const;
    int SiblingIndex() const;
    /// Clamped, so a large index means last (drawn on top, in a canvas).
    GameObject& SetSiblingIndex(int index);

    Vec3 LocalPosition() const { return position_; }
    GameObject& SetLocalPosition(Vec3 position);
    Vec3 Position() const { return ToWorld().origin; }
    GameObject& SetPosition(Vec3 position);
    /// Degrees, as they were set; positive z turns anticlockwise.
    Vec3 LocalEuler() const { return euler_; }
    GameObject& SetLocalEuler(Vec3 euler);
    GameObject& SetLocalAngle(float degrees) { return SetLocalEuler({0, 0, degrees}); }
    /// The world rotation in degrees, each from -180 to 180.
    Vec3 Euler() const;
    GameObject& SetEuler(Vec3 euler);
    Vec3 LocalScale() const { return scale_; }
    GameObject& SetLocalScale(Vec3 scale);
    GameObject& SetLocalScale(float scale) { return SetLocalScale(Vec3::All(scale)); }
    /// Its scale times its ancestors'.
    Vec3 WorldScale() const;
    /// Set from the first placement on, and by every change of pose, until someone clears it.
    bool hasChanged = true;

    const Affine& ToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return ToWorld()(local); }
    /// Along an axis whose scale is 0 the result is 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// The rectangle of a widget, in its own units (pixels under a canvas). The pivot runs from (0, 0) at the bottom
    /// left to (1, 1), and is the point that stands at the object's position.
    Vec2 RectSize() const { return rectSize_; }
    GameObject& SetRectSize(Vec2 size);
    Vec2 RectPivot() const { return rectPivot_; }
    GameObject& SetRectPivot(Vec2 pivot);
    Rect LocalRect() const { return {-rectSize_ * rectPivot_, rectSize_ - rectSize_ * rectPivot_}; }

    /// Outside the building of a scene or template, the component is created and enabled before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component, {!detail::IgnoresFrames<T>, !detail::IgnoresPointer<T>, !detail::IgnoresView<T>});
        return *component;
    }
    /// Passes over a component that is about to be destroyed.
    template <std::derived_from<Component> T>
    T& GetOrAdd() {
        const Handle<T> found = Get<T>();
        return found && !found->IsDoomed() ? *found : Add<T>();
    }
    /// The first component that is a T, which may be a base class or an interface. One that is about to be destroyed
    /// is found only when there is no other.
    template <class T>
    Handle<T> Get() const {
        Handle<T> doomed;
        for (Component* component : components_) {
            if (T* found = dynamic_cast<T*>(component)) {
                if (!component->IsDoomed()) return {found, component->Id()};
                doomed = {found, component->Id()};
            }
        }
        return doomed;
    }
    template <class T>
    std::vector<Handle<T>> GetAll() const {
        std::vector<Handle<T>> all;
        for (Component* component : components_) {
            if (T* found = dynamic_cast<T*>(component)) all.emplace_back(found, component->Id());
        }
        return all;
    }
    /// On this object or the nearest ancestor.
    template <class T>
    Handle<T> GetInParents() const {
        const Handle<T> own = Get<T>();
        return own || !parent_ ? own : parent_->GetInParents<T>();
    }
    /// On this object or a descendant, depth first, active or not.
    template <class T>
    Handle<T> GetInChildren() const {
        Handle<T> found = Get<T>();
        for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
        return found;
    }
    const std::vector<Component*>& Components() const { return components_; }

private:
    friend class Body;
    friend class World;
    GameObject() = default;

    void Adopt(Component* component, Component::Interests interests);
    std::vector<GameObject*>& Siblings() const;
    Affine WorldRotation() const;
    void KeepPose(const Affine& world, Vec3 worldScale);
    GameObject& Moved();

    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<Component*> components_;
    const Component* body_ = nullptr;
    Vec3 position_, euler_, scale_{1, 1, 1};
    Vec2 rectSize_, rectPivot_{0.5, 0.5};
    mutable Affine toWorld_;
    mutable bool stale_ = true;
    unsigned deactivations_ = 0;
    bool activeSelf_ = true, active_ = true, persistent_ = false;
};

/// A new root object of the running scene.
GameObject& CreateObject(std::string name, Vec3 position = {});

/// Describes an object by building it: it is given a new, empty object to name and fill.
using Template = std::function<void(GameObject&)>;

/// Builds `from` under `parent`, or as a root. No handler runs until it is whole.
GameObject& Instantiate(const Template& from, Handle<GameObject> parent = {});

/// The first active object of that name.
Handle<GameObject> FindObject(std::string_view name);

/// The components that are a T on active objects, oldest first. It looks through the whole scene.
template <class T>
std::vector<Handle<T>> FindComponents() {
    std::vector<Handle<T>> all;
    for (Component* component : detail::AllComponents()) {
        if (!component->gameObject().IsActive()) continue;
        if (T* found = dynamic_cast<T*>(component)) all.emplace_back(found, component->Id());
    }
    return all;
}

template <class T>
Handle<T> FindComponent() {
    const std::vector<Handle<T>> all = FindComponents<T>();
    return all.empty() ? nullptr : all.front();
}
