#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/statics.h"

/// Makes its object a popup that the Back key closes. While the object is active and `isOpen` says so (or is not set),
/// a Back press goes to the frontmost such popup and to nothing else. A popup without `close` holds on to the press
/// and does nothing with it: it has to be answered.
class ClosesOnBack : public Component {
public:
    std::function<bool()> isOpen;
    Action<> close;

    /// Hands this frame's Back press, if there is one, to the frontmost open popup. True if one took it; every call
    /// in the same frame gives the same answer, and only the first acts.
    static bool TakeBack();

    /// The open popup drawn in front of the others; empty when none is open.
    static Handle<ClosesOnBack> Front();
    /// Whether a press at that point of the screen would go to an open popup drawn in front of `object`: there, the
    /// object is hidden from the player, or at least out of reach.
    static bool Covers(const GameObject& object, Vec2 screen);

    /// Popups close on Back in every scene, whether or not the scene itself listens for it.
    void OnUpdate() override { TakeBack(); }

private:
    bool IsOpen() const;

    static inline std::uint64_t answeredFrame_ = 0;
    static inline bool answer_ = false, answered_ = false;
    static inline const Resets resets_{answeredFrame_, answer_, answered_};
};
