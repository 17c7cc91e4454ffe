#include "earcare/salon.h"
#include "earcare/tools/cover.h"
#include "earcare/tools/waxing.h"

namespace {

using namespace playtest;
using namespace content::earcare;
using TrelvicNew::EarTypes;

std::vector<GameObject*> Uncovered(const Handle<GameObject>& markers) {
    std::vector<GameObject*> left;
    for (GameObject* marker : markers->Children()) {
        if (marker->Get<Collider>()->IsEnabled()) left.push_back(marker);
    }
    return left;
}

// A drawn tool let go with some of its area bare shows its sweep again, over what is bare, within the while that a
// let-go waits; one whose area is covered, or that is taken up again in time, shows none.
TEST_F(Salon, ASweepLetGoWithPartOfTheAreaBareShowsItsGloveAgainOverThatPart) {
    struct Case {
        std::string tool;
        Step step;
    };
    const Case cases[] = {{"soap", Soap()}, {"shower", Shower()}, {"inside waxing", InsideWaxing()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        Visit({"", EarTypes::BoyEar, {c.step}});
        player.WaitUntil("the tool's module", [&c] {
            const auto found = FindComponent<TrelvicNew::StrokeController>();
            return found && found->gameObject().Parent()->name == c.step.name;
        });
        auto& tool = *FindComponent<TrelvicNew::StrokeController>();
        const Handle<GameObject> markers =
            tool.gameObject().Find("Tip")->Get<TrelvicNew::OneAreaTrigger>()->colliderParents;
        const Handle<GameObject> glove = tool.indication;
        player.WaitUntil("the tool to be ready", [&tool] { return tool.isDragEnable; });
        ASSERT_TRUE(glove->IsActiveSelf());

        // Half the markers, and let go.
        const Place tip = PlaceOf(tool.gameObject().Find("Tip"));
        const std::vector<GameObject*> all = Uncovered(markers);
        for (std::size_t i = 0; i < all.size() / 2; ++i) {
            const Handle<Collider> collider = all[i]->Get<Collider>();
            player.Use(tool.gameObject(), tip, PlaceOf(*all[i]), [&] { return !collider->IsEnabled(); });
        }
        player.Release();
        ASSERT_TRUE(tool.isDragEnable);
        EXPECT_FALSE(glove->IsActiveSelf());

        // Taken up again before the while is out: no glove under the finger.
        player.Wait(TrelvicNew::kHintAgainAfter / 2);
        player.Press(tool.gameObject());
        player.Wait(TrelvicNew::kHintAgainAfter + 0.2f);
        EXPECT_FALSE(glove->IsActiveSelf());
        player.Release();

        player.WaitUntil(
            "the glove again", [&] { return glove->IsActiveSelf(); }, TrelvicNew::kHintAgainAfter + 0.2f);
        // Its way goes from the tool through every bare marker, and only those.
        const std::vector<GameObject*> bare = Uncovered(markers);
        const auto& hint = *glove->Get<content::kit::GloveHint>();
        ASSERT_EQ(hint.path.size(), bare.size());
        const Vec2 hang = tool.startingPoint->Position().xy() - glove->Position().xy();
        for (GameObject* marker : bare) {
            const bool passed = std::ranges::any_of(hint.path, [&](Vec2 point) {
                return Distance(glove->TransformPoint({point, 0}).xy() + hang, marker->Position().xy()) < 0.05f;
            });
            EXPECT_TRUE(passed) << marker->name;
        }

        // Copying it covers the area, and the tool goes with no glove after it.
        for (GameObject* marker : bare) {
            const Handle<Collider> collider = marker->Get<Collider>();
            player.Use(tool.gameObject(), tip, PlaceOf(*marker),
                       [&] { return !collider->IsEnabled() || !tool.isDragEnable; });
            if (!tool.isDragEnable) break;
        }
        player.Release();
        EXPECT_FALSE(tool.isDragEnable);
        player.Wait(TrelvicNew::kHintAgainAfter + 0.5f);
        EXPECT_FALSE(glove && glove->IsActive());
        PlayModules();
    }
}

// The rules show a later patch of wax no hint of its own: a brush left lying over it shows its sweep there.
TEST_F(Salon, AWaxBrushBackForALaterPatchShowsItsSweepThereIfLeftLying) {
    Visit({"", EarTypes::JokerEar, {OuterWaxing(2)}});
    Handle<TrelvicNew::WaxingController> found;
    player.WaitUntil("the brush", [&found] {
        found = FindComponent<TrelvicNew::WaxingController>();
        return found && found->isDragEnable && !found->IsDoomed();
    });
    auto& brush = *found;
    // The first patch painted, and its strip peeled, as the level's play does it.
    PlayUntil([&brush] { return brush.currentCounter == 1 && brush.isDragEnable; });
    player.Release();
    const Handle<GameObject> glove = brush.indication;
    EXPECT_FALSE(glove->IsActiveSelf());
    player.WaitUntil(
        "the glove", [&] { return glove->IsActiveSelf(); }, TrelvicNew::kHintAgainAfter + 0.2f);
    const Handle<GameObject> patch = brush.waxingTrigger->Markers();
    const auto& hint = *glove->Get<content::kit::GloveHint>();
    EXPECT_EQ(std::ssize(hint.path), patch->ChildCount());
    const Vec2 hang = brush.startingPoint->Position().xy() - glove->Position().xy();
    const Vec2 first = glove->TransformPoint({hint.path.front(), 0}).xy() + hang;
    EXPECT_TRUE(std::ranges::any_of(patch->Children(), [first](const GameObject* marker) {
        return Distance(marker->Position().xy(), first) < 0.05f;
    }));
}

}  // namespace
