/*
 * Keeps the scene's tree in order and passes creation, activation and ownership on to the current
 * engine's world. An object stands in exactly one list, its parent's children or the world's
 * roots, and Siblings picks which from parent_. Misuse, such as a parent cycle or a missing child,
 * raises a ContentError.
 */
#include "engine/core/game_object.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/runtime.h"

namespace {

World& TheWorld() { return *Engine::Current().world; }

GameObject* FindActive(const std::vector<GameObject*>& among, std::string_view name) {
    for (GameObject* object : among) {
        // An inactive object hides its whole subtree from the search.
        if (!object->IsActive()) continue;
        if (object->name == name) return object;
        if (GameObject* found = FindActive(object->Children(), name)) return found;
    }
    return nullptr;
}

}  // namespace

GameObject& GameObject::SetTag(std::string newTag) {
    tag = std::move(newTag);
    return *this;
}

std::string GameObject::Describe() const { return parent_ ? parent_->Describe() + "/" + name : name; }

GameObject& GameObject::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) TheWorld().Refresh(*this);
    return *this;
}

void GameObject::MakePersistent() {
    // IsPersistent reads the flag of the topmost ancestor only, so the object must become a root
    // for its own flag to count.
    if (parent_) SetParent(nullptr);
    persistent_ = true;
}

GameObject& GameObject::AddChild(std::string childName, Vec3 localPosition) {
    return TheWorld().Create(std::move(childName), this).SetLocalPosition(localPosition);
}

std::vector<GameObject*>& GameObject::Siblings() const {
    if (!Id().IsAlive()) throw ContentError(Describe() + " is destroyed");
    return parent_ ? parent_->children_ : TheWorld().roots;
}

GameObject& GameObject::SetParent(Handle<GameObject> parent, bool keepWorldPose) {
    if (parent && parent->IsWithin(*this)) throw ContentError(Describe() + " cannot be put inside itself");
    if (parent.get() == parent_) return *this;
    // The world pose has to be read while the old parent is still in place.
    const Affine world = ToWorld();
    const Vec3 worldScale = WorldScale();
    // Siblings depends on parent_: this call gives the old list, the one after the assignment the
    // new.
    std::erase(Siblings(), this);
    parent_ = parent.get();
    Siblings().push_back(this);
    if (keepWorldPose) KeepPose(world, worldScale);
    Moved();
    // Whether the object is active also depends on its ancestors, which have just changed.
    TheWorld().Refresh(*this);
    return *this;
}

GameObject& GameObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw ContentError(fmt::format("{} has no child {}", Describe(), index));
    return *children_[index];
}

Handle<GameObject> GameObject::Find(std::string_view descendantName) const {
    for (GameObject* child : children_) {
        if (child->name == descendantName) return child;
        if (const auto found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

int GameObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

GameObject& GameObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts the list without this object: moving A to 2 in A, B, C, D gives B, C, A, D.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    return *this;
}

GameObject& GameObject::SetRectSize(Vec2 size) {
    rectSize_ = size;
    return *this;
}

GameObject& GameObject::SetRectPivot(Vec2 pivot) {
    rectPivot_ = pivot;
    return *this;
}

void GameObject::Adopt(Component* component, Component::Interests interests) {
    // Owned from the start, so that the component is freed if the check below throws. The world
    // ends up as owner, and components_ holds plain pointers.
    std::unique_ptr<Component> owned(component);
    if (!Id().IsAlive()) throw ContentError(Describe() + " is destroyed");
    component->gameObject_ = this;
    component->interests_ = interests;
    components_.push_back(component);
    TheWorld().Adopt(std::move(owned));
}

GameObject& CreateObject(std::string name, Vec3 position) {
    return TheWorld().Create(std::move(name), nullptr).SetLocalPosition(position);
}

GameObject& Instantiate(const Template& from, Handle<GameObject> parent) {
    // Checked before anything is created, so that a failure leaves no empty object in the scene.
    if (!from) throw ContentError("an empty template was used");
    // The name is left empty for the template to fill in.
    GameObject& root = TheWorld().Create({}, parent.get());
    TheWorld().Build([&] { from(root); });
    return root;
}

Handle<GameObject> FindObject(std::string_view name) { return FindActive(TheWorld().roots, name); }

const std::vector<Component*>& detail::AllComponents() { return TheWorld().components; }
