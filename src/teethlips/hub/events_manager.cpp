/*
 * Holds the hub's raises that depend on the mute setting, and the reward given between one
 * activity and the next.
 */
#include "teethlips/hub/events_manager.h"

#include "frame/audio/audio_manager.h"
#include "frame/scene/particles_manager.h"

namespace teethlips {
namespace {

// With no audio manager the effects count as unmuted, so the raise still goes out.
bool EffectsAreMuted() { return AudioManager::instance && AudioManager::instance->isSoundMute; }

}  // namespace

void TeethAndLipsEventsManager::OnPlayAudioController(std::string_view id) {
    if (!EffectsAreMuted()) PlayAudioController(id);
}

void TeethAndLipsEventsManager::OnSoundForSmallTaskEvent() {
    if (!EffectsAreMuted()) SoundForSmallTaskEvent();
}

void TeethAndLipsEventsManager::Celebrate(const Step& step) {
    // Muting drops only this sound; the particles and the step follow either way.
    OnSoundForSmallTaskEvent();
    ParticlesManager::Instance->LoadRandomParticles();
    step();
}

}  // namespace teethlips
