/*
 * Lists the game's sounds in two forms. NamedSounds returns plain entries of name, clip and
 * looping for the AudioManager, while AddEarSoundBank makes real AudioSource components on one
 * object and files them in the bank's fields. A clip may appear in both, as the shower does, and
 * then the two are played and stopped apart.
 */
#include "content/kit/sounds.h"

namespace content::kit {
namespace {
constexpr bool kLoops = true;
}

std::vector<Sound> NamedSounds() {
    std::vector<Sound> sounds{
        {"Button Click", "effects/button_click"},
        {"Buy Coins", "effects/coins"},
        {"Camera", "effects/camera"},
        {"Bottom Selection Button", "effects/select"},
        {"Top Selection Button", "effects/tab"},
        {"Check Mark", "effects/check_mark"},
        {"Selection Buttons", "effects/select"},
        {"Item Reached", "effects/item_placed"},

        {"Pyodin", "effects/dab", kLoops},
        {"Scrubber", "effects/scrub", kLoops},
        {"Spray", "effects/spray", kLoops},
        {"Wax Applying", "effects/smear", kLoops},
        {"Ear Bud", "effects/cotton_rub", kLoops},
        {"Lotion", "effects/lotion", kLoops},
        {"Purple puff", "effects/puff", kLoops},
        {"Soap Rubbing", "effects/lather", kLoops},
        {"Water Machine", "effects/water_machine", kLoops},
        {"Water Shower", "effects/shower", kLoops},

        {"Water Drop", "effects/water_drop"},
        {"Wax Brush Dip", "effects/dip"},
        {"Wax Remove", "effects/rip"},
        {"Dropper", "effects/dropper"},
        {"Pimple", "effects/pop"},
        {"Gun Sound", "effects/piercing_gun"},

        {"Ear RIng Achievement", "jingles/earring"},
        {"Nose RIng Achievement", "jingles/nose_ring"},
        {"Leg Payal Achievement", "jingles/anklet"},
        {"Tatoo Complete", "jingles/tattoo"},
    };
    // AudioManager expects these two at fixed places, so they are inserted by index once the rest
    // of the list is there. The order matters: inserting "Task Complete" at or before the music's
    // index would push the music one place on, so kMusic must be the smaller. Neither index may
    // lie beyond the end of the list at that moment.
    sounds.insert(sounds.begin() + AudioManager::kMusic, {"Music", kMenuMusic, kLoops, 1, true});
    sounds.insert(sounds.begin() + AudioManager::kTaskComplete, {"Task Complete", "jingles/task_1"});
    return sounds;
}

EarCategoryAudioManager& AddEarSoundBank() {
    GameObject& object = CreateObject("Ear Sound Bank");
    auto& bank = object.Add<EarCategoryAudioManager>();
    // Every call adds a new source, even for a clip already used. "cotton_rub" thus has two, one
    // for the stick and one for the bud, and stopping one leaves the other playing.
    const auto effect = [&](const std::string& clip, bool loops = false) -> Handle<AudioSource> {
        return object.Add<AudioSource>("effects/" + clip, loops);
    };
    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // new sound goes in at its field's place and not at the end.
    bank.noseCategoryAudioData = {
        .selectItems = effect("pick_up"),
        .thingsGetInScene = effect("whoosh_in"),
        .thingsGetOutScene = effect("whoosh_out"),
        .bottleCapOpen = effect("cap_open"),
        .pimpleSqueezeForSpa = effect("squeeze"),
        .pimpleSqueezeForBlackHead = effect("pluck"),
        .pimpleSqueezeForTweezer = effect("tug"),
        .tissueCleaning = effect("wipe", kLoops),
        .syringeSound = effect("prick"),
        .stickPassFromNose = effect("cotton_rub", kLoops),
        .repairGlue = effect("gel"),
        .pullOutTissueFromTissueBox = effect("tissue_pull"),
        .pickEarRingWithTweezer = effect("metal_pick"),
        .earRingsDropsOnTray = effect("tray_drop"),
        .waterSprayForCleaning = effect("spritz"),
        .cottonBudCleaning = effect("cotton_rub", kLoops),
        .dropperDrops = effect("dropper"),
        .achievements = AddAchievementJingles(object),
    };
    bank.trimmer = effect("trimmer", kLoops);
    bank.soapRubbing = effect("lather", kLoops);
    bank.shower = effect("shower", kLoops);
    return bank;
}

std::vector<Handle<AudioSource>> AddAchievementJingles(GameObject& holder) {
    std::vector<Handle<AudioSource>> jingles;
    // The clips are numbered from 1 but the list from 0, so jingles[0] is "jingles/achievement_1".
    for (int i = 1; i <= 4; ++i) jingles.push_back(holder.Add<AudioSource>(fmt::format("jingles/achievement_{}", i)));
    return jingles;
}

}  // namespace content::kit
