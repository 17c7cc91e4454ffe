#pragma once

#include <optional>

#include "treatment/framework/fittings.h"

namespace treatment {

struct SettingStartOrMovePosition {
    static Tween SetStartPosition(const ToolsPositionData& data, Thing targetObject, float duration, float delay,
                                  Ease ease, Action<> callBack);
    /// Shows the object first.
    static Tween SetMovePosition(const ToolsPositionData& data, Thing targetObject, float duration, float delay,
                                 Ease ease, Action<> callBack);
    static const ToolsPositionData* FindRequiredTool(std::string_view objectId,
                                                     const std::vector<ToolsPositionData>& gameObjectPositionData) {
        return FindEntry(gameObjectPositionData, objectId);
    }
};

/// What the two scenes' animation managers share: they slide tools in and out, and fit them for their activity.
class ToolSlides : public Component {
public:
    std::vector<ToolsPositionData> toolsPositionData;

    /// Each slide waits half a second and then takes as long.
    virtual Tween SetStartPosition(std::string_view id, Thing targetObject, Action<> onComplete = {});
    Tween MoveObjectToRequiredPosition(std::string_view id, Thing targetObject, Action<> onComplete = {});

    /// The component of the category, unless the object has one, and a trigger box.
    void AddRequiredScriptToObject(std::string_view activityName, Thing targetObject,
                                   std::optional<ToolScriptCategory> category = {},
                                   const BoundedDragToolsData* bounds = nullptr);
    /// Takes them off again, and hides the object.
    void RemoveRequiredScriptToObject(Thing targetObject, ToolScriptCategory category);

protected:
    virtual void FitTap(std::string_view activityName, Thing object) = 0;
    virtual void FitDrag(std::string_view activityName, Thing object) = 0;
    virtual void FitWipe(std::string_view activityName, Thing object) = 0;
    virtual void FitBox(std::string_view activityName, Thing object) = 0;

private:
    const ToolsPositionData& PositionsOf(std::string_view id) const;
};

}  // namespace treatment
