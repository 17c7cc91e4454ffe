#pragma once

#include <vector>

#include "engine/ui/canvas.h"

// The scene objects that the two lips levels work on.

namespace teethlips {

class BottomLipsMultiTouchDetection;

struct BottomLipsInjuryData {
    Handle<GameObject> firstLipsInjuryObject, secondLipsInjuryObject, gLassObject, tool, toolTriggerObject;
};

/// The top layer's parent is named by the pimple's index.
struct PimpleData {
    Handle<GameObject> pimpleTopLayer, pimpleBackLayer, pimpleHoleLayer, pimpleDirtyLayer;
    Handle<GameObject> indication, handPinchIndication;
};

struct BottomLipsPimplesData {
    Handle<GameObject> tool, toolTriggerTool, tissueTool;
    std::vector<PimpleData> pimpleData;
};

/// Each worm is named by its index in its list, and what is seen of it are its children.
struct WormData {
    Handle<GameObject> tool, destroyWormsObject, toolTriggerTool;
    std::vector<Handle<GameObject>> whiteWorms, brownWorms, otherWorms;
};

/// `glue` is named by its index; `mask` is the wound that it closes.
struct GlueData {
    Handle<GameObject> glue, mask, handIndication;
};

struct BottomLipsRepairGlueData {
    Handle<GameObject> tool, tissueTool, triggerObject;
    /// These fade as the glue is wiped off.
    std::vector<Handle<SpriteRenderer>> outlineObjects;
    std::vector<GlueData> glueData;
};

struct BottomLipsTreatmentData {
    Handle<GameObject> bottomLipsParentObject, bottomLipsParent, simpleLipsObject, loadingBar, eyeBrown;
    Handle<Image> fillImage;
    Sprite lipsAfterTreatment, lipsAfterRedLayer;
    Handle<GameObject> redLipsLayer, treatmentParent;
    Handle<BottomLipsMultiTouchDetection> bottomLipsMultiTouchDetection;
    BottomLipsInjuryData bottomLipsInjuryData;
    BottomLipsPimplesData bottomLipsPimplesData;
    WormData wormData;
    BottomLipsRepairGlueData bottomLipsRepairGlueData;
};

struct LipsPiercing {
    Handle<GameObject> lipsPiercingParent;
    std::vector<Sprite> piercingList;
    /// Shows the chosen piercing on the lips.
    Handle<SpriteRenderer> lipsPiercing;
    Handle<GameObject> LipsPiercingSelection;
};

struct UpperLipsTreatmentData {
    Handle<GameObject> lipsLayerParent, eyesTearActivity;
    /// The first takes the double tap, and the third is the healed one.
    std::vector<Handle<GameObject>> lips;
    Handle<GameObject> upperLipsTreatmentParent;
    WormData upperLipsWormsData;
    BottomLipsRepairGlueData upperLipsRepairGlueData;
    teethlips::LipsPiercing LipsPiercing;
};

}  // namespace teethlips
