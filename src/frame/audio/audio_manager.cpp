/*
 * Plays the game's sounds through one persistent component. OnCreate makes an audio source for
 * each entry of sounds, and later calls find it by name or by fixed slot, so the order of the
 * entries matters. The music slot has its own bus, which lets music and effects be muted apart.
 */
#include "frame/audio/audio_manager.h"

void AudioManager::OnCreate() {
    // A component that fails the claim adds no sources.
    if (!ClaimInstance(instance, *this, gameObject())) return;
    gameObject().MakePersistent();
    for (Sound& sound : sounds) {
        const Bus bus = &sound == &sounds[kMusic] ? Bus::Music : Bus::Effects;
        sound.source = gameObject().Add<AudioSource>(sound.clip, sound.loop, bus);
        sound.source->volume = sound.volum;
        sound.source->playOnEnable = sound.playOnAwake;
        if (sound.playOnAwake) sound.source->Play();
    }
}

Handle<AudioSource> AudioManager::Find(std::string_view name) {
    if (!instance) return nullptr;
    const auto found = std::ranges::find(instance->sounds, name, &Sound::name);
    if (found != instance->sounds.end()) return found->source;
    Log::Error("Sound {} not found", name);
    return nullptr;
}

void AudioManager::Play(std::string_view name) {
    const Handle<AudioSource> source = Find(name);
    // A sound asked for while muted is not started, so it cannot be heard halfway through after
    // unmuting. Stop ignores the flag.
    if (source && !instance->isSoundMute) source->Play();
}

void AudioManager::Stop(std::string_view name) {
    if (const Handle<AudioSource> source = Find(name)) source->Stop();
}

void AudioManager::PlayMusic(const std::string& clip) {
    if (!instance || clip.empty()) return;
    AudioSource& music = *instance->sounds.at(kMusic).source;
    if (music.clip != clip) music.Stop();
    // Stored even while the music is off, so that BgController(true) later starts the latest clip
    // asked for.
    music.clip = clip;
    if (!instance->isBgSoundMute) music.Play();
}

void AudioManager::PlayTaskComplete(const std::string& clip) {
    if (!instance) return;
    AudioSource& chime = *instance->sounds.at(kTaskComplete).source;
    chime.clip = clip;
    chime.Play();
}

void AudioManager::BgController(bool play) {
    isBgSoundMute = !play;
    AudioSource& music = *sounds.at(kMusic).source;
    play ? music.Play() : music.Stop();
}

void AudioManager::SetSoundMute(bool mute) {
    isSoundMute = mute;
    Audio::SetMuted(Bus::Effects, mute);
}

void AudioManager::KillAllSounds() {
    for (std::size_t i = kMusic + 1; i < sounds.size(); ++i) sounds[i].source->Stop();
}

void PlayAnyOf(const std::vector<Handle<AudioSource>>& sources) {
    // On an empty list at throws, so callers need at least one source.
    sources.at(Random::Int(0, static_cast<int>(sources.size())))->Play();
}
