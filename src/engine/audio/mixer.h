/*
 * Declares the record kept of playing voices and the abstract channels that carry the sound.
 * Starting a source takes a clip name, which becomes a file path, and each voice holds the number
 * of its channel. The output is a plain pointer that may be null, and destroying the mixer does
 * not delete it.
 */
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>

#include "engine/audio/audio_source.h"

/// Numbered channels that play WAV files.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Start(int channel, const std::filesystem::path& file, bool loop) = 0;
    virtual void Stop(int channel) = 0;
    virtual void Set(int channel, float volume, bool paused) = 0;
};

/// Keeps track of what the sources are playing, and tells the output, if there is one.
class Mixer {
public:
    Mixer(std::filesystem::path folder, AudioOutput* output) : folder_(std::move(folder)), output_(output) {}

    struct Voice {
        Handle<const AudioSource> source;
        std::string clip;
        bool loop, oneShot;
        float secondsLeft;
        int channel;
        bool paused = false;
    };

    std::array<bool, 2> muted{};
    float masterVolume = 1;

    void Start(const AudioSource& source, const std::string& clip, bool oneShot);
    void StopWhere(const std::function<bool(const Voice&)>& chosen);
    void StopLoops();
    void Update(float seconds);
    void SetPaused(bool paused);
    float ClipLength(const std::string& clip);
    float VolumeOf(const Voice& voice) const;
    std::vector<Voice>& Voices() { return voices_; }

private:
    // A clip is named without folder or extension: "jump" becomes jump.wav inside folder_.
    std::filesystem::path FileOf(const std::string& clip) const { return folder_ / (clip + ".wav"); }

    std::filesystem::path folder_;
    AudioOutput* output_;
    std::map<std::string, float> lengths_;
    std::vector<Voice> voices_;
    bool paused_ = false;
};
