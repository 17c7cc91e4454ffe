#include "playtest/plays/teeth_and_lips.h"

namespace playtest {

Ending PlayTeeth(Player&) { throw Stall("the teeth have no play yet"); }

}  // namespace playtest
