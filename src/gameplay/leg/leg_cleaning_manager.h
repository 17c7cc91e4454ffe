#pragma once

#include <array>
#include <string>

#include "gameplay/scene_access.h"

namespace gameplay {

/// The kinds of masking tool, each the name of the group that holds the tool.
inline constexpr const char* kHairMasking = "Hair Masking";
inline constexpr const char* kSpongeMasking = "Sponge Masking";
inline constexpr const char* kWaterMasking = "Water Masking";
inline constexpr const char* kTowelMasking = "Towel Masking";

/// What a tool of that kind sounds like while it is held; null for any other name.
const char* MaskingSound(std::string_view kind);

/// The six steps that clean the leg: hair, pimples, shampoo, sponge, shower and towel. A step's button brings its tool,
/// and the tool reports back when its work is done.
class LegCleaningManager : public Component {
public:
    static inline Handle<LegCleaningManager> instance;

    Obj TaskCompletePerticles;
    std::vector<Obj> legUiButtons;
    std::vector<std::string> taskCompleteSound;
    Obj hairImage, hairMaskingCompleteObject, hairLayerImage, hairCreamBowl, hairMachineParent;
    /// Each of its children holds one pimple.
    Obj pippleParent;
    Sprite pimpleChangeImage;
    Obj pimpleMachine, mudLayer;
    std::vector<Obj> dropLenght;
    Obj ShampooGameObject, spongeLayer, spongeMachineGameObject, showerLayer, showerMAchine, TowelMachine;
    std::vector<Obj> CleaningItems;
    Obj LegNextCategoryParent, loadingScreen;
    /// The step with which it starts.
    int currentTask = 0;
    std::array<bool, 6> totalTaskCheck{};

    void OnCreate() override;
    void OnStart() override;

    void OpenLegUiButtonAfterTaskComplete(int step);
    void OnPressingHairRemoveButton();
    void OnPressingPimpleRemoveButton();
    void OnPressingShampooButton();
    void OnPressingSpongeButton();
    void OnPressingShowerButton();
    void OnPressingTowelButton();

    /// A masking tool of that kind has covered the leg.
    void Covered(std::string_view kind);
    void WaxPeeled();
    void PimplesTreated();
    void ShampooSpread();

    void OffAllWaterDrops() { HideAll(dropLenght); }
    /// Hands over to the decoration, behind the loading screen.
    void CloseAllCleaningItems();
    Routine PlayAnimation(Action<> onComplete);

private:
    void BringTool(int step, Obj tool);
    void BringMaskingTool(int step, Obj group);
    void CreamSpread();
    void EndStep(int step);
    void Celebrate();
};

/// The wax on the leg, which peels for as long as it is held.
class HairAnimationController : public Component {
public:
    void OnPress() override { Hold(true); }
    void OnRelease() override { Hold(false); }
    /// The end of the peel.
    void WaitForWaxAnimation() { LegCleaningManager::instance->WaxPeeled(); }

private:
    void Hold(bool held);
};

/// Rides on a masking tool, and ends its step when it has touched all the checkpoints but two.
class CompleteCheck : public Component {
public:
    int triggeredObjs = 0;
    /// Its children are the checkpoints.
    Obj completeCheckGO;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gameplay
