#pragma once

#include "frame/scene/trigger_interfaces.h"
#include "treatment/framework/fittings.h"

namespace treatment {

/// Something that a tool wipes away: 101 physics steps of contact fade it, and the next completes it, once.
class WipeTarget : public Component, public ITriggerStay2D<> {
public:
    void ITriggerStay(GameObject& /*target*/, GameObject& tool) override {
        if (_completed || !gameObject().hasChanged || !IsWipedBy(tool)) return;
        const Handle<SpriteRenderer> sprite = FadingSprite();
        if (FadingValue >= 0) {
            FadingValue -= kWipeStep;
            FadeStep(sprite, FadingValue);
            Fading(tool);
        } else {
            _completed = true;
            Tween::Kill(sprite, true);
            FadingComplete(tool);
        }
    }

protected:
    virtual bool IsWipedBy(const GameObject& /*tool*/) const { return true; }
    virtual Handle<SpriteRenderer> FadingSprite() const { return SpriteOf(gameObject()); }
    /// What else goes with each step.
    virtual void Fading(GameObject& tool) = 0;
    virtual void FadingComplete(GameObject& tool) = 0;

    float FadingValue = 1;

private:
    static constexpr float kWipeStep = 0.01f;
    bool _completed = false;
};

}  // namespace treatment
