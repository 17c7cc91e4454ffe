/*
 * Plays the tattoo module through taps, drags and waits, and checks what gets painted, when panels
 * and buttons come, and what is stored. A test sets its remote flags first, because they count for
 * scenes loaded afterwards, then opens a visit with a single tattoo step. From there the order is
 * shape, size, turn, paint and spray, for the ear and then the neck; size and turn belong to the
 * flow under tattooModuleCheck, which the fixture sets and several tests clear. The stencil
 * cutting is also tested alone, on small textures without a scene.
 */
#include "content/kit/hints.h"
#include "earcare/decoration/color_selection.h"
#include "earcare/decoration/size_and_rotation.h"
#include "earcare/decoration/tattoo_controller.h"
#include "earcare/decoration/tattoo_item_controller.h"
#include "earcare/decoration/tattoo_selection.h"
#include "earcare/salon.h"
#include "earcare/tools/tool.h"
#include "playtest/plays/eardeco.h"
#include "support/drawn.h"

namespace {

using namespace playtest;
using namespace content::earcare;
using namespace TrelvicNew;

/// Whether the tattoo's texel under a point of the world has taken paint.
bool PaintedAt(const SpriteRenderer& tattoo, Vec2 world) {
    const Sprite& sprite = tattoo.sprite;
    const Texture& texture = *sprite.GetTexture();
    // Going into the tattoo's local space undoes its size and turn, so the same sum serves a
    // stencil that has been resized or rotated.
    const Vec2 local = tattoo.gameObject().InverseTransformPoint(world).xy();
    const Vec2 texelsPerUnit(texture.Width() / sprite.Size().x, texture.Height() / sprite.Size().y);
    // Measured from the sprite's minimum corner: with 200 texels over 2 units, a point half a unit
    // in from it lies at texel 50.
    const Vec2 texel = (local - sprite.Bounds().min) * texelsPerUnit;
    // Fractions round up, so 49.2 reads texel 50. Points should lie well inside the sprite, since
    // the index is not clamped here.
    return texture.GetPixel(static_cast<int>(std::ceil(texel.x)), static_cast<int>(std::ceil(texel.y))).a > 0;
}

// Carries the steps shared by the tests. The flag is set on construction, before any visit loads;
// a test that wants the flow without size and turn must clear it before calling Visit.
class Tattoos : public Salon {
protected:
    Tattoos() { Flag("tattooModuleCheck"); }

    /// Shape, size and turn, as far as the paint panel.
    void Stencil(const std::string& area, const std::vector<const char*>& sizeButtons) {
        PickTattooOption(player, area, 1);
        player.Tap("Shape Next");
        // Read straight after the tap, so that the wait for the next panel measures the module's
        // own delay.
        const double next = Time::Now();
        player.WaitFor("Size Done");
        EXPECT_NEAR(Time::Now() - next, 1, 0.05) << "the size panel comes a second after the shape's Next";
        for (const char* button : sizeButtons) player.Tap(button);
        player.Tap("Size Done");
        // Each button turns the stencil two degrees a frame for as long as it is held, clockwise or back.
        for (const auto& [button, degrees] : {std::pair{"clockwise", -2}, {"anticlockwise", 2}, {"clockwise", -2}}) {
            // The buttons turn the worked area's parent, and not the tattoo itself, so the angle
            // is read there.
            const Handle<GameObject> turned = TattooItemController::Instance->WorkedArea().parent;
            player.Press(player.WaitFor(button));
            const float from = turned->LocalEuler().z;
            const double pressed = Time::Now();
            player.Wait(0.4f);
            player.Release();
            // Frames are counted from the time that really passed, as pressing and releasing may
            // add to the 0.4 seconds. At 60 frames a second, 24 frames would make 48 degrees.
            const double frames = (Time::Now() - pressed) * player.options.fps;
            // The remainder brings the difference into the range from -180 to 180: a turn from 10
            // to 322 degrees reads as -48, not 312. The tolerance allows for about one frame more
            // or less.
            EXPECT_NEAR(std::remainder(turned->LocalEuler().z - from, 360.0f), degrees * frames, 2.5) << button;
        }
        // Two presses clockwise against one back leave the stencil turned by about one press, so
        // the painting that follows is tried on a tilted tattoo.
        player.Tap("Turn Done");
    }

