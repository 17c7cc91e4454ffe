/*
 * Gives the scene shared by lips and teeth one play, which reads the selector only when run.
 */
#include "playtest/plays/teeth_and_lips.h"

#include "frame/levels/level_data.h"

namespace playtest {
namespace {

const PlayFor kTeethAndLips(SceneNames::kTeethAndLips, [](Player& player) {
    switch (TeethAndLipsSelector::teethAndLips) {
        case TeethAndLips::BottomLips:
            return PlayLips(player, false);
        case TeethAndLips::UpperLips:
            return PlayLips(player, true);
        case TeethAndLips::Teeth:
            return PlayTeeth(player);
    }
    // Every case returns, so only a value outside the three gets here.
    throw Stall("no part is selected");
});

}  // namespace
}  // namespace playtest
