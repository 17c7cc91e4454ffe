#pragma once

#include "playtest/player.h"

namespace playtest {

enum class Ending {
    /// The claim has been pressed.
    Claimed,
    /// The level goes on in another scene.
    HandedOver,
};

/// Plays a scene that has just loaded. It need not wait for the next scene.
using Play = std::function<Ending(Player&)>;

/// One at namespace scope gives a scene its play.
struct PlayFor {
    PlayFor(std::string scene, Play play);
};

/// Plays from a level scene that has just loaded to the claim, and waits for the scene after it.
void PlayToClaim(Player& player);
/// Plays the scene that has just loaded until it claims or hands over, and waits for the scene after it.
Ending PlayScene(Player& player);
/// Whether a play has been written for the scene of that name.
bool HasPlay(const std::string& scene);

/// The name of the scene to which no menu leads.
inline constexpr const char* kOlderEarScene = "OlderEar";

}  // namespace playtest
