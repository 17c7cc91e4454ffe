#pragma once

#include <vector>

#include "frame/audio/ear_category_audio_manager.h"

namespace content::kit {

inline constexpr const char* kMenuMusic = "music/menu";
inline constexpr const char* kSalonMusic = "music/salon";

/// The list of the `AudioManager`.
std::vector<Sound> NamedSounds();

/// Its tissue, cotton bud, cotton stick, trimmer, soap and shower sources loop until they are stopped.
EarCategoryAudioManager& AddEarSoundBank();

/// A source on `holder` for each achievement jingle.
std::vector<Handle<AudioSource>> AddAchievementJingles(GameObject& holder);

}  // namespace content::kit
