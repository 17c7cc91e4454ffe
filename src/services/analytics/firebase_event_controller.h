/*
 * Declares static calls that report moments of play, so callers need no object.
 */
#pragma once

/// The game's analytics vocabulary. `levelIndex` is the level's slot plus 1.
class FirebaseEventController {
public:
    static void LevelStarted(int levelIndex);
    static void LevelCompleted(int levelIndex);
    // The number goes into the event name as given; the activity steps pass their running counter.
    static void ActivityStarted(int levelIndex, int activityNumber);
    static void ActivityCompleted(int levelIndex, int activityNumber);
    static void HomePressed(int levelIndex, int activityNumber);
    static void ClaimPressed(int levelIndex);
    static void Claim2xPressed(int levelIndex);
    static void LevelSelectionPressed(int levelIndex);
    // Reports that an interstitial is being shown, and does not open one itself.
    static void ShowAd(int levelIndex, int activityNumber);
    static void AdShown(int levelIndex, int activityNumber);
    static void ShowRewardedAd(int levelIndex);
    static void RewardedAdShown(int levelIndex);
};
