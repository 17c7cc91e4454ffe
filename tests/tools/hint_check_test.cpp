#include "content/kit/kit.h"
#include "frame/played_game.h"
#include "playtest/hints.h"

namespace {

using namespace playtest;
namespace kit = content::kit;

/// Anything that a finger may take.
struct Takeable : Component {
    void OnPress() override {}
};

/// A tool and another thing that a finger may take, and a pulsing ring that shows either on the tool or on a spot of
/// the scene that takes no press.
class Rings : public PlayedGame {
protected:
    Rings() {
        Scenes::Register("Rings", [this] {
            kit::AddMainCamera();
            tool = Thing("Tool", {-2, 0});
            other = Thing("Other", {2, 0});
            onTool = Ring(*tool);
            onSpot = Ring(CreateObject("Spot", {0, 2}));
        });
        BootToMap(player);
        Scenes::Load("Rings");
        player.Wait(0.1f);
        check.errand = "rings";
    }

    static Handle<GameObject> Thing(std::string name, Vec2 at) {
        GameObject& thing = CreateObject(std::move(name), at);
        thing.Add<SpriteRenderer>(Sprite("kit/ui/white").Scaled(1.5f));
        thing.Add<BoxCollider>(Vec2(1.5f, 1.5f));
        thing.Add<Takeable>();
        return thing;
    }
    static Handle<GameObject> Ring(GameObject& on) {
        GameObject& ring = on.AddChild("Marker");
        ring.Add<SpriteRenderer>(Sprite("kit/hints/ring"));
        return ring;
    }
    /// The faults that a drag of the thing makes while only that ring shows.
    int FaultsOfDragging(Handle<GameObject> ring, Handle<GameObject> thing) {
        onTool->SetActive(ring == onTool);
        onSpot->SetActive(ring == onSpot);
        player.Frame();
        const int before = check.Totals().faults;
        check.Pressing(Act::Drag, OnScreen(thing->Position().xy()), thing, "dragging", "");
        check.Abandoned();
        return check.Totals().faults - before;
    }

    HintCheck check;
    Handle<GameObject> tool, other, onTool, onSpot;
};

TEST_F(Rings, ARingOnAToolAsksForThatToolAndOneOnATargetForWhateverIsInPlay) {
    struct Case {
        const char* what;
        Handle<GameObject> ring, thing;
        int faults;
    };
    const Case cases[] = {
        {"the tool under its own ring", onTool, tool, 0},
        {"another thing while the tool's ring shows", onTool, other, 1},
        {"another thing while a target's ring shows", onSpot, other, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FaultsOfDragging(c.ring, c.thing), c.faults);
    }
    expectedErrors = 1;
}

}  // namespace
