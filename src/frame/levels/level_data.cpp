/*
 * Maps each slot of the level map to a scene and a level within it, and keeps the stored progress
 * through those slots.
 */
#include "frame/levels/level_data.h"

using enum LevelNames;

// The ear-care levels 0 to 19 each appear once, out of order: slot 1 plays level 18, slot 2 level
// 1.
const std::map<int, LevelInfo> LevelData::LevelInfos = {
    {0, {TrelvicNew, 0}},    {1, {TrelvicNew, 18}},         {2, {TrelvicNew, 1}},      {3, {TrelvicNew, 3}},
    {4, {NoseCategory, 20}}, {5, {LegCategory, 21}},        {6, {TrelvicNew, 4}},      {7, {TrelvicNew, 2}},
    {8, {TrelvicNew, 5}},    {9, {TrelvicNew, 10}},         {10, {TeethCategory, 22}}, {11, {BottomLipsCategory, 23}},
    {12, {TrelvicNew, 17}},  {13, {TrelvicNew, 9}},         {14, {TrelvicNew, 7}},     {15, {TrelvicNew, 11}},
    {16, {TrelvicNew, 8}},   {17, {UpperLipsCategory, 24}}, {18, {TrelvicNew, 19}},    {19, {TrelvicNew, 6}},
    {20, {TrelvicNew, 14}},  {21, {TrelvicNew, 13}},        {22, {TrelvicNew, 12}},    {23, {TrelvicNew, 16}},
    {24, {TrelvicNew, 15}},
};

const LevelInfo* LevelData::GetRequiredData(int index) {
    const auto found = LevelInfos.find(index);
    return found == LevelInfos.end() ? nullptr : &found->second;
}

int LevelData::EarCareLevel() {
    const int level = Store::GetInt(TrelvicLevelPrefName);
    return level >= 0 && level < kEarCareLevels ? level : 0;
}

void LevelData::UpdateLevelPref() {
    // Replaying an older slot changes nothing: with 7 stored, finishing slot 3 leaves 7, and
    // finishing slot 7 stores 8.
    if (Store::GetInt(LevelPrefName) == CurrentLevelNumber) Store::SetInt(LevelPrefName, CurrentLevelNumber + 1);
}
