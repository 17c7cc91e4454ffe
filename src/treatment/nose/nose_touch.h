#pragma once

#include "treatment/framework/touch_handlers.h"

namespace treatment {

class NoseCategoryDrag : public drag {
public:
    /// A press behind the loading screen still takes hold of the tool.
    void OnPress() override {
        isDragging = true;
        drag::OnPress();
    }

protected:
    void PickedUp() override;
    void StopSounds() override;
    Vec3 RestPoint() const override;
};

/// The bottles of drops and of lotion.
class NoseCategoryMouseDown : public ToolTap {
protected:
    void Tapped() override;
};

/// The mask that is peeled off the nose, and the cotton stick that has been set on it.
class NoseCategoryMouseDownAndUp : public ToolHold {
protected:
    void SetHeld(bool held) override;
};

}  // namespace treatment
