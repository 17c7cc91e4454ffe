#pragma once

#include <map>

#include "engine/engine.h"

namespace SceneNames {
inline constexpr const char* kStart = "Start";
inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kMap = "Selection Screen";
inline constexpr const char* kLoading = "Loading_scene";
inline constexpr const char* kEarCare = "TrelvicNew";
inline constexpr const char* kEarTreatment = "EarCategory";
inline constexpr const char* kNoseTreatment = "NoseCategory";
inline constexpr const char* kDecoration = "GamePlay";
inline constexpr const char* kTeethAndLips = "TeethCategory";
}  // namespace SceneNames

/// Where a slot of the map leads.
enum class LevelNames {
    TrelvicNew,
    EarCategory,
    OldEarCategory,
    NoseCategory,
    LegCategory,
    TeethCategory,
    BottomLipsCategory,
    UpperLipsCategory,
};

struct LevelInfo {
    LevelNames sceneName;
    /// Which of its levels the scene plays. Only the ear salon has more than one.
    int sceneLevelNumber;
};

/// The 25 slots of the map, and the player's way through them.
struct LevelData {
    static constexpr const char* LevelPrefName = "GameLevels";
    static constexpr const char* TrelvicLevelPrefName = "Levels";
    static constexpr int kLastSlot = 24;
    static constexpr int kEarCareLevels = 20;

    static const std::map<int, LevelInfo> LevelInfos;
    /// The slot being played, from 0.
    static inline int CurrentLevelNumber = 0;
    static inline const Resets resets{CurrentLevelNumber};

    /// The level number that the player sees and analytics reports.
    static int ShownNumber() { return CurrentLevelNumber + 1; }
    /// Null for an index that is no slot.
    static const LevelInfo* GetRequiredData(int index);
    /// The stored ear-care level to play; 0 if it is out of range.
    static int EarCareLevel();
    /// Opens the next slot if the one just finished was the newest.
    static void UpdateLevelPref();
};

/// The activity numbers that the scenes send with their analytics events.
struct StaticScript {
    static inline int NoseActivityCounter = 0;
    static inline int LegActivityCounter = 0;
    static inline int TeethActivityCounter = 0;
    static inline int UpperLipsActivityCounter = 0;
    static inline int BottomLipsActivityCounter = 0;
    static inline const Resets resets{NoseActivityCounter, LegActivityCounter, TeethActivityCounter,
                                      UpperLipsActivityCounter, BottomLipsActivityCounter};
};

enum class TeethAndLips { BottomLips, UpperLips, Teeth };

namespace teethlips {
class TeethAndLipsGameManager;
}

/// The statics of the teeth and lips scene's controller, which derives from this. They stand here because the menus
/// choose the part before that scene exists.
struct TeethAndLipsSelector {
    static inline TeethAndLips teethAndLips = TeethAndLips::BottomLips;
    static inline const Resets resets{teethAndLips};
    static inline Handle<teethlips::TeethAndLipsGameManager> Instance;
};