    /// Sprays once straight across the middle of the tattoo, and gives the stroke's ends.
    std::pair<Vec2, Vec2> SprayAcross(const std::string& paintTab, int paint) {
        // The module must already be at the paint panel, which is where Stencil leaves it.
        PickTattooOption(player, paintTab, paint);
        player.Tap("Colour Next");
        const SpriteRenderer& tattoo = *TattooItemController::Instance->WorkedArea().tattoo;
        const Vec2 middle = tattoo.gameObject().Position().xy();
        // The stroke reaches 0.3 of the width to each side of the middle, 0.6 in all. The world
        // scale is included because the size buttons have changed it.
        const float half = tattoo.sprite.Size().x * tattoo.gameObject().WorldScale().x * 0.3f;
        player.Wait(1.7f);
        // The finger stays down from here until Release. The stroke has to begin on the can, so
        // lifting between the two moves would end the spraying.
        TakeSprayCan(player);
        player.MoveTo(OnScreen(middle - Vec2(half, 0)), 600);
        player.MoveTo(OnScreen(middle + Vec2(half, 0)), 300);
        player.Release();
        return {middle - Vec2(half, 0), middle + Vec2(half, 0)};
    }

    // Takes the ends as SprayAcross returns them, in world coordinates, and must run before the
    // area is finished, while WorkedArea still gives the sprayed one.
    void ExpectPaintUnderTheStroke(std::pair<Vec2, Vec2> stroke) {
        const SpriteRenderer& tattoo = *TattooItemController::Instance->WorkedArea().tattoo;
        const auto [from, to] = stroke;
        for (const float along : {0.25f, 0.5f, 0.75f}) EXPECT_TRUE(PaintedAt(tattoo, Lerp(from, to, along)));
        // The stroke is 0.6 of the width long, so this point lies 0.48 of the width from the
        // middle: still within a square tattoo at any turn, but well off the stroke. It fails if
        // the paint floods the whole shape.
        EXPECT_FALSE(PaintedAt(tattoo, (from + to) / 2 + Vec2(0, Distance(from, to) * 0.8f)));
    }
};

TEST_F(Tattoos, EachPaintLandsUnderTheFingerOnAResizedTurnedTattooOfEarAndNeck) {
    const std::pair<const char*, int> kinds[] = {{"colours", 3}, {"glitters", 1}, {"patterns", 2}};
    for (const auto& [kind, paint] : kinds) {
        SCOPED_TRACE(kind);
        // Every kind of paint gets a freshly loaded scene, so no paint or size is left from the
        // round before.
        Visit({"", EarTypes::MermaidEar, {Tattoo(TattooAreas::Both)}});
        player.Wait(1);

        // Three steps down end a hair below the smallest size, and the way up must still be open.
        Stencil("ear", {"Smaller", "Smaller", "Smaller", "Larger"});
        const GameObject& ear = *TattooItemController::Instance->earTattooParent;
        // The presses lead through 0.9, 0.8 and 0.7, then back up to 0.8.
        EXPECT_NEAR(ear.LocalScale().x, 0.8f, 0.001f);
        EXPECT_NE(ear.LocalEuler().z, 0);
        ExpectPaintUnderTheStroke(SprayAcross(kind, paint));
        player.Tap(player.WaitFor("Tattoo Done"));
        // A second tap where the button was finishes nothing more.
        player.TapAt(player.Finger());

        player.Wait(1);
        Stencil("neck", {"Smaller", "Smaller"});
        // The neck has a scale of its own: two presses down leave it at 1.2, where the ear would
        // stand at 0.8.
        EXPECT_NEAR(TattooItemController::Instance->neckTattooParent->LocalScale().x, 1.2f, 0.001f);
        ExpectPaintUnderTheStroke(SprayAcross(kind, paint));
        player.Tap(player.WaitFor("Tattoo Done"));
        player.TapAt(player.Finger());
        player.WaitFor("Camera Button");
        // Both areas together make one activity. An extra count here would mean that the ear
        // alone, or one of the second taps, had also completed it.
        EXPECT_EQ(TimesSent("Activity_0_Completed"), 1);
        // Without this the next kind of paint would count this round's event as well.
        player.events.clear();
    }
}

TEST_F(Tattoos, TheEarStencilGoesDownInTenthsToSevenTenthsAndNoFurther) {
    Visit({"", EarTypes::BoyEar, {Tattoo(TattooAreas::Both)}});
    player.Wait(1);
    PickTattooOption(player, "ear", 2);
    player.Tap("Shape Next");
    // Both handles are kept, as the table below presses them in turn and reads the state of each
    // after every press.
    const Handle<GameObject> larger = player.WaitFor("Larger"), smaller = player.WaitFor("Smaller");
    const GameObject& ear = *TattooItemController::Instance->earTattooParent;
    player.Wait(0.5f);
    EXPECT_FALSE(Player::CanPress(larger)) << "it starts at its largest";
    // One press, with the scale and the state of both buttons expected after it.
    struct Press {
        Handle<GameObject> button;
        float scale;
        bool largerOpen, smallerOpen;
    };
    // Smaller shuts one press late: the third press reaches 0.7 and leaves it open, and the fourth
    // keeps the scale and shuts it. A single press up opens it again.
    const Press presses[] = {{smaller, 0.9f, true, true},
                             {smaller, 0.8f, true, true},
                             {smaller, 0.7f, true, true},
                             {smaller, 0.7f, true, false},
                             {larger, 0.8f, true, true}};
    for (const Press& press : presses) {
        player.Tap(press.button);
        EXPECT_NEAR(ear.LocalScale().x, press.scale, 0.002f);
        EXPECT_EQ(Player::CanPress(larger), press.largerOpen);
        EXPECT_EQ(Player::CanPress(smaller), press.smallerOpen);
    }
}

TEST_F(Tattoos, TheDoneButtonComesTwoSecondsAfterTheFirstSprayHoweverShortItWas) {
    // With size and turn left out, the shape's Next leads to the paints.
    Flag("tattooModuleCheck", false);
    Visit({"", EarTypes::GirlEar, {Tattoo(TattooAreas::Both)}});
    player.Wait(1);
    PickTattooOption(player, "ear", 0);
    player.Tap("Shape Next");
    PickTattooOption(player, "colours", 1);
    player.Tap("Colour Next");
    // Taken by reference to the controller, since the test has to read the button's state while it
    // is still hidden.
    const Handle<GameObject> done = TattooController::Instance->nextButton->gameObject();
    // A copy, because WorkedArea moves on to the neck once the ear is done, and the ear's stencil
    // and tattoo are checked after that.
    const TattooItemController::Area ear = TattooItemController::Instance->WorkedArea();
    player.Wait(1.7f);

    // A stroke that does not begin on the can sprays nothing, and starts no clock.
    const Vec2 middle = ear.tattoo->gameObject().Position().xy();
    const Vec2 half(ear.tattoo->sprite.Size().x * ear.tattoo->gameObject().WorldScale().x * 0.3f, 0);
    player.PressAt(OnScreen(middle - half));
    player.MoveTo(OnScreen(middle + half), 300);
    player.Release();
    EXPECT_FALSE(PaintedAt(*ear.tattoo, middle));
    // Longer than the two seconds the button takes, so a clock wrongly started by the empty stroke
    // would show here.
    player.Wait(3);
    EXPECT_FALSE(done->IsActive());

    TakeSprayCan(player);
    // The two seconds run from the moment the can is taken, not from the end of the stroke.
    const double sprayed = Time::Now();
    // A short movement and an early release: the button must still come although the spraying has
    // long stopped.
    player.MoveTo(player.Finger() + Vec2(-60, -120), 600);
    player.Release();
    player.WaitUntil("the done button", [&] { return done->IsActive(); });
    EXPECT_NEAR(Time::Now() - sprayed, 2, 0.05);
    player.Tap(done);
    // The stencil lifts, and the tattoo stays.
    EXPECT_FALSE(ear.stencil->gameObject().IsActive());
    EXPECT_TRUE(ear.tattoo->gameObject().IsActive());
    // The ear is finished by hand above; this plays what remains, so the visit can reach its end.
    PlayTattoo(player);
    player.WaitFor("Camera Button");
}

TEST_F(Tattoos, UnderTheRemoteListTheFirstUseHintsShowUntilAnEarShapeAndAPlainColourHaveBeenChosen) {
    Flag("tattooModuleCheck", false);
    struct Case {
        bool remote;
        int seen;
    };
    // The three cases are a first use under the remote list, a later use under it, and a first use
    // without it. Only the first may show hints.
    for (const Case& c : {Case{true, 0}, {true, 1}, {false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.remote << c.seen);
        const bool hints = c.remote && c.seen == 0;
        Flag("levelChangesCheck", c.remote);
        // The stored flags are set before the visit, so each case starts from its own state and
        // not from what the last one saved.
        Store::SetInt("TattooIndication", c.seen);
        Store::SetInt("ColoringIndication", c.seen);
        Visit({"", EarTypes::GirlEar, {Tattoo(TattooAreas::Both)}});
        // As the buttons take presses; past the first use, a glove comes only a while later.
        player.Wait(0.7f);
        const TattooController& module = *TattooController::Instance;
        const ChoicePanel& shapes = *module.tattooSelection->Get<TattooSelection>();
        EXPECT_EQ(shapes.selectionIndication->IsActive(), hints);
        PickTattooOption(player, "ear", 0);
        EXPECT_FALSE(shapes.selectionIndication->IsActive());
        EXPECT_EQ(shapes.nextButtonIndication->IsActive(), hints);
        // Picking the ear shape stores 1 under the remote list. Without the list the value stays
        // as it was, which is 0 in the third case.
        EXPECT_EQ(Store::GetInt("TattooIndication"), c.remote ? 1 : c.seen);
        player.Tap("Shape Next");

        player.WaitFor("colours tab");
        player.Wait(0.6f);
        const ChoicePanel& paints = *module.colorPanel->Get<ColorSelection>();
        EXPECT_EQ(paints.selectionIndication->IsActive(), hints);
        // A glitter takes up neither the hint nor the stored flag; a plain colour takes both.
        PickTattooOption(player, "glitters", 0);
        EXPECT_EQ(Store::GetInt("ColoringIndication"), c.seen);
        EXPECT_FALSE(paints.nextButtonIndication->IsActive());
        PickTattooOption(player, "colours", 1);
        EXPECT_EQ(paints.nextButtonIndication->IsActive(), hints);
        EXPECT_EQ(Store::GetInt("ColoringIndication"), c.remote ? 1 : c.seen);
    }
}

// Past the first use, when the rules show no glove of their own, each step of the tattoo shows one a while after it
// comes, at what must be pressed, held or dragged; copying the glove and nothing more does the step, and the glove
// goes.
TEST_F(Tattoos, PastTheFirstUseEachStepShowsAGloveThatCopiedDoesTheStepOnEachArea) {
    Flag("levelChangesCheck");
    // Both hints count as seen, which keeps the first-use gloves out of the way of the delayed
    // ones tested here.
    Store::SetInt("TattooIndication", 1);
    Store::SetInt("ColoringIndication", 1);
    Visit({"", EarTypes::GirlEar, {Tattoo(TattooAreas::Both)}});
    const TattooController& module = *TattooController::Instance;
    auto& shapes = *module.tattooSelection->Get<TattooSelection>();
    auto& paints = *module.colorPanel->Get<ColorSelection>();
    auto& size = *module.sizePanel->Get<SizeSelection>();
    auto& turn = *module.rotationPanel->Get<RotationSelection>();
    // Plain colours and the other paints have separate painters, so the right one is looked up at
    // each call, after the paint has been picked.
    const auto painter = [] {
        const TattooItemController& items = *TattooItemController::Instance;
        return TattooController::Instance->paintingType == PaintingType::Color
                   ? static_cast<ColorPainting*>(items.colorPainting.get())
                   : items.glitterAndTexturePainting.get();
    };
    // Accepts any card of the list, as the glove may point at whichever it likes. The list is held
    // by reference and must outlive the check; the panels own it.
    const auto oneOf = [](const ChoicePanel::Options& options) {
        return [&options](Vec2 tip) {
            const GameObject* pressed = Pointer::TargetAt(tip).get();
            return std::ranges::any_of(options,
                                       [pressed](const auto& option) { return &option->gameObject() == pressed; });
        };
    };
    // The object is asked for when the tip is checked, not when the table is built, because a
    // glove's parent or a button may only be settled once its step comes.
    const auto is = [](std::function<Handle<GameObject>()> object) {
        return [object](Vec2 tip) { return Pointer::TargetAt(tip) == object(); };
    };
    const auto area = [] { return TattooItemController::Instance->WorkedArea(); };

    // One step: its glove, whether the glove's tip meets the right target, and the sign that the
    // step took effect. These are functions so that each is evaluated during its own step.
    struct Row {
        const char* step;
        std::function<Handle<GameObject>()> glove;
        std::function<bool(Vec2 tip)> pointsAt;
        std::function<bool()> done;
    };
    for (const TattooType worked : {TattooType::Ear, TattooType::Neck}) {
        const bool ear = worked == TattooType::Ear;
        const ChoicePanel::Options& shapeCards =
            ear ? shapes.earBottomTattooSelections : shapes.neckBottomTattooSelections;
        // Refilled just before each gesture and captured by reference, so the size and turn rows
        // measure only what that gesture changed.
        float scale = 0, angle = 0;
        const Row rows[] = {
            {"shape", [&] { return shapes.selectionIndication; }, oneOf(shapeCards),
             [&] { return shapes.nextButton->gameObject().IsActive() && module.tattooType == worked; }},
            {"shape's Next", [&] { return shapes.nextButtonIndication; },
             is([&]() -> Handle<GameObject> { return shapes.nextButton->gameObject(); }),
             [&] { return module.sizePanel->IsActive(); }},
            {"size", [&] { return size.gloves.control; },
             is([&]() -> Handle<GameObject> { return size.minusButton->gameObject(); }),
             [&] { return area().parent->LocalScale().x < scale - 0.05f; }},
            {"size's Done", [&] { return size.gloves.leave; }, is([&] { return size.gloves.leave->Parent(); }),
             [&] { return module.rotationPanel->IsActive(); }},
            {"turn", [&] { return turn.gloves.control; }, is([&] { return turn.gloves.control->Parent(); }),
             [&] { return std::abs(std::remainder(area().parent->LocalEuler().z - angle, 360.0f)) > 10; }},
            {"turn's Done", [&] { return turn.gloves.leave; }, is([&] { return turn.gloves.leave->Parent(); }),
             [&] { return module.colorPanel->IsActive(); }},
            {"paint", [&] { return paints.selectionIndication; }, oneOf(paints.simpleColorSelections),
             [&] { return paints.nextButton->gameObject().IsActive(); }},
            {"paint's Next", [&] { return paints.nextButtonIndication; },
             is([&]() -> Handle<GameObject> { return paints.nextButton->gameObject(); }),
             [&] { return painter()->IsLive() && !module.tattooLoading->IsActive(); }},
            {"spray", [&] { return painter()->indication; },
             [&](Vec2 tip) {
                 // The can is dragged in the world, so the tip is converted from screen to world
                 // and tested against its collider.
                 return painter()->burshDrag->Get<Collider>()->Contains(Camera::Main()->ScreenToWorld(tip));
             },
             [&] { return module.nextButton->gameObject().IsActive(); }},
            {"tattoo's Done", [&] { return module.nextButton->gameObject().Find("Hint"); },
             is([&]() -> Handle<GameObject> { return module.nextButton->gameObject(); }),
             [&] { return !area().stencil->gameObject().IsActive() && area().tattoo->gameObject().IsActive(); }},
        };
        // Empty at the start of each area, so the first step has no earlier glove to check.
        Handle<GameObject> before;
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << (ear ? "ear " : "neck ") << row.step);
            // The step's glove within its wait, with nothing pressed, while the glove of the last step stays away.
            const auto waitFor = [&](std::string_view what, const Condition& condition, float seconds) {
                // A timeout arrives as an exception. Turning it into a failure keeps the trace
                // that names the area and step.
                try {
                    player.WaitUntil(what, condition, seconds);
                } catch (const std::exception& error) {
                    FAIL() << error.what();
                }
            };
            waitFor(
                "the glove", [&] { return row.glove()->IsActive(); }, kHintAgainAfter + 0.7f);
            // FAIL leaves only the lambda, so the test has to stop itself here before it uses a
            // glove that never came.
            if (HasFatalFailure()) return;
            if (before) {
                EXPECT_FALSE(before->IsActive()) << "the last step's glove came back";
            }
            const auto& hint = *row.glove()->GetInChildren<content::kit::GloveHint>();
            // Screen points: the first is where to press, and the rest are where to drag.
            const std::vector<Vec2> route = hint.Route();
            ASSERT_FALSE(route.empty());
            // Looked up before the press, which may change what lies under the point.
            const Handle<GameObject> pointed = Pointer::TargetAt(route.front());
            EXPECT_TRUE(row.pointsAt(route.front())) << "it points at " << (pointed ? pointed->Describe() : "nothing");

            // Copied as it shows, and nothing more.
            scale = area().parent->LocalScale().x;
            angle = area().parent->LocalEuler().z;
            player.PressAt(route.front());
            if (hint.gesture == content::kit::GloveHint::Gesture::Hold) player.Wait(hint.holdSeconds);
            // A route of one point skips this loop and stays a tap or a hold.
            for (std::size_t i = 1; i < route.size(); ++i) player.MoveTo(route[i]);
            player.Release();
            waitFor("the step done", row.done, 3);
            if (HasFatalFailure()) return;
            EXPECT_FALSE(row.glove()->IsActive()) << "its glove stays after the step is done";
            before = row.glove();
        }
    }
    player.WaitFor("Camera Button");
}

