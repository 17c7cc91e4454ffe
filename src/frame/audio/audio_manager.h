#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

struct Sound {
    std::string name;
    std::string clip;
    bool loop = false;
    float volum = 1;
    bool playOnAwake = false;
    /// Made when the player is created.
    Handle<AudioSource> source = {};
};

/// The game's one persistent sound player. Its static operations do nothing while there is none.
class AudioManager : public Component {
public:
    static constexpr int kMusic = 0, kTaskComplete = 20;
    static inline Handle<AudioManager> instance;

    std::vector<Sound> sounds;
    /// Read only. Muting silences the whole effects bus, so no caller has to test the flag.
    bool isSoundMute = false, isBgSoundMute = false;

    void OnCreate() override;

    /// A name that is not in `sounds` is a logged error.
    static void Play(std::string_view name);
    static void Stop(std::string_view name);
    static void Click() { Play("Button Click"); }
    /// Puts a clip into the music's source, and plays it unless the music is off. The same clip just plays on.
    static void PlayMusic(const std::string& clip);
    /// Puts a clip into the task-complete slot, and plays it.
    static void PlayTaskComplete(const std::string& clip);

    void BgController(bool play);
    void SetSoundMute(bool mute);
    /// All but the music.
    void KillAllSounds();

private:
    static Handle<AudioSource> Find(std::string_view name);
};

/// Plays one of `sources`, picked at random.
void PlayAnyOf(const std::vector<Handle<AudioSource>>& sources);
