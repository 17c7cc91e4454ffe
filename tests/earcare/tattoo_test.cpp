#include "earcare/decoration/tattoo_item_controller.h"
#include "earcare/salon.h"
#include "playtest/plays/eardeco.h"

namespace {

using namespace playtest;
using namespace content::earcare;
using namespace TrelvicNew;

/// Whether the tattoo's texel under a point of the world has taken paint.
bool PaintedAt(const SpriteRenderer& tattoo, Vec2 world) {
    const Sprite& sprite = tattoo.sprite;
    const Texture& texture = *sprite.GetTexture();
    const Vec2 local = tattoo.gameObject().InverseTransformPoint(world).xy();
    const Vec2 texelsPerUnit(texture.Width() / sprite.Size().x, texture.Height() / sprite.Size().y);
    const Vec2 texel = (local - sprite.Bounds().min) * texelsPerUnit;
    return texture.GetPixel(static_cast<int>(std::ceil(texel.x)), static_cast<int>(std::ceil(texel.y))).a > 0;
}

class Tattoos : public Salon {
protected:
    Tattoos() { Flag("tattooModuleCheck"); }

    /// Shape, size and turn, as far as the paint panel.
    void Stencil(const std::string& area, const std::vector<const char*>& sizeButtons) {
        PickTattooOption(player, area, 1);
        player.Tap("Shape Next");
        for (const char* button : sizeButtons) player.Tap(button);
        player.Tap("Size Done");
        player.Press(player.WaitFor("clockwise"));
        player.Wait(0.4f);
        player.Release();
        player.Tap("Turn Done");
    }

    /// Sprays once straight across the middle of the tattoo, and gives the stroke's ends.
    std::pair<Vec2, Vec2> SprayAcross(const std::string& paintTab, int paint) {
        PickTattooOption(player, paintTab, paint);
        player.Tap("Colour Next");
        const SpriteRenderer& tattoo = *TattooItemController::Instance->WorkedArea().tattoo;
        const Vec2 middle = tattoo.gameObject().Position().xy();
        const float half = tattoo.sprite.Size().x * tattoo.gameObject().WorldScale().x * 0.3f;
        player.Wait(1.7f);
        TakeSprayCan(player);
        player.MoveTo(OnScreen(middle - Vec2(half, 0)), 600);
        player.MoveTo(OnScreen(middle + Vec2(half, 0)), 300);
        player.Release();
        return {middle - Vec2(half, 0), middle + Vec2(half, 0)};
    }

    void ExpectPaintUnderTheStroke(std::pair<Vec2, Vec2> stroke) {
        const SpriteRenderer& tattoo = *TattooItemController::Instance->WorkedArea().tattoo;
        const auto [from, to] = stroke;
        for (const float along : {0.25f, 0.5f, 0.75f}) EXPECT_TRUE(PaintedAt(tattoo, Lerp(from, to, along)));
        EXPECT_FALSE(PaintedAt(tattoo, (from + to) / 2 + Vec2(0, Distance(from, to) * 0.8f)));
    }
};

TEST_F(Tattoos, EachPaintLandsUnderTheFingerOnAResizedTurnedTattooOfEarAndNeck) {
    const std::pair<const char*, int> kinds[] = {{"colours", 3}, {"glitters", 1}, {"patterns", 2}};
    for (const auto& [kind, paint] : kinds) {
        SCOPED_TRACE(kind);
        Visit({"", EarTypes::MermaidEar, {Tattoo(TattooAreas::Both)}});
        player.Wait(1);

        // Three steps down end a hair below the smallest size, and the way up must still be open.
        Stencil("ear", {"Smaller", "Smaller", "Smaller", "Larger"});
        const GameObject& ear = *TattooItemController::Instance->earTattooParent;
        EXPECT_NEAR(ear.LocalScale().x, 0.8f, 0.001f);
        EXPECT_NE(ear.LocalEuler().z, 0);
        ExpectPaintUnderTheStroke(SprayAcross(kind, paint));
        player.Tap(player.WaitFor("Tattoo Done"));
        // A second tap where the button was finishes nothing more.
        player.TapAt(player.Finger());

        player.Wait(1);
        Stencil("neck", {"Smaller", "Smaller"});
        EXPECT_NEAR(TattooItemController::Instance->neckTattooParent->LocalScale().x, 1.2f, 0.001f);
        ExpectPaintUnderTheStroke(SprayAcross(kind, paint));
        player.Tap(player.WaitFor("Tattoo Done"));
        player.TapAt(player.Finger());
        player.WaitFor("Camera Button");
        EXPECT_EQ(TimesSent("Activity_0_Completed"), 1);
        player.events.clear();
    }
}

TEST_F(Tattoos, WithoutTheSizeFlagTheShapeLeadsStraightToThePaints) {
    Flag("tattooModuleCheck", false);
    Visit({"", EarTypes::BoyEar, {Tattoo(TattooAreas::Both)}});
    player.Wait(1);
    PickTattooOption(player, "ear", 0);
    player.Tap("Shape Next");
    player.WaitFor("colours tab");
    EXPECT_FALSE(FindObject("Size Panel"));
    SprayAcross("colours", 0);
    player.Tap(player.WaitFor("Tattoo Done"));
    PlayTattoo(player);
    player.WaitFor("Camera Button");
}

TEST_F(Tattoos, TheSkipFlagHandsTheModuleBackAtOnce) {
    Flag("tattooModuleSkipCheck");
    Visit({"", EarTypes::ClownEar, {Tattoo(TattooAreas::Both)}});
    player.WaitFor("Camera Button", 1);
    EXPECT_EQ(TimesSent("Activity_0_Completed"), 1);
}

TEST_F(Tattoos, UnderTheRemoteListAnEarOnlyModuleKeepsTheNeckShutAndEndsWithTheEar) {
    Flag("levelChangesCheck");
    Visit({"", EarTypes::GirlEar, {Tattoo(TattooAreas::Ear)}});
    player.Wait(1);
    EXPECT_FALSE(Player::CanPress(FindObject("neck tab")));
    PlayTattoo(player);
    player.WaitFor("Camera Button");
    EXPECT_TRUE(TattooController::Instance == nullptr || TattooController::Instance->isNeckActivityDone);
}

}  // namespace