// Five texels, one for each opacity, with 0.79 and 0.8 on either side of the limit.
TEST(TattooStencil, IsCutWhereTheShapeIsAtLeastFourFifthsOpaque) {
    const float shapeOpacity[] = {0, 0.3f, 0.79f, 0.8f, 1};
    const TexturePtr sheet = Texture::Create(5, 1, Color(1, 1, 1, 1));
    const TexturePtr shape = Texture::Create(5, 1, Color(0, 0, 0, 0));
    // The shape's colour differs from the white sheet, so any of it leaking into the stencil would
    // show in the red channel.
    for (int x = 0; x < 5; ++x) shape->SetPixel(x, 0, Color(0.2f, 0.4f, 0.6f, shapeOpacity[x]));
    shape->Apply();
    const Sprite stencil = TattooSelection::StencilShapeCutting(Sprite(sheet), Sprite(shape));
    const float cut[] = {1, 1, 1, 0, 0};
    for (int x = 0; x < 5; ++x) {
        EXPECT_NEAR(stencil.GetTexture()->GetPixel(x, 0).a, cut[x], 0.01) << shapeOpacity[x];
        EXPECT_EQ(stencil.GetTexture()->GetPixel(x, 0).r, 1) << "the sheet keeps its colour";
    }
    // Texel 3 is one that the stencil has cut, so cutting the sheet in place would show here.
    EXPECT_EQ(sheet->GetPixel(3, 0).a, 1) << "the sheet itself is left whole";
}

