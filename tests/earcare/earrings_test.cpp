#include "earcare/decoration/ear_ring_controller.h"
#include "earcare/decoration/ear_ring_data_controller.h"
#include "earcare/decoration/tattoo_item_controller.h"
#include "earcare/decoration/tattoo_selection.h"
#include "earcare/salon.h"
#include "support/drawn.h"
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

constexpr EarTypes kEveryClient[] = {EarTypes::BoyEar,     EarTypes::ClownEar,  EarTypes::CoalMiningEar,
                                     EarTypes::ElifEar,    EarTypes::GirlEar,   EarTypes::JokerEar,
                                     EarTypes::MermaidEar, EarTypes::VampireEar};

/// A world point as a pixel of the clients' sheets, for the messages.
std::string SheetPoint(Vec2 world) { return fmt::format("({:.0f}, {:.0f})", world.x / kPx + 360, 640 - world.y / kPx); }

/// A world box as the pixels of the clients' sheets that it covers.
std::string SheetBox(const Rect& world) {
    return fmt::format("from {} to {}", SheetPoint({world.min.x, world.max.y}), SheetPoint({world.max.x, world.min.y}));
}

/// Where an earring at `spot` of `portion` stands in the world.
Vec2 WornAt(int portion, int spot) {
    const EarRingDataController& data = *EarRingDataController::Instance;
    const EarRingSpot& worn = data.earRingPortionData.earItemsList.at(portion).earRings.at(spot);
    return data.earRingParent.at(portion).earRings.at(spot)->TransformPoint(worn.localPosition).xy();
}

/// Whether the client's sheet draws her rim at a world point: it is white there, and black on the hollow or a fin.
bool OnRim(const Client& client, Vec2 world) {
    const Sprite rim = client.Art("rim");
    const Vec2 from = world - rim.Home();
    const Vec2 share = Vec2(from.x / rim.Size().x, from.y / rim.Size().y) + rim.Pivot();
    const Texture& texels = *rim.GetTexture();
    const Color seen =
        texels.GetPixel(static_cast<int>(share.x * texels.Width()), static_cast<int>(share.y * texels.Height()));
    return share.x > 0 && share.x < 1 && share.y > 0 && share.y < 1 && seen.a > 0.9f && seen.r > 0.9f;
}

// A top or side earring goes through the rim: its middle, and a jewel's width about it, are on the rim as the ear's
// sheet draws it, not on the hollow, off the ear or on what lies over the rim.
TEST_F(Earrings, EveryTopAndSideEarringSitsOnTheRim) {
    constexpr int kTop = 1, kSide = 2;
    constexpr float kReach = 12 * kPx;
    for (const EarTypes type : kEveryClient) {
        const Client client = ClientOf(type);
        SCOPED_TRACE(client.name);
        Open(type);
        for (const int portion : {kTop, kSide}) {
            for (int spot = 0; spot < 3; ++spot) {
                const Vec2 at = WornAt(portion, spot);
                for (const Vec2 off : {Vec2(), Vec2(kReach, 0), Vec2(-kReach, 0), Vec2(0, kReach), Vec2(0, -kReach)}) {
                    EXPECT_TRUE(OnRim(client, at + off))
                        << "portion " << portion << ", spot " << spot << ", at " << SheetPoint(at + off);
                }
            }
        }
    }
}

/// The box in the world that a sprite draws into, at an object of this place and scale.
Rect DrawnBox(const Sprite& sprite, Vec2 at, float scale) {
    const Rect box = OpaqueBox(sprite);
    return {at + box.min * scale, at + box.max * scale};
}

// However long the earring that hangs from the lobe, it hangs clear of the tattoos of the neck and of the ear.
TEST_F(Earrings, NoHangingEarringCoversATattoo) {
    constexpr int kLobe = 0;
    for (const EarTypes type : kEveryClient) {
        const Client client = ClientOf(type);
        SCOPED_TRACE(client.name);
        Visit({"", type, {content::earcare::Tattoo(), content::earcare::Earrings()}});
        player.Wait(2);
        const TattooData shapes = FindComponent<TattooSelection>()->tattooData;
        Visit({"", type, {content::earcare::Earrings(), content::earcare::Tattoo()}});
        player.Wait(2);
        const EarRingData& designs = EarRingController::Instance->earRingItemsData.earRingData.at(kLobe);
        const TattooItemController& skin = *TattooItemController::Instance;
        const std::pair<const TattooAssets*, const GameObject*> areas[] = {
            {&shapes.neckTattooAssets, skin.neckTattooParent.get()},
            {&shapes.earTattooAssets, skin.earTattooParent.get()}};
        const auto& spots = EarRingDataController::Instance->earRingPortionData.earItemsList.at(kLobe).earRings;
        for (int spot = 0; spot < std::ssize(spots); ++spot) {
            for (const Sprite& design : designs.bottomImage) {
                const Rect earring = DrawnBox(design, WornAt(kLobe, spot), spots[spot].localScale);
                for (const auto& [area, parent] : areas) {
                    for (const Sprite& shape : area->tattooLayer) {
                        const Rect tattoo = DrawnBox(shape, parent->Position().xy(), parent->LocalScale().x);
                        EXPECT_FALSE(earring.Overlaps(tattoo))
                            << design.Name() << " at lobe spot " << spot << ", " << SheetBox(earring) << ", over "
                            << shape.Name() << ", " << SheetBox(tattoo);
                    }
                }
            }
        }
    }
}

}  // namespace
