/*
 * Counts down as Pump advances it and reports through a callback, whose presence is what marks an
 * ad as playing.
 */
#include "platform/stand_in_ad.h"

#include <utility>

namespace platform {

bool StandInAd::Play(std::function<void(bool)> ended) {
    if (IsPlaying()) return false;
    _ended = std::move(ended);
    _secondsLeft = kSeconds;
    _closed = false;
    return true;
}

// Only sets a mark: the callback runs from the next Advance, not from inside this call.
void StandInAd::CloseEarly() { _closed = true; }

void StandInAd::Advance(float seconds) {
    if (!IsPlaying()) return;
    _secondsLeft -= seconds;
    // The callback is taken out before it runs, so it may itself start another ad with Play.
    if (_closed || _secondsLeft <= 0) std::exchange(_ended, nullptr)(!_closed);
}

}  // namespace platform
