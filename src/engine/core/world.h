#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/game_object.h"

/// Owns every object and component, and runs their life cycle.
class World {
public:
    std::vector<GameObject*> roots;
    std::vector<Component*> components;

    GameObject& Create(std::string name, GameObject* parent);
    void Adopt(std::unique_ptr<Component> component);
    /// Runs `build` with all handlers held back until it is over.
    void Build(const std::function<void()>& build);
    /// Brings handlers up to date with a change of activity, parent or enabled state.
    void Refresh(GameObject& object);
    void Refresh(Component& component);

    void RunStarts();
    void RunUpdates();
    /// Tells those who care that `inView` has turned false for their object.
    void RunViewChecks(const std::function<bool(const GameObject&)>& inView);
    void Broadcast(const std::function<void(Component&)>& call);

    void Doom(Object& object, double time);
    void RunDestruction(double now);
    void DestroyScene(bool persistentToo);
    /// Frees the memory of everything destroyed.
    void FreeRemains();

private:
    void UpdateActivity(GameObject& object, std::vector<Component*>& affected);
    void Settle(const std::vector<Component*>& affected);
    void SetLive(Component& component, bool live);
    void MarkDoomed(GameObject& object);
    void Remove(Object& object);

    struct Sentence {
        Handle<Object> object;
        double time;
    };

    std::vector<std::unique_ptr<Object>> owned_;
    std::vector<Component*> heldBack_, unstarted_, updating_, watchingView_;
    std::vector<Sentence> sentences_;
    int building_ = 0;
};
