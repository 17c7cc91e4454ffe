#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace teethlips {

using Objects = std::vector<Handle<GameObject>>;

/// The steps of the dirt phase, in order. `Dirt` is the tap on the tooth paste.
enum class TeethDirtActivity { Spider, Dust, Dirt, Brush, Shower, Tissue };

/// `Injury` is the repair glue.
enum class InjuryActivities { Worms, Injury, BlackHead, Pus, Pimples };

enum class BrokenTeeth { RightTop, LeftTop, RightBottom, LeftBottom };

struct InjectionData {
    Handle<GameObject> injectionActivityParent;
    /// Closed, half open, open.
    Objects lips;
    Handle<GameObject> hint, tool;
};

struct DirtTools {
    std::string toolId;
    Handle<GameObject> tool;
};

/// The object of the first record with that id, or none.
inline Handle<GameObject> FindById(const std::vector<DirtTools>& records, std::string_view id) {
    const auto found = std::ranges::find(records, id, &DirtTools::toolId);
    return found == records.end() ? nullptr : found->tool;
}

struct DirtSpiderData {
    Handle<GameObject> spider, spiderOutline;
};

struct DirtyData {
    Handle<GameObject> teethParent, dirtActivityParent, waterLayer;
    Sprite selectedBrushSprite, unSelectedBrushSprite;
    Objects dust, dirt;
    std::vector<DirtSpiderData> spiderData;
    Objects toothPasteLayer;
    std::vector<DirtTools> activityParents, dirtToolsList;

    Handle<GameObject> GetRequiredTool(std::string_view id) const { return FindById(dirtToolsList, id); }
    Handle<GameObject> GetRequiredActivityParent(std::string_view id) const { return FindById(activityParents, id); }
};

/// A worm and its hole. For a black head, `wormBlackLayer` is the target and `worm` is not used.
struct TeethWormsData {
    Handle<GameObject> worm, wormBlackLayer, wormIndication;
};

struct TeethPusData {
    Handle<GameObject> backLayer, frontLayer, holeLayer, dirtyLayer, indication, handPinchIndication;
};

struct TeethPimplesData {
    Handle<GameObject> backLayer, maskLayer, dirtyLayer, indication;
};

struct RepairGlueData {
    Handle<GameObject> glue, mask, indication;
};

struct TeethInjuryData {
    Handle<GameObject> activityParent;
    std::vector<InjuryActivities> totalActivitiesList;
    std::vector<TeethWormsData> wormsData;
    Objects injuriesData;
    std::vector<TeethWormsData> blackHeadData;
    std::vector<TeethPusData> teethPusData;
    std::vector<TeethPimplesData> teethPimplesData;
    std::vector<DirtTools> activityParents, injuryToolsList;
    std::vector<RepairGlueData> repairGlueData;

    Handle<GameObject> GetRequiredTool(std::string_view id) const { return FindById(injuryToolsList, id); }
    Handle<GameObject> GetRequiredActivityParent(std::string_view id) const { return FindById(activityParents, id); }
};

struct Teeth {
    BrokenTeeth brokenTeeth = BrokenTeeth::RightTop;
    Handle<GameObject> teeth;
};

struct TeethPainCheckerAndMarkerData {
    Handle<GameObject> painCheckerParent, painCheckerTrigger, painCheckerTool;
    Objects unBrokenTeeth;
    std::vector<Teeth> brokenTeeth;
    Handle<GameObject> markerParent;
    /// Each entry's object is a mark; its parent is what the pen touches.
    std::vector<Teeth> markerData;
    Objects markerHint;
    Handle<GameObject> markerTool;
};

struct BrokenTeethData {
    Handle<GameObject> activityParent;
    std::vector<Teeth> brokenTeeth;
    Handle<GameObject> brokenTeethTool;
};

struct TissueTeethData {
    Handle<GameObject> activityParent, tool, toolTissue;
    Objects simpleTissueLayer, redTissueLayer;
    Handle<GameObject> loadingBar;
    Handle<Image> filBar;
};

struct TeethGlueData {
    /// The parent of the points that the glue, and then the sucker, must touch.
    Handle<GameObject> collisionObjects;
    Handle<GameObject> activityParent, teethGlue, tool, glueSuckerTool;
};

struct TeethCleaningData {
    Handle<GameObject> activityParent, teethCleaningTool, teethCleanLayer, collisionObjects;
};

struct BracesData {
    Handle<GameObject> activityParent, bracesTool, bottomBracesParent, upBracesParent;
};

struct WireBracesData {
    Handle<GameObject> activityParent, bottomBracesWire, upBracesWire, upBracesWireOutline, bottomBracesWireOutline;
    /// The four stages of the reveal.
    std::vector<Sprite> teethSprites;
};

/// Everything in the scene that the teeth treatment works on.
struct TeethTreatmentData {
    Handle<GameObject> blackScreenObject;
    Handle<Image> blackImage;
    Handle<GameObject> treatmentParent, brokenTeethParent, smileLips, eyeBrown;
    InjectionData injectionData;
    DirtyData dirtyData;
    TeethInjuryData teethInjuryData;
    TeethPainCheckerAndMarkerData teethPainCheckerAndMarkerData;
    BrokenTeethData brokenTeethData;
    TissueTeethData tissueTeethData;
    TeethGlueData teethGlueData;
    TeethCleaningData teethCleaningData;
    BracesData bracesData;
    WireBracesData wireBracesData;
};

}  // namespace teethlips