TEST_F(Tattoos, WithoutTheSizeFlagTheShapeLeadsStraightToThePaints) {
    Flag("tattooModuleCheck", false);
    Visit({"", EarTypes::BoyEar, {Tattoo(TattooAreas::Both)}});
    player.Wait(1);
    PickTattooOption(player, "ear", 0);
    player.Tap("Shape Next");
    const double next = Time::Now();
    player.WaitFor("colours tab");
    // The paints come after the same second that the size panel takes when it is part of the flow.
    EXPECT_NEAR(Time::Now() - next, 1, 0.05);
    EXPECT_FALSE(FindObject("Size Panel"));
    SprayAcross("colours", 0);
    player.Tap(player.WaitFor("Tattoo Done"));
    PlayTattoo(player);
    player.WaitFor("Camera Button");
}

/// What a panel draws but its gloves, whose poses change as they play.
std::vector<std::string> DrawnButGloves(const GameObject& panel) {
    std::vector<std::string> drawn = Drawn(panel);
    // Matched by text, with the leading space, so a glove drawn under another name would stay in
    // the list and could upset the comparisons.
    std::erase_if(drawn, [](const std::string& part) { return part.find(" Hint") != std::string::npos; });
    return drawn;
}

// Each tab of the shape and paint panels, opened again after another: it shows just as it did the first time.
TEST_F(Tattoos, EachTabOpenedASecondTimeShowsAsItDidTheFirst) {
    Flag("tattooModuleCheck", false);
    Visit({"", EarTypes::GirlEar, {Tattoo(TattooAreas::Both)}});
    player.Wait(1);
    struct Case {
        const char *tab, *other;
        bool shapes;
    };
    // The order matters: the first two cases need the shape panel, the colours case moves on to
    // the paints, and the two after it rely on being there.
    for (const auto& [tab, other, shapes] : {Case{"ear tab", "neck tab", true},
                                             {"neck tab", "ear tab", true},
                                             {"colours tab", "glitters tab", false},
                                             {"glitters tab", "patterns tab", false},
                                             {"patterns tab", "colours tab", false}}) {
        SCOPED_TRACE(tab);
        if (std::string_view(tab) == "colours tab") {
            PickTattooOption(player, "ear", 0);
            player.Tap("Shape Next");
        }
        const Handle<GameObject> button = player.WaitFor(tab);
        const TattooController& module = *TattooController::Instance;
        const GameObject& panel = shapes ? *module.tattooSelection : *module.colorPanel;
        player.Tap(button);
        player.Wait(1);
        // Taken after a second's wait, like the later readings, so that all are compared at the
        // same point after a tap.
        const std::vector<std::string> first = DrawnButGloves(panel);
        // The pressed tab alone stands open.
        const auto open = std::ranges::count_if(
            first, [](const std::string& part) { return part.find("/Open at") != std::string::npos; });
        EXPECT_EQ(open, 1);
        player.Tap(other);
        player.Wait(1);
        // Without this check the last comparison would also pass if the tabs did nothing.
        EXPECT_NE(DrawnButGloves(panel), first) << "the other tab shows nothing else";
        player.Tap(tab);
        player.Wait(1);
        EXPECT_EQ(DrawnButGloves(panel), first);
    }
}

