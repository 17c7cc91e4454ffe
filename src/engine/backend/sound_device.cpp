#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <alsa/asoundlib.h>

#include "engine/backend/desktop.h"
#include "engine/core/log.h"

namespace {

/// Any sound beyond this many at once goes unheard.
constexpr int kChannels = 48;

/// ALSA writes its own lines about a missing card, eight of them, while SDL looks for one; the one line that says what
/// came of it is ours.
void SayNothing(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                ...) {}

class SoundDevice final : public AudioOutput {
public:
    SoundDevice() { Mix_AllocateChannels(kChannels); }
    ~SoundDevice() override {
        for (const auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }

    void Start(int channel, const std::filesystem::path& file, bool loop) override {
        const auto [entry, isNew] = chunks_.try_emplace(file);
        if (isNew && !(entry->second = Mix_LoadWAV(file.c_str()))) {
            Log::Error("the sound {} cannot be played: {}", file.string(), Mix_GetError());
        }
        if (entry->second && channel < kChannels) Mix_PlayChannel(channel, entry->second, loop ? -1 : 0);
    }

    void Stop(int channel) override {
        if (channel < kChannels) Mix_HaltChannel(channel);
    }

    void Set(int channel, float volume, bool paused) override {
        if (channel >= kChannels) return;
        Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
        if (paused != (Mix_Paused(channel) != 0)) paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }

private:
    std::map<std::filesystem::path, Mix_Chunk*> chunks_;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSoundDevice() {
    snd_lib_error_set_handler(SayNothing);
    const bool opened =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    // Once a device plays, what ALSA has to say about it is news again.
    snd_lib_error_set_handler(nullptr);
    if (opened) return std::make_unique<SoundDevice>();
    Log::Info("playing without sound: {}", SDL_GetError());
    return nullptr;
}
