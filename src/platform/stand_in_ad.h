#pragma once

#include "platform/service.h"

namespace platform {

/// What the desktop's ad networks play in place of a video: a countdown, which the game draws as a house card.
class StandInAd : public Service {
public:
    static constexpr float kSeconds = 5;

    /// False while another is playing.
    bool Play(std::function<void(bool watchedToEnd)> ended);
    void CloseEarly();

    bool IsPlaying() const { return static_cast<bool>(_ended); }
    float SecondsLeft() const { return _secondsLeft; }

private:
    void Advance(float seconds) override;

    std::function<void(bool)> _ended;
    float _secondsLeft = 0;
    bool _closed = false;
};

}  // namespace platform
