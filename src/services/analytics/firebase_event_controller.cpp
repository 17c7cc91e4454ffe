/*
 * Turns moments of play into event names. Each public method picks a wording and hands it to Send,
 * which fills in the flags and numbers and passes the result to AnalyticsManager. Nothing is kept
 * between calls. With the first flag on and the second off, activity 2 of level 3 gives "T F L 3
 * Activity 2 Started", which is sent as "T_F_L_3_Activity_2_Started".
 */
#include "services/analytics/firebase_event_controller.h"

#include <fmt/core.h>

#include "services/analytics/analytics_manager.h"
#include "services/remoteconfig/remote_config.h"

namespace {

char Letter(bool flag) { return flag ? 'T' : 'F'; }

// Every name opens with the two flags that change how a level plays, so that the variants can be compared.
void Send(std::string_view format, int levelIndex, int activityNumber = 0) {
    // Read anew for each event, so the letters follow the running scene; without a configuration
    // there, both are F.
    const Root flags = RemoteConfig::Flags();
    // The wording arrives as a parameter, so fmt cannot check it at compile time and needs
    // fmt::runtime. The order of the arguments fixes what {0} to {3} mean in every wording.
    AnalyticsManager::TriggerFirebaseEvent(fmt::format(fmt::runtime(format), Letter(flags.levelChangesCheck),
                                                       Letter(flags.tattooModuleSkipCheck), levelIndex,
                                                       activityNumber));
}

}  // namespace

// The activity number is left at its default of 0; fmt ignores an argument that the wording does
// not use.
void FirebaseEventController::LevelStarted(int levelIndex) { Send("{0} {1} L {2} Started", levelIndex); }

void FirebaseEventController::LevelCompleted(int levelIndex) { Send("{0} {1} L {2} Completed", levelIndex); }

void FirebaseEventController::ActivityStarted(int levelIndex, int activityNumber) {
    Send("{0} {1} L {2} Activity {3} Started", levelIndex, activityNumber);
}

void FirebaseEventController::ActivityCompleted(int levelIndex, int activityNumber) {
    Send("{0} {1} L {2} Activity {3} Completed", levelIndex, activityNumber);
}

void FirebaseEventController::HomePressed(int levelIndex, int activityNumber) {
    Send("{0} {1} L {2} Activity {3} Home Pressed", levelIndex, activityNumber);
}

void FirebaseEventController::ClaimPressed(int levelIndex) { Send("{0} {1} L {2} Claim Pressed", levelIndex); }

void FirebaseEventController::Claim2xPressed(int levelIndex) { Send("{0} {1} L {2} Claim 2x Pressed", levelIndex); }

void FirebaseEventController::LevelSelectionPressed(int levelIndex) {
    Send("{0} {1} L {2} Selection Pressed", levelIndex);
}

// This and AdShown concern interstitials; rewarded ads have their own pair, which carries no
// activity number.
void FirebaseEventController::ShowAd(int levelIndex, int activityNumber) {
    Send("{0} {1} L {2} Activity {3} Interstitial Showing", levelIndex, activityNumber);
}

void FirebaseEventController::AdShown(int levelIndex, int activityNumber) {
    Send("{0} {1} L {2} Activity {3} Interstitial Shown", levelIndex, activityNumber);
}

void FirebaseEventController::ShowRewardedAd(int levelIndex) { Send("{0} {1} L {2} Rewarded Showing", levelIndex); }

void FirebaseEventController::RewardedAdShown(int levelIndex) { Send("{0} {1} L {2} Rewarded Shown", levelIndex); }
