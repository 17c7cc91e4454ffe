/*
 * Equips one object with all the sounds of the scene. A table pairs each id with a clip and says
 * whether it loops; the task jingles, the level's closing jingles and the button click go into
 * fields of their own.
 */
#include "content/teethlips/sounds.h"

#include "content/kit/sounds.h"
#include "teethlips/hub/scene_services.h"

namespace content {
namespace {

constexpr bool kLoops = true;

// The ids are stored exactly as spelled here, odd capitals included, so changing a letter changes
// the name under which a sound is kept. Ids may share a clip, as the two needle ids share
// "effects/prick". A row that leaves out the last value plays once.
constexpr struct {
    const char *id, *clip;
    bool loops = false;
} kSounds[] = {
    {"Braces Wire", "effects/wire"},
    {"Cleaning Movement", "effects/wipe", kLoops},
    {"Cleaning Pimple Dirt With TIssue", "effects/wipe", kLoops},
    {"Cleaning With Bud", "effects/cotton_rub", kLoops},
    {"Cleaning with Tissue", "effects/wipe", kLoops},
    {"Cleaning With Water Machine", "effects/water_machine", kLoops},
    {"Femal Hit Sound", "voice/ouch"},
    {"Femal Oh", "voice/oh"},
    {"Girl crying or whinning", "voice/whimper"},
    {"Glass Piece Pick Up With Teuser", "effects/glass_clink"},
    {"Glue Applying", "effects/smear", kLoops},
    {"Lips Injury", "effects/tug"},
    {"Lower Teeth Braces", "effects/braces_lower"},
    {"Marker", "effects/marker"},
    {"Needle in to Pimple or black head", "effects/prick"},
    {"Needle into Pimple", "effects/prick"},
    {"Pain Checker Machine", "effects/pain_checker"},
    {"Pick Teeth", "effects/clamp"},
    {"Place Tissue", "effects/pat"},
    {"Pulling out Teeth", "effects/creak"},
    {"Pulling up broken glass from lip", "effects/glass_wiggle"},
    {"Pus", "effects/squeeze"},
    {"Remove Big insects from lips", "effects/big_worm"},
    {"Remove Insect", "effects/worm"},
    {"Remove insects from lips", "effects/worm"},
    {"Repair Glue", "effects/gel"},
    {"Syring", "effects/syringe"},
    {"Things Remove", "effects/pluck"},
    {"Tooth Brush", "effects/toothbrush", kLoops},
    {"Tweezer pick up", "effects/pick_up"},
    {"Upper Teeth Braces", "effects/braces_upper"},
};

}  // namespace

void AddMouthSounds(GameObject& holder) {
    auto& audio = holder.Add<teethlips::TeethAndLipsAudioManager>();
    for (const auto& sound : kSounds) {
        // Each id gets its own source even where the clip is shared, so "Cleaning with Tissue" and
        // "Place Tissue" are separate sources, and so are two ids that both use "effects/wipe".
        audio.otherAudioSourceData.push_back({sound.id, holder.Add<AudioSource>(sound.clip, sound.loops)});
    }
    // The jingles are kept in the order of this list.
    for (const char* clip : {"jingles/task_1", "jingles/task_2", "jingles/task_3"}) {
        audio.smallTaskAchievement.push_back(holder.Add<AudioSource>(clip));
    }
    audio.levelCompleteAchievement = kit::AddAchievementJingles(holder);
    audio.buttonClickOrItemSelect = {holder.Add<AudioSource>("effects/button_click")};
}

}  // namespace content
