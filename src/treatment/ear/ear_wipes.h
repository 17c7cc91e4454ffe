#pragma once

#include "treatment/framework/wipe_target.h"

namespace treatment {

/// The pus of a squeezed pimple. When the last of it is gone, the script goes on.
class EarCategoryFading : public WipeTarget {
public:
    std::string activityName;

protected:
    bool IsWipedBy(const GameObject& tool) const override;
    void Fading(GameObject& tool) override;
    void FadingComplete(GameObject& tool) override;

private:
    /// Starts what follows the pimple that has been wiped.
    static void MultiTouchChecks();
    /// Starts the spray.
    static void LoadNextActivityAfterDropper();
};

/// One of the four smears of repair glue. Wiping any three ends the treatment.
class GlueFading : public WipeTarget {
protected:
    void Fading(GameObject& tool) override;
    void FadingComplete(GameObject& tool) override;
};

}  // namespace treatment