TEST_F(Tattoos, TheSkipFlagHandsTheModuleBackAtOnce) {
    Flag("tattooModuleSkipCheck");
    Visit({"", EarTypes::ClownEar, {Tattoo(TattooAreas::Both)}});
    // Nothing is played: the visit must reach its end by itself within the short limit, although
    // tattooModuleCheck is still set.
    player.WaitFor("Camera Button", 1);
    // A skipped module still reports its activity as completed, and only once.
    EXPECT_EQ(TimesSent("Activity_0_Completed"), 1);
}

TEST_F(Tattoos, UnderTheRemoteListAnEarOnlyModuleKeepsTheNeckShutAndEndsWithTheEar) {
    Flag("levelChangesCheck");
    Visit({"", EarTypes::GirlEar, {Tattoo(TattooAreas::Ear)}});
    player.Wait(1);
    // An ear-only step closes the neck tab from the start, not just after the ear is done.
    EXPECT_FALSE(Player::CanPress(FindObject("neck tab")));
    PlayTattoo(player);
    player.WaitFor("Camera Button");
    // The module may already be gone when the camera button shows, so null is tested before the
    // flag is read.
    EXPECT_TRUE(TattooController::Instance == nullptr || TattooController::Instance->isNeckActivityDone);
}

}  // namespace
