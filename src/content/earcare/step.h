#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/earcare/client.h"

namespace content::earcare {

/// The kind of room that a step's targets need. Those listed first choose their places first.
enum class Room { None, Everywhere, Canal, Lobe, Strip, Rim, Patch, Bowl, Ear, Skin };

/// What a step is told when it is built: the client, and the world points that its targets were given.
struct Visit : Client {
    std::vector<Vec2> spots = {};
};

/// One activity of a level.
struct Step {
    using Builder = std::function<void(GameObject&, const Visit&)>;

    std::string name;
    /// What stays for the whole level: the targets and the activity's data. May be empty.
    Builder item;
    /// What is spawned when its turn comes, and destroyed by the next: the tool or the panels.
    Builder module;
    /// Steps that need no room decorate, and the client smiles from the first of them on.
    Room room = Room::None;
    int targets = 0;
    bool checkpoint = false;
};

/// The player presses Next after this step.
inline Step Checkpoint(Step step) {
    step.checkpoint = true;
    return step;
}

}  // namespace content::earcare
