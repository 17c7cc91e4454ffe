#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

enum class Bus { Effects, Music };

/// Plays a clip, named by its path among the built sounds: "effects/pop". An unknown clip is a logged error. It falls
/// silent when it is disabled or destroyed, and no looping effect outlasts the scene. Whether it is playing is reckoned
/// by the engine's clock, so it is the same with and without a sound device.
class AudioSource : public Component {
public:
    explicit AudioSource(std::string clipName = {}, bool loops = false, Bus onBus = Bus::Effects)
        : clip(std::move(clipName)), loop(loops), bus(onBus) {}

    std::string clip;
    bool loop;
    Bus bus;
    float volume = 1;
    bool mute = false;
    bool playOnEnable = false;

    /// From the start; a loop that is playing just goes on. Does nothing unless the source is live.
    void Play();
    /// Plays a clip once, over whatever else this source is playing.
    void PlayOneShot(const std::string& clipName);
    void Stop();
    void SetPaused(bool paused);
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

namespace Audio {

/// A muted bus plays on unheard.
void SetMuted(Bus bus, bool muted);
bool IsMuted(Bus bus);
void SetMasterVolume(float volume);
float MasterVolume();
/// Stops every looping effect.
void StopLoops();
/// The clips that can be heard now.
std::vector<std::string> Audible();
/// In seconds; 0, with an error logged, for an unknown clip.
float ClipLength(const std::string& clip);

}  // namespace Audio
