#pragma once

#include "treatment/framework/touch_handlers.h"

namespace treatment {

class EarCategoryDrag : public drag {
protected:
    void PickedUp() override;
    void StopSounds() override;
    Vec3 RestPoint() const override;
};

/// The ear buds' jar, and the bottle of lotion.
class EarCategoryMouseDown : public ToolTap {
protected:
    void Tapped() override;
};

/// A cotton stick that has been set on a blackhead. Its second child asks to be pressed.
class EarCategoryMouseUpAndDown : public ToolHold {
protected:
    void SetHeld(bool held) override;
};

}  // namespace treatment
