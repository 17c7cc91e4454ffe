#include "playtest/plays.h"

namespace playtest {
namespace {

std::map<std::string, Play>& Plays() {
    static std::map<std::string, Play> plays;
    return plays;
}

}  // namespace

PlayFor::PlayFor(std::string scene, Play play) { Plays()[std::move(scene)] = std::move(play); }

bool HasPlay(const std::string& scene) { return Plays().contains(scene); }

Ending PlayScene(Player& player) {
    player.WaitUntil("a scene that has a play", [] { return HasPlay(Scenes::Current()); });
    const int load = Scenes::LoadCount();
    // The acts of a level are watched against its hints; the menus' are not.
    struct Watching {
        Player& player;
        ~Watching() { player.inLevel = false; }
    } watching{player};
    player.inLevel = true;
    // Nothing that was pending when a level was left by Home is judged in the next.
    player.hints.Abandoned();
    player.hints.Taken();
    const Ending ending = Plays().at(Scenes::Current())(player);
    player.Release();
    player.inLevel = false;
    player.WaitUntil("the next scene", [load] { return Scenes::LoadCount() != load; });
    return ending;
}

void PlayToClaim(Player& player) {
    for (Ending ending = Ending::HandedOver; ending != Ending::Claimed;) ending = PlayScene(player);
}

}  // namespace playtest
