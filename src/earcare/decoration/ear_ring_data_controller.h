#pragma once

#include <array>
#include <vector>

#include "earcare/ear_types.h"
#include "engine/engine.h"

namespace TrelvicNew {

enum class EarRingPortion { Portion1, Portion2, Portion3, Portion4 };
enum class Ear { Male, Female };

inline constexpr int kEarRingPortions = 4;

/// One portion's row of a table, indexed by spot.
template <class T>
struct EarItems {
    std::vector<T> earRings;
};

/// One portion's tab and designs. Icon i belongs to design i.
struct EarRingData {
    Sprite topImage;
    std::vector<Sprite> bottomImage, selectionIcon;
};

struct EarRingItemsData {
    Ear earType = Ear::Female;
    std::vector<EarRingData> earRingData;
};

/// How an earring is worn at one spot.
struct EarRingSpot {
    Vec3 localPosition;
    float localScale = 1;
    float angle = 0;
    int sortingOrder = 0;
};

struct EarRingPortionData {
    EarTypes earName = EarTypes::GirlEar;
    std::vector<EarItems<EarRingSpot>> earItemsList;
};

struct EarRingCameraPositionData {
    EarTypes earName = EarTypes::GirlEar;
    Vec3 defaultCameraPosition;
    /// A portion's first entry is where the camera goes for it.
    std::vector<EarItems<Vec3>> earItemsList;
};

/// The ear's side of the earring module: the spots and their markers, the camera, and each portion's coins.
class EarRingDataController : public Component {
public:
    static inline Handle<EarRingDataController> Instance;

    EarRingPortionData earRingPortionData;
    EarRingCameraPositionData earRingCameraPositionData;
    std::vector<EarItems<Handle<GameObject>>> earRingParent, earRingIndication;
    EarRingPortion earRingPortion = EarRingPortion::Portion1;

    void OnCreate() override;
    Routine StartActivity();
    void SetEarRingPortionEnum(int portion);
    /// Puts the design on the open portion's next spot, in place of whatever was there.
    void SpawnPortionEarRing(const Sprite& design);
    void CloseAllIndication();
    void ResetCamera();

private:
    struct Progress {
        /// The spot that the next design goes to.
        int counter = 0;
        /// Every spot has been filled once, and the coins are paid.
        bool complete = false;
    };

    int Open() const { return static_cast<int>(earRingPortion); }
    void InitializeIndication();
    void PlayIndication();
    void SettingCamera();
    void EarRingSpawner(const Sprite& design, int counter);
    void EarRingIndication(int counter);
    static void ClearSpawnParent(GameObject& parent);
    static void SpawnAndSettingData(const Sprite& design, const EarRingSpot& spot, GameObject& parent);
    void SettingCounter(int counter);
    void SettingExactCounterOrTick(int counter);
    void CheckAndEnableNextButton();

    std::array<Progress, kEarRingPortions> _portions;
};

}  // namespace TrelvicNew
