/*
 * Counts contacts down in `FadingValue` and lets the sprite's alpha follow it. With the default
 * step and floor it takes about 70 contacts to get from 1 to below 0.3, and the next contact
 * destroys the object.
 */
#include "frame/scene/base_fading.h"

void BaseFading::ITriggerStay(GameObject& thisGameObject, GameObject& otherGameObject) {
    // Two tools may touch it in the step in which it is finished.
    if (!gameObject().hasChanged || gameObject().IsDoomed()) return;
    SpriteRenderer& renderer = *thisGameObject.Get<SpriteRenderer>();
    if (FadingValue >= fadingFloor) {
        Fading(renderer);
    } else {
        FadingComplete(renderer, otherGameObject);
    }
}

void BaseFading::FadingComplete(SpriteRenderer& thisSpriteRenderer, GameObject& /*otherObject*/) {
    Tween::Kill(thisSpriteRenderer, true);
    Destroy(gameObject());
}

void BaseFading::Fading(SpriteRenderer& thisSpriteRenderer) {
    FadingValue -= fadingStep;
    // The running fade is ended first, so two never drive the same alpha.
    Tween::Kill(thisSpriteRenderer, true);
    Tween::Fade(thisSpriteRenderer, FadingValue, 0.1f);
}
