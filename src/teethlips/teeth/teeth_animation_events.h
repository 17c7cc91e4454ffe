#pragma once

#include "engine/engine.h"

namespace teethlips {

/// Stands on each animated tool, whose clips call it to carry the treatment on. The last wire starts the final reveal.
class TeethAnimationEventController : public Component {
public:
    void OnInjectionAnimationComplete();
    void OnToothPasteReachedAtBrush();
    void OnToothPasteAnimationCompleted();
    /// The pain checker has found a bad tooth: the next of the marker's hints is shown.
    void OnPlayBetweenAnimation();
    void OnBottomTeethBracesAnimationComplete();
    void OnUpTeethBracesAnimationComplete() { OnBottomTeethBracesAnimationComplete(); }
    void OnBottomTeethWireAnimationComplete();
    void OnUpTeethWireAnimationComplete();

private:
    void OnWireComplete(Handle<GameObject> outline);
    void ActivityComplete();

    int counterForPainCheckerAnimation = 0;
};

}  // namespace teethlips
