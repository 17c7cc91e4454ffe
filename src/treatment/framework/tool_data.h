#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace treatment {

struct ToolsObjectsData {
    std::string objectId;
    Handle<GameObject> tool;
};

/// Both are local positions: off the screen, and where the tool waits to be picked up.
struct ToolsPositionData {
    std::string objectId;
    Vec3 startPosition, movePositionToRequiredPoint;
};

struct BoundedDragToolsData {
    std::string objectId = {};
    float xMin = -0.77f, xMax = 3.16f, yMin = 0.52f, yMax = 2.21f;
};

enum class ToolScriptCategory {
    MouseDown,
    Drag,
    BoundedDrag,
    MouseDownAndMouseUp,
    EarBudTriggerCheck,
    EarCategoryFading,
};

enum class PositionChecks { StartPosition, MovePosition };

/// The first entry with that id, or null.
template <class Entry>
const Entry* FindEntry(const std::vector<Entry>& entries, std::string_view objectId) {
    const auto found = std::ranges::find(entries, objectId, &Entry::objectId);
    return found == entries.end() ? nullptr : &*found;
}

/// Where most tools land when they are let go.
inline constexpr Vec3 kRestPoint{1.5930468, -3.0163598};
/// A local x that is off the screen, to either side.
inline constexpr float kOffScreen = 15;
/// How long a scripted move takes, unless it says otherwise.
inline constexpr float kMoveSeconds = 0.5f;

}  // namespace treatment
