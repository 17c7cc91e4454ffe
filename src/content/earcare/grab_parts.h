#pragma once

#include "content/earcare/parts.h"
#include "earcare/tools/grab.h"

namespace content::earcare {

/// How a tool takes one target: where its tip grips, turned by `angle`, and how far it pulls from there.
struct Hold {
    Vec2 at;
    float angle;
    Vec2 pull;
};

/// The module of a tool that carries its targets off, one for each hold.
template <class Controller, class Positions, class Trigger>
ToolBody AddGrabTool(GameObject& module, const ToolArt& art, const std::string& tag, const std::vector<Hold>& holds) {
    auto& positions = AddPositions<Positions>(module, art);
    positions.cameraDefaultSize = kViewSize;
    for (const Hold& hold : holds) {
        positions.positionData.push_back(
            {{hold.at, hold.angle}, {hold.at + hold.pull, hold.angle}, CloseUpOn(hold.at), kCloseUp});
    }
    const auto tool = AddTool<Controller, Trigger>(module, art, tag, holds.at(0).at);
    tool.trigger.totalNumberOfEarRings = std::ssize(holds) - 1;
    return tool;
}

/// The same hold on each of the spots, counted from the spot.
inline std::vector<Hold> HoldsOn(const std::vector<Vec2>& spots, Hold hold) {
    std::vector<Hold> holds;
    for (Vec2 spot : spots) holds.push_back({spot + hold.at, hold.angle, hold.pull});
    return holds;
}

}  // namespace content::earcare
