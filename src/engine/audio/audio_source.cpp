/*
 * Passes each source's calls on to the engine's one mixer, which holds the voices. A source keeps
 * no record of what it plays, and finds its voices by comparing ids.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/runtime.h"

namespace {
Mixer& TheMixer() { return *Engine::Current().mixer; }
}  // namespace

void AudioSource::Play() {
    if (!IsLive()) return;
    const auto isOwn = [this](const Mixer::Voice& voice) { return voice.source.Id() == Id() && !voice.oneShot; };
    const auto playing = std::ranges::find_if(TheMixer().Voices(), isOwn);
    // The running loop is only unpaused, along with the source's one-shots. A changed clip or loop
    // flag falls through to a new start.
    if (playing != TheMixer().Voices().end() && loop && playing->loop && playing->clip == clip) return SetPaused(false);
    // One-shots are not matched by isOwn, so they sound on when the main clip restarts.
    TheMixer().StopWhere(isOwn);
    TheMixer().Start(*this, clip, false);
}

void AudioSource::PlayOneShot(const std::string& clipName) {
    if (IsLive()) TheMixer().Start(*this, clipName, true);
}

void AudioSource::Stop() {
    TheMixer().StopWhere([this](const Mixer::Voice& voice) { return voice.source.Id() == Id(); });
}

void AudioSource::SetPaused(bool paused) {
    for (Mixer::Voice& voice : TheMixer().Voices()) {
        if (voice.source.Id() == Id()) voice.paused = paused;
    }
}

bool AudioSource::IsPlaying() const {
    // One-shots and muted voices count as playing too.
    return std::ranges::any_of(TheMixer().Voices(),
                               [this](const auto& voice) { return voice.source.Id() == Id() && !voice.paused; });
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void Audio::SetMuted(Bus bus, bool muted) { TheMixer().muted[static_cast<int>(bus)] = muted; }
bool Audio::IsMuted(Bus bus) { return TheMixer().muted[static_cast<int>(bus)]; }
void Audio::SetMasterVolume(float volume) { TheMixer().masterVolume = volume; }
float Audio::MasterVolume() { return TheMixer().masterVolume; }
void Audio::StopLoops() { TheMixer().StopLoops(); }
float Audio::ClipLength(const std::string& clip) { return TheMixer().ClipLength(clip); }

std::vector<std::string> Audio::Audible() {
    std::vector<std::string> clips;
    for (const Mixer::Voice& voice : TheMixer().Voices()) {
        // The volume is 0 for a muted source or bus, so such a voice is left out though it runs
        // on.
        if (!voice.paused && TheMixer().VolumeOf(voice) > 0) clips.push_back(voice.clip);
    }
    return clips;
}
