#include "playtest/plays/teeth_and_lips.h"

namespace playtest {

Ending PlayLips(Player&, bool) { throw Stall("the lips have no play yet"); }

}  // namespace playtest
