#pragma once

#include "frame/levels/level_data.h"
#include "frame/scene/trigger_interfaces.h"

/// Dirt that is wiped away: each contact fades it a little, and once it is faint enough it is gone.
class BaseFading : public Component, public ITriggerStay2D<GameObject> {
public:
    /// Empty outside the teeth and lips scene.
    Handle<teethlips::TeethAndLipsGameManager> TeethAndLipsGameManager;
    float FadingValue = 1;

    void OnStart() override { TeethAndLipsGameManager = TeethAndLipsSelector::Instance; }
    void ITriggerStay(GameObject& thisGameObject, GameObject& otherGameObject) override;
    /// Destroys this component's object.
    virtual void FadingComplete(SpriteRenderer& thisSpriteRenderer, GameObject& otherObject);
    virtual void Fading(SpriteRenderer& thisSpriteRenderer);

protected:
    /// It fades on while `FadingValue` is at least `fadingFloor`, by `fadingStep` a contact.
    float fadingFloor = 0.3f, fadingStep = 0.01f;
};
