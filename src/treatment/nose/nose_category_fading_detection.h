#pragma once

#include "treatment/framework/wipe_target.h"

namespace treatment {

/// A layer of the face that is wiped away: dust by the face glow, all else by the tissue. Its object's name says what
/// kind of layer it is, and so what follows.
class NoseCategoryFadingDetection : public WipeTarget {
protected:
    bool IsWipedBy(const GameObject& tool) const override { return KindUnder(tool) != Kind::None; }
    Handle<SpriteRenderer> FadingSprite() const override;
    void Fading(GameObject& tool) override;
    void FadingComplete(GameObject& tool) override;

private:
    enum class Kind { None, Dust, SpaPimple, Injury, FirstGel, SecondGel, SimplePimple };

    Kind KindUnder(const GameObject& tool) const;
    void CountDustLayer(GameObject& faceGlow);

    static void DestroyTissueActivity(GameObject& tissue, Action<> onComplete = {});
    static void DestroyTissueBoxAndLoadSpaPimpleActivity(GameObject& tissue);
    static void PimpleRemovalTask();
    /// The tissue comes back for the second layer of gel.
    static void AddTissueActivity();
};

}  // namespace treatment
