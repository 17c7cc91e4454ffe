/*
 * Keeps the list of playing voices and counts down their time by the seconds given to Update,
 * while an output, if there is one, is told what to start, stop and set. A clip's length comes
 * from its WAV header and decides when a voice ends, so the list runs the same without an output.
 * Each voice holds a channel number of its own, by which the output is addressed.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "engine/core/log.h"

namespace {

constexpr std::uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

/// The length of a WAV file of plain samples. Throws, saying what is wrong, unless its chunks are whole and its format
/// is one that any player decodes.
float WavSeconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("it is missing");
    const std::uint64_t size = std::filesystem::file_size(file);
    const auto read = [&in](auto& value, std::uint64_t at) {
        in.seekg(static_cast<std::streamoff>(at)).read(reinterpret_cast<char*>(&value), sizeof value);
        if (!in) throw std::runtime_error("it ends too soon");
    };
    std::array<char, 4> tag{};
    read(tag, 0);
    std::array<char, 4> kind{};
    read(kind, 8);
    if (std::string_view(tag.data(), 4) != "RIFF" || std::string_view(kind.data(), 4) != "WAVE") {
        throw std::runtime_error("it is not a WAV file");
    }

    // Filled byte for byte from the chunk's first 16 bytes, so the order and the types of the
    // fields must stay; a longer chunk's further bytes are skipped.
    struct Format {
        std::uint16_t code, channels;
        std::uint32_t samplesPerSecond, bytesPerSecond;
        std::uint16_t blockSize, bitsPerSample;
    };
    std::optional<Format> format;
    for (std::uint64_t at = 12; at + 8 <= size;) {
        std::uint32_t length = 0;
        read(tag, at);
        read(length, at + 4);
        const std::string_view name(tag.data(), 4);
        // The position has 64 bits, so a length near the 32-bit limit cannot wrap this sum round.
        if (at + 8 + length > size) {
            // A damaged file's bytes are not for the log.
            const bool spelt = std::ranges::all_of(name, [](char letter) { return letter >= ' ' && letter <= '~'; });
            throw std::runtime_error(fmt::format("its {} chunk runs past its end", spelt ? name : "next"));
        }
        if (name == "fmt ") {
            if (length < sizeof(Format)) throw std::runtime_error("its format chunk is too short");
            read(format.emplace(), at + 8);
            const int bytes = format->bitsPerSample / 8;
            // The fields must agree with each other: 16-bit stereo at 44100 needs blocks of 4
            // bytes and 176400 bytes a second. This also keeps the divisor below from being 0.
            const bool usable = (format->code == kPcm || format->code == kFloat || format->code == kExtensible) &&
                                format->channels >= 1 && format->channels <= 8 && format->samplesPerSecond >= 8000 &&
                                format->samplesPerSecond <= 192000 && format->bitsPerSample % 8 == 0 && bytes >= 1 &&
                                bytes <= 4 && format->blockSize == format->channels * bytes &&
                                format->bytesPerSecond == format->samplesPerSecond * format->blockSize;
            if (!usable) throw std::runtime_error("its format is not one of plain samples");
        } else if (name == "data") {
            if (!format) throw std::runtime_error("its samples come before their format");
            if (length == 0) throw std::runtime_error("it holds no samples");
            return static_cast<float>(length) / static_cast<float>(format->bytesPerSecond);
        }
        // Chunks are padded to an even size: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += 8 + length + length % 2;
    }
    throw std::runtime_error("it holds no samples");
}

}  // namespace

float Mixer::ClipLength(const std::string& clip) {
    // The entry stays at 0 if the file is missing or damaged, so the error is logged only at the
    // first call.
    const auto [entry, isNew] = lengths_.try_emplace(clip);
    if (!isNew) return entry->second;
    const std::filesystem::path file = FileOf(clip);
    std::error_code absent;
    if (!std::filesystem::is_regular_file(file, absent)) {
        Log::Error("there is no sound \"{}\"", clip);
        return 0;
    }
    try {
        entry->second = WavSeconds(file);
    } catch (const std::exception& error) {
        Log::Error("the sound {} is damaged: {}", file.string(), error.what());
    }
    return entry->second;
}

void Mixer::Start(const AudioSource& source, const std::string& clip, bool oneShot) {
    const float length = ClipLength(clip);
    // Without a length there is no voice; a loop would otherwise stay listed with nothing to play.
    if (length <= 0) return;
    // Takes the lowest free number: with 0 and 2 in use, the new voice gets 1.
    int channel = 0;
    while (std::ranges::count(voices_, channel, &Voice::channel) > 0) ++channel;
    const Voice& voice = voices_.emplace_back(Voice{source, clip, source.loop && !oneShot, oneShot, length, channel});
    if (!output_) return;
    // Set before the start, so that the sound does not begin with the settings of the channel's
    // last voice.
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
    // Counts on the source being there as long as it has voices; AudioSource stops them all when
    // it is disabled.
    const AudioSource& source = *voice.source;
    return source.mute || muted[static_cast<int>(source.bus)] ? 0
                                                              : std::clamp(source.volume * masterVolume, 0.0f, 1.0f);
}

void Mixer::Update(float seconds) {
    for (Voice& voice : voices_) {
        if (!voice.paused && !paused_) voice.secondsLeft -= seconds;
        if (output_) output_->Set(voice.channel, VolumeOf(voice), voice.paused || paused_);
    }
    // A loop's time also runs below 0, but only voices that do not loop end by it. Their channel
    // numbers are then free again.
    std::erase_if(voices_, [](const Voice& voice) { return !voice.loop && voice.secondsLeft <= 0; });
}

void Mixer::SetPaused(bool paused) {
    paused_ = paused;
    // No time passes; this only brings the new pause to the output at once.
    Update(0);
}
