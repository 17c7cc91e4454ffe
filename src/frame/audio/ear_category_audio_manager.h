/*
 * Holds the ear scenes' audio sources behind a static Instance, for callers to use directly.
 */
#pragma once

#include "frame/audio/audio_manager.h"

struct EarCategoryAudioData {
    Handle<AudioSource> selectItems, thingsGetInScene, thingsGetOutScene, bottleCapOpen, pimpleSqueezeForSpa,
        pimpleSqueezeForBlackHead, pimpleSqueezeForTweezer, tissueCleaning, syringeSound, stickPassFromNose, repairGlue,
        pullOutTissueFromTissueBox, pickEarRingWithTweezer, earRingsDropsOnTray, waterSprayForCleaning,
        cottonBudCleaning, dropperDrops;
    std::vector<Handle<AudioSource>> achievements;
};

/// The sound bank of the two ear scenes. Callers play and stop its sources themselves.
class EarCategoryAudioManager : public Component {
public:
    static inline Handle<EarCategoryAudioManager> Instance;

    EarCategoryAudioData noseCategoryAudioData;
    Handle<AudioSource> trimmer, soapRubbing, shower;

    // The claim's result is not used, and the object is not made persistent here.
    void OnCreate() override { ClaimInstance(Instance, *this, this); }
    // Plays a random entry of achievements, which must not be empty, as PlayAnyOf throws on an
    // empty list.
    void LoadAchievement() { PlayAnyOf(noseCategoryAudioData.achievements); }
};
