#include "earcare/decoration/ear_ring_controller.h"
#include "earcare/decoration/ear_ring_data_controller.h"
#include "earcare/salon.h"
#include "support/stored_file.h"

namespace {

using namespace playtest;
using namespace content::earcare;
using namespace TrelvicNew;

class Earrings : public Salon {
protected:
    void Open(EarTypes client) {
        Visit({"", client, {content::earcare::Earrings()}});
        player.Wait(2);
    }
    static Handle<GameObject> Design(int index) {
        return EarRingController::Instance->bottomSelectionParent->Child(index);
    }
    static Handle<GameObject> LockOf(int design) {
        return Design(design)->Get<BottomEarRingSelection>()->earRingRewardItemCheck->gameObject();
    }
};

TEST_F(Earrings, FourPortionsPayEightyOnceHoweverManyArePlaced) {
    Open(EarTypes::MermaidEar);
    const EarRingController& module = *EarRingController::Instance;
    const int paidAfter[] = {30, 50, 70, 80};
    // The first three designs are free, and then they cost coins and an ad by turns.
    for (int design = 0; design < 6; ++design) EXPECT_EQ(LockOf(design)->IsActive(), design == 3 || design == 5);
    for (int portion = 0; portion < kEarRingPortions; ++portion) {
        SCOPED_TRACE(portion);
        const Handle<GameObject> onwards =
            (portion + 1 < kEarRingPortions ? module.nextButtonForSelection : module.nextButton)->gameObject();
        // A portion is done when each of its spots has been given a design once.
        const auto spots = std::ssize(EarRingDataController::Instance->earRingParent.at(portion).earRings);
        int placed = 0;
        for (; !onwards->IsActive(); ++placed) {
            ASSERT_LT(placed, 10);
            EXPECT_EQ(CoinManager::CurrentCoins, portion == 0 ? 0 : paidAfter[portion - 1]);
            player.Tap(Design(placed % 3));
        }
        EXPECT_EQ(placed, spots);
        // Round the spots again: the portion has been paid for.
        player.Tap(Design(1));
        player.Tap(Design(2));
        EXPECT_EQ(CoinManager::CurrentCoins, paidAfter[portion]);
        if (portion + 1 == kEarRingPortions) {
            player.Tap("Portion 0");
            player.Tap(Design(4));
        }
        player.Tap(onwards);
    }
    // The module hands back 1.1 s after its Next.
    const double next = Time::Now();
    player.WaitUntil("the hand-back", [this] { return TimesSent("Activity_0_Completed") > 0; });
    EXPECT_NEAR(Time::Now() - next, 1.1, 0.05);
    player.WaitFor("Camera Button");
    EXPECT_EQ(CoinManager::CurrentCoins, 80);
}

TEST_F(Earrings, ADesignBoughtInOneLevelIsOpenInTheNext) {
    CoinManager::AddCoins(160);
    Open(EarTypes::GirlEar);
    ASSERT_TRUE(LockOf(3)->IsActive());
    player.Tap(LockOf(3));
    EXPECT_EQ(CoinManager::GetCoins(), 0);
    EXPECT_FALSE(LockOf(3)->IsActive());
    player.Tap(Design(3));
    player.Frame();
    // Kept under the portion and the design, as the rules name it.
    EXPECT_EQ(StoredInFile(player.DataFolder() / "store.sqlite").at("Portion0Item3"), "1");

    Open(EarTypes::VampireEar);
    EXPECT_FALSE(LockOf(3)->IsActive());
    EXPECT_TRUE(LockOf(5)->IsActive());

    // A design that an earlier build kept open under its name.
    Store::SetInt("Portion0Item5", 1);
    Open(EarTypes::ElifEar);
    EXPECT_FALSE(LockOf(5)->IsActive());
}

TEST_F(Earrings, OneCoinShortOpensTheCoinShopAndPlacesNothing) {
    CoinManager::AddCoins(159);
    Open(EarTypes::BoyEar);
    player.Tap(LockOf(3));
    player.WaitFor("Coin Shop Popup");
    EXPECT_EQ(CoinManager::GetCoins(), 159);
    EXPECT_TRUE(LockOf(3)->IsActive());
    EXPECT_EQ(Store::GetInt("Portion0Item3"), 0);
    EXPECT_EQ(CoinManager::CurrentCoins, 0);
}

}  // namespace
