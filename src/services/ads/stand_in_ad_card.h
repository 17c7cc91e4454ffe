#pragma once

#include "engine/ui/canvas.h"

/// Shows the house card for as long as the platform plays its stand-in for a rewarded video.
class StandInAdCard : public Component {
public:
    Handle<GameObject> card;
    /// Whole seconds left, and the share that has been watched.
    Handle<Text> countdown;
    Handle<Image> progress;

    void OnCloseButtonPressed();

    void OnUpdate() override;
};
