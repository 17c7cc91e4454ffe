#pragma once

#include <memory>
#include <string>

#include "gameplay/scene_access.h"

// The tasks of the three set-ups. Each dresses a prop or a tattoo in the item that was picked and lowers its flag; the
// tool that it hands over to raises the flag again.
namespace gameplay {

/// Each list is indexed by the number in the name of an item's button.
struct sprites {
    std::vector<Sprite> bindiImages, nosePinImages, EarRingSprites;
    std::vector<Sprite> EarBorderTato, Earinnertatos;
    std::vector<Sprite> payalsLegImages, payalDragImages;
    /// These serve the neck too.
    std::vector<Sprite> LegBorderTato, LegoutlineTato, LegInnertatos;
};

struct SpritesData {
    sprites GameSpriteData;
};

/// For each style, the local pose of the mask that hides the part of a jewel that passes behind the skin.
struct MaskPoses {
    std::vector<Vec3> maskPosition, maskRotation, maskScale;

    void PoseMask(GameObject& mask, int style) const;
};

struct EarRingPositionData : MaskPoses {
    std::vector<Vec3> earRingPosition, earRingRotation;
};

struct EarRingPosition {
    /// By hole.
    std::vector<EarRingPositionData> noseRingPositions;
};

struct NoseData : MaskPoses {
    /// "Middle", "Left" or "Right".
    std::string name;
    std::vector<Vec3> nosePinPosition, nosePinRotation;
};

struct NosePinData {
    std::vector<NoseData> nosePinData;
};

struct EarCategory {
    std::shared_ptr<const SpritesData> sprites;
    EarRingPosition earRingsData;
    Obj EarCategoryPanel, EarSideIamge, EarPinDragButton;
    /// Its children are the outline and the fill.
    Obj neckTatooObject;
    /// Its first child is the fill.
    Obj earTatooObject;
    /// Its children are where the ear and the neck tattoo start.
    Obj tatoPositions;
    /// By hole: what the machine pierces, the earring worn, and what the earring's prop is dragged to.
    std::vector<Obj> EarHolesColliders;
    std::vector<Handle<SpriteRenderer>> EarRingsImages;
    std::vector<Obj> EarRingsColliders;
    /// The holes in the order in which they were pierced, and those given an earring in this round.
    std::vector<int> earHoleDone, earRingDone;
    /// The place in `earHoleDone` of the hole that gets the next earring.
    int index = 0;

    void EarRingTask(int style, int place);
    void SettingEarRing(int style, int place);
    void EarTatoTask(int design);
    void NeckTatoTask(int design);
    void CloseAllEarRingImage();
    void SwitchOffTattooFills();
};

struct FaceCategory {
    /// Nose pins placed so far.
    int _counter = 0;
    std::shared_ptr<const SpritesData> sprites;
    /// Its second child is shown with the bindi.
    Obj FaceCategoryPanel;
    /// Its second child is the worn bindi, its third the bindi's prop.
    Obj FaceImage;
    Handle<Camera> mainCamera;
    Obj NoseMachine;
    Obj CenterNoseCollider, RightNoseCollider, LeftNoseCollider;
    Obj CenterNosePin, RightNosePin, LeftNosePin, NosePinDragButton;
    gameplay::NosePinData NosePinData;
    /// The hole that the next pick opens: 0 centre, 1 left, 2 right.
    int tempForNoseButton = 0;

    void NoseRingTask(int style, Obj button);
    void BindiRingTask(int style, Obj button);
    void CenterNoseRing(int style, Obj prop);
    void LeftNoseRing(int style, Obj prop);
    void RightNoseRing(int style, Obj prop);
    void CloseAllNosePinCollider();
    void ZoomIn();
    void ZoomOut(float seconds);

private:
    void PlacePin(int style, Obj prop, Obj pin, Obj target, std::string_view record);
    void FinishPin(Obj prop);
};

struct LegCategory {
    std::shared_ptr<const SpritesData> sprites;
    Obj LegCategoryPanel;
    /// Its second child is the worn anklet, its third holds the anklet's places, its fourth is the anklet's prop.
    Obj LegImage;
    /// Its first child is the outline, whose first child is the fill.
    Obj LegTatooObject;
    Obj NextButtonForLegPanel;

    void LegPayalTask(int style, Obj button);
    void LegTatoTask(int design, Obj button);
};

}  // namespace gameplay
