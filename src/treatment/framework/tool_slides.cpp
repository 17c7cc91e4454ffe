/*
 * Slides tools in and out by their id and fits them for their activity. Both slides look the id up
 * in toolsPositionData and hand the entry to SettingStartOrMovePosition. AddRequiredScriptToObject
 * chooses the components by category and leaves the details to the Fit hooks of the subclass; a
 * later removal has to name the same category to find what was put on.
 */
#include "treatment/framework/tool_slides.h"

#include "treatment/ear/ear_bud.h"
#include "treatment/framework/touch_handlers.h"

namespace treatment {

Tween SettingStartOrMovePosition::SetStartPosition(const ToolsPositionData& data, Thing targetObject, float duration,
                                                   float delay, Ease ease, Action<> callBack) {
    return Slide(*targetObject, data.startPosition, duration).SetDelay(delay).SetEase(ease).OnComplete(callBack);
}

Tween SettingStartOrMovePosition::SetMovePosition(const ToolsPositionData& data, Thing targetObject, float duration,
                                                  float delay, Ease ease, Action<> callBack) {
    // Shown before the delay starts, so the object stands at its old place until the slide sets
    // off.
    Show(targetObject);
    const Tween slide = Slide(targetObject, data.movePositionToRequiredPoint, duration);
    return slide.SetDelay(delay).SetEase(ease).OnComplete(callBack);
}

const ToolsPositionData& ToolSlides::PositionsOf(std::string_view id) const {
    const ToolsPositionData* data = SettingStartOrMovePosition::FindRequiredTool(id, toolsPositionData);
    // An id without an entry throws here, so the two slides need no null check.
    if (!data) throw ContentError(fmt::format("no position entry for \"{}\"", id));
    return *data;
}

Tween ToolSlides::SetStartPosition(std::string_view id, Thing targetObject, Action<> onComplete) {
    return SettingStartOrMovePosition::SetStartPosition(PositionsOf(id), targetObject, kMoveSeconds, kMoveSeconds,
                                                        Ease::InBack, std::move(onComplete));
}

Tween ToolSlides::MoveObjectToRequiredPosition(std::string_view id, Thing targetObject, Action<> onComplete) {
    return SettingStartOrMovePosition::SetMovePosition(PositionsOf(id), targetObject, kMoveSeconds, kMoveSeconds,
                                                       Ease::OutBack, std::move(onComplete));
}

void ToolSlides::AddRequiredScriptToObject(std::string_view activityName, Thing targetObject,
                                           std::optional<ToolScriptCategory> category,
                                           const BoundedDragToolsData* bounds) {
    using enum ToolScriptCategory;
    if (category == MouseDown) {
        FitTap(activityName, targetObject);
    } else if (category == Drag) {
        EnsureBody(targetObject);
        FitDrag(activityName, targetObject);
    } else if (category == BoundedDrag && !Fitted<EarBoundDrag>(targetObject)) {
        // Reached only when there is no live EarBoundDrag, so one from an earlier call keeps its
        // bounds. A new one keeps its defaults when bounds is null.
        EnsureBody(targetObject);
        EarBoundDrag& added = EnsureNamed<EarBoundDrag>(targetObject, activityName);
        if (bounds) added.bounds = *bounds;
    } else if (category == EarCategoryFading) {
        FitWipe(activityName, targetObject);
    }
    // Outside the chain, so it runs whatever the category. With none, as in OfferCap, the box is
    // all that the object is given.
    FitBox(activityName, targetObject);
}

void ToolSlides::RemoveRequiredScriptToObject(Thing targetObject, ToolScriptCategory category) {
    using enum ToolScriptCategory;
    // The body was put on for the sake of the drag, so the two go together.
    if (category == Drag) Remove<Body, drag>(targetObject);
    if (category == BoundedDrag) Remove<Body, EarBoundDrag>(targetObject);
    if (category == MouseDown || category == MouseDownAndMouseUp) Remove<ToolTap>(targetObject);
    Remove<BoxCollider>(targetObject);
    Hide(targetObject);
}

}  // namespace treatment
