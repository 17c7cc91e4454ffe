#include "earcare/salon.h"
#include "earcare/tools/grab.h"

namespace {

using namespace playtest;
using namespace content::earcare;
using TrelvicNew::EarTypes;

TEST_F(Salon, AHeldTweezerTakesTheNextThingOnlyOnceItHasBeenLetGoAndTakenAgain) {
    Visit({"", EarTypes::GirlEar, {Tweezer(2)}});
    auto& tweezer = *FindComponent<TrelvicNew::TweezerController>();
    const Place tip = PlaceOf(tweezer.gameObject().Find("Tip"));
    const auto& things = TrelvicNew::TweezerData::Instance->earRingData;
    const auto taken = [&tweezer] { return tweezer.counterForTweezerActivity; };
    player.WaitUntil("the tweezer to be ready", [&tweezer] { return tweezer.isDragEnable; });

    player.Use(tweezer.gameObject(), tip, ColliderOf(things[0].earRingLayer), [&] { return taken() == 1; });
    ASSERT_TRUE(player.IsDown());
    ASSERT_TRUE(tweezer.isDragEnable);
    // Still in hand from the first: it follows the finger over the second, and leaves it alone.
    player.Steer(
        tip, ColliderOf(things[1].earRingLayer), [] { return false; }, 0, 2);
    EXPECT_LT(Distance(OnScreen(tip()), OnScreen(ColliderOf(things[1].earRingLayer)())), 40);
    EXPECT_EQ(taken(), 1);
    EXPECT_TRUE(tweezer.isDragEnable);
    EXPECT_TRUE(things[1].earRingLayer->Get<Collider>());

    player.Release();
    player.Use(tweezer.gameObject(), tip, ColliderOf(things[1].earRingLayer), [&] { return taken() == 2; });
    player.Release();
    player.WaitFor("Camera Button");
}

}  // namespace
