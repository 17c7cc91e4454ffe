#include "engine/audio/mixer.h"

#include <algorithm>
#include <fstream>

#include "engine/core/log.h"

namespace {

float WavSeconds(const std::filesystem::path& file) {
    constexpr int kByteRateAt = 28, kHeaderSize = 44;
    std::ifstream in(file, std::ios::binary);
    std::uint32_t bytesPerSecond = 0;
    in.seekg(kByteRateAt).read(reinterpret_cast<char*>(&bytesPerSecond), sizeof bytesPerSecond).seekg(0, std::ios::end);
    return in && bytesPerSecond > 0 ? (static_cast<float>(in.tellg()) - kHeaderSize) / bytesPerSecond : 0;
}

}  // namespace

float Mixer::ClipLength(const std::string& clip) {
    const auto [entry, isNew] = lengths_.try_emplace(clip);
    if (isNew) entry->second = WavSeconds(FileOf(clip));
    if (entry->second <= 0) Log::Error("there is no sound \"{}\"", clip);
    return entry->second;
}

void Mixer::Start(const AudioSource& source, const std::string& clip, bool oneShot) {
    const float length = ClipLength(clip);
    if (length <= 0) return;
    int channel = 0;
    while (std::ranges::count(voices_, channel, &Voice::channel) > 0) ++channel;
    const Voice& voice = voices_.emplace_back(Voice{source, clip, source.loop && !oneShot, oneShot, length, channel});
    if (!output_) return;
    output_->Set(channel, VolumeOf(voice), paused_);
    output_->Start(channel, FileOf(clip), voice.loop);
}

void Mixer::StopWhere(const std::function<bool(const Voice&)>& chosen) {
    std::erase_if(voices_, [&](const Voice& voice) {
        if (!chosen(voice)) return false;
        if (output_) output_->Stop(voice.channel);
        return true;
    });
}

void Mixer::StopLoops() {
    StopWhere([](const Voice& voice) { return voice.loop && voice.source->bus == Bus::Effects; });
}

float Mixer::VolumeOf(const Voice& voice) const {
    const AudioSource& source = *voice.source;
    return source.mute || muted[static_cast<int>(source.bus)] ? 0
                                                              : std::clamp(source.volume * masterVolume, 0.0f, 1.0f);
}

void Mixer::Update(float seconds) {
    for (Voice& voice : voices_) {
        if (!voice.paused && !paused_) voice.secondsLeft -= seconds;
        if (output_) output_->Set(voice.channel, VolumeOf(voice), voice.paused || paused_);
    }
    std::erase_if(voices_, [](const Voice& voice) { return !voice.loop && voice.secondsLeft <= 0; });
}

void Mixer::SetPaused(bool paused) {
    paused_ = paused;
    Update(0);
}
