#pragma once

#include <string>

#include "engine/physics/collider.h"

namespace teethlips {

template <class T>
struct AddingOrRemovingScriptData {
    static void AddTag(std::string tagId, Handle<GameObject> targetObject) { targetObject->tag = std::move(tagId); }
    /// The one that the object has, even if that goes at the end of this frame; else a new one.
    static T& AddScript(Handle<GameObject> targetObject) {
        const Handle<T> found = targetObject->Get<T>();
        return found ? *found : targetObject->Add<T>();
    }
    static void DestroyScript(Handle<GameObject> targetObject) { Destroy(targetObject->Get<T>()); }
};

template <class T>
T& AddScript(Handle<GameObject> object) {
    return AddingOrRemovingScriptData<T>::AddScript(object);
}

template <class T>
void DestroyScript(Handle<GameObject> object) {
    AddingOrRemovingScriptData<T>::DestroyScript(object);
}

/// Gives an object an enabled trigger box: the one it has, or one that fits its sprite.
inline void EnableBox(Handle<GameObject> object) {
    BoxCollider& box = AddScript<BoxCollider>(object);
    box.isTrigger = true;
    box.SetEnabled(true);
}

/// Lets a tip find `target` by its tag.
inline void ArmTarget(Handle<GameObject> target, std::string tag) {
    AddingOrRemovingScriptData<BoxCollider>::AddTag(std::move(tag), target);
    EnableBox(target);
}

/// Makes `target` answer contacts itself, with a `Script`.
template <class Script>
Script& ArmTarget(Handle<GameObject> target) {
    EnableBox(target);
    return AddScript<Script>(target);
}

/// Puts a tool (with its drag) or a tip (with its detector) into play: the script, a box and a weightless body.
template <class Script>
Script& Arm(Handle<GameObject> object) {
    AddScript<Body>(object).gravityScale = 0;
    return ArmTarget<Script>(object);
}

/// What becomes of a box that is taken out of play. A disabled one keeps the size that the scene gave it.
enum class Box { Disable, Remove };

/// Stops an object from being pressed or making contacts.
inline void DisarmBody(Handle<GameObject> object, Box box) {
    if (box == Box::Remove) {
        DestroyScript<BoxCollider>(object);
    } else {
        AddScript<BoxCollider>(object).SetEnabled(false);
    }
    DestroyScript<Body>(object);
}

/// Undoes `Arm`.
template <class Script>
void Disarm(Handle<GameObject> object, Box box = Box::Remove) {
    DestroyScript<Script>(object);
    DisarmBody(object, box);
}

/// The first thing done when a tip reaches a target: the tool leaves the player's hand, and the target is used up.
/// The tip keeps its detector.
template <class Drag>
void DisarmAtContact(Handle<GameObject> tool, Handle<GameObject> tip, Handle<GameObject> target,
                     Box toolBox = Box::Disable) {
    DisarmBody(tip, Box::Disable);
    DestroyScript<BoxCollider>(target);
    Disarm<Drag>(tool, toolBox);
}

}  // namespace teethlips
