/*
 * Builds the steps in which something is pressed, pulled or twisted out of the skin. In each, the
 * item places one target per spot and records its parts in a data component, while the module sets
 * up the controller with its tool or camera positions. Both walk the same list of spots in the
 * same order, so index i means the same target on either side. The parts start hidden, transparent
 * or at size 0, and animator numbers or enabled clips bring them to life.
 */
#include "content/earcare/grab_parts.h"
#include "content/earcare/steps.h"
#include "earcare/tools/cotton_stick.h"
#include "earcare/tools/pimples.h"

namespace content::earcare {
namespace {

/// How long the cotton stick is held in a pore to twist the clog out.
constexpr float kTwistSeconds = 3;

using namespace TrelvicNew;
using enum EarsAnimations;

// These tags go both to the targets and to the tool that seeks them, so the two must stay the same
// constant.
constexpr const char* kBlackhead = "BlackHead";
constexpr const char* kPimple = "Pimple";

/// A layer that the rules grow from nothing.
GameObject& AddSeed(GameObject& parent, std::string name, Sprite sprite, int sortingOrder) {
    // The seed is active and opaque but has no size. Code that waits for it can therefore watch
    // its scale.
    return AddLayer(parent, std::move(name), std::move(sprite), sortingOrder).gameObject().SetLocalScale(0.0f);
}

/// Two gloved fingers that close in on a boil.
Clip Pinch(GameObject& holder, GameObject& boil) {
    // Adds two finger objects on each call, so call it once per holder. They hang on the holder
    // and not on the boil, or the boil's squash would distort them too.
    Clip clip(2);
    for (const float side : {-1.0f, 1.0f}) {
        auto& glove = AddLayer(holder, "Finger", Prop(Sprite("kit/hints/glove"), 1.15f), order::kTool);
        glove.flipX = side < 0;
        glove.color.a = 0;
        glove.gameObject().SetLocalAngle(40 * side);
        // At 110 a finger stands 110 pixels to its side and 22 below the centre; at 24 it is 24
        // aside and about 5 below.
        const auto at = [side](float apart) { return Vec3(By(side * apart, -apart / 5)); };
        // The fingers have faded by 1.95 seconds, just before the clip ends. They press lightly at
        // 0.35, ease off at 0.6 and close fully from 1 to 1.6, which is when the boil is at its
        // narrowest.
        clip.Alpha(glove, {{0, 0}, {0.2f, 1}, {1.75f, 1}, {1.95f, 0}});
        clip.Position(glove.gameObject(),
                      {{0, at(110)}, {0.35f, at(36)}, {0.6f, at(42)}, {1, at(24)}, {1.6f, at(24)}, {2, at(100)}});
    }
    return clip.Scale(boil, {{0.3f, {1, 1, 1}}, {1, {0.72f, 1.2f, 1}}, {1.6f, {0.72f, 1.1f, 1}}, {2, {1, 1, 1}}});
}

/// The stick in a pore: it twists in, wipes round, and comes out dirty.
CottonStickData::CottonStickAssets AddCloggedPore(GameObject& holder) {
    // This clog is what shows at first. A second one under the pore, which starts hidden, does the
    // shrinking, and the caller gets the stick, the pore and this clog to switch between them.
    GameObject& clog = AddLayer(holder, "Clog", Mess("clog").Scaled(1.3f), order::kSore).gameObject();

    // Along this object's x the stick lies outside the pore; the mask hides what is pushed in.
    GameObject& axis = holder.AddChild("Axis").SetLocalAngle(-50);
    GameObject& pore = axis.AddChild("Pore").SetActive(false);
    // The order range covers the stick's order alone, so the mask leaves the clogs untouched.
    pore.Add<SpriteMask>(Mess("hole_mask"), OrderRange{order::kStick, order::kStick});
    // Turned by 50 to undo the axis's -50, so this copy lies exactly like the clog it stands in
    // for.
    GameObject& shrinking =
        AddLayer(pore, "Clog", Mess("clog").Scaled(1.3f), order::kSore).gameObject().SetLocalAngle(50);

    const ToolArt art{Sprite("earcare/tools/cotton_stick"), 0.7f};
    GameObject& stick = axis.AddChild("Stick", By(4, 0)).SetLocalAngle(90).SetActive(false);
    auto& shaft = stick.Add<SpriteRenderer>(art.Fitted(art.sprite), order::kStick);
    auto& muck = AddLayer(stick, "Muck", art.Fitted(Sprite("earcare/tools/cotton_stick_muck")), order::kStick);
    // The muck needs the same setting as the shaft, or it would show inside the pore where the
    // shaft is hidden.
    shaft.maskInteraction = muck.maskInteraction = MaskInteraction::VisibleOutsideMask;
    muck.color.a = 0;

    auto& event = stick.Add<CottonStickAnimationEventController>();
    auto& sparkle = holder.Add<ParticleSystem>(kit::InWorld(kit::Sparkle(), kViewSize), order::kMark);
    const Vec3 in = By(-58, 0), half = By(-22, 0);
    // The stick goes in at 0.5, 1.3 and 2.1 seconds, drawing half out between, and is clear of the
    // pore at 2.7. The clog shrinks only to 0.85 during the wiping, then vanishes by 2.9 as the
    // stick leaves. Completion is reported at the clip's very end, so a shorter `kTwistSeconds`
    // would cut off these keys, whose times are fixed.
    AddHeldClip(
        stick,
        Clip(kTwistSeconds)
            .Position(
                stick,
                {{0, By(4, 0)}, {0.5f, in}, {0.9f, half}, {1.3f, in}, {1.7f, half}, {2.1f, in}, {2.7f, By(60, 0)}})
            .Angle(stick, {{0, 90}, {0.5f, 95}, {1.3f, 85}, {2.1f, 95}, {2.7f, 90}})
            .Alpha(muck, {{0.5f, 0}, {1.3f, 1}})
            .Size(shrinking, {{0, 1}, {2.1f, 0.85f}, {2.9f, 0}})
            .At(2.6f, [&sparkle] { sparkle.Play(); })
            .At(kTwistSeconds, [&event] { event.OnCottonStickAnimationComplete(); }));
    return {stick, pore, clog};
}

}  // namespace

Step Blackheads(int count) {
    const auto item = [](GameObject& root, const Visit& visit) {
        auto& data = root.Add<BlackHeadData>();
        std::vector<GameObject*> pores;
        for (int i = 0; i < std::ssize(visit.spots); ++i) {
            GameObject& holder = AddHolder(root, i, visit.spots[i]);
            // The pore is what throbs, so the blackhead under it keeps its own position and scale.
            // The sebum and the mark hang on the holder and stay still.
            GameObject& pore = *pores.emplace_back(&holder.AddChild("Pore"));
            auto& blackhead = AddLayer(pore, "Blackhead", Mess("blackhead").Scaled(1.25f), order::kSore);
            SparkleWhenGone(holder, blackhead);
            // Even indices get the first animation and odd ones the second, so spots 0 and 2 share
            // one.
            data.blackHeadData.push_back(
                {i % 2 ? Level3BlackHead2 : Level3BlackHead1, MakeTarget(blackhead.gameObject(), kBlackhead),
                 AddSeed(holder, "Sebum", Mess("sebum").Scaled(1.2f), order::kTool + 1), AddMark(holder, {}, 0.85f)});
        }
        // Comes after the loop because the clip is built from the list as it is now. One animator
        // drives all the pores, so they throb together.
        data.animator = AddThrob(root, BlackHeadData::BlackHead, pores);
    };
    const auto module = [](GameObject& root, const Visit& visit) {
        AddGrabTool<BlackHeadController, BlackHeadPositionData, BlackHeadTrigger>(
            root, {Sprite("kit/tools/blackhead_loop"), 0.85f}, kBlackhead,
            HoldsOn(visit.spots, {By(-2, 4), 10, By(3, -7)}));
    };
    // The builders never read `count`; they go by the spots that the visit brings.
    return {"Blackheads", item, module, Room::Ear, count};
}

Step PimplePop(int count) {
    const auto item = [](GameObject& root, const Visit& visit) {
        auto& data = root.Add<PimplePopData>();
        auto& pop = root.Add<AudioSource>("effects/pop");
        for (int i = 0; i < std::ssize(visit.spots); ++i) {
            GameObject& holder = AddHolder(root, i, visit.spots[i]);
            GameObject& bump = holder.AddChild("Bump");
            GameObject& pus = AddSeed(bump, "Pus", Mess("pus"), order::kSore + 2);
            // The rules make the pus grow, and its first size above 0 sets off the sound. It plays
            // once per pimple, through the one source on the root.
            Cue(
                holder, [&pus] { return pus.LocalScale().x > 0; }, [&pop] { pop.Play(); });
            SparkleWhenGone(holder, *pus.Get<SpriteRenderer>());
            data.pimplePopData.push_back({
                MakeTarget(AddLayer(bump, "Pimple", Mess("pimple"), order::kSore).gameObject(), kPimple),
                AddSeed(bump, "Prick", Mess("prick"), order::kSore + 1),
                pus,
                AddMark(holder, {}, 0.9f),
                kit::AddTapHint(holder, "Squeeze hint"),
            });
        }
    };
    const auto module = [](GameObject& root, const Visit& visit) {
        const ToolArt art{Sprite("kit/tools/lancet")};
        auto& positions = AddPositions<PimplePopPositionData>(root, art);
        positions.defaultCameraSize = kViewSize;
        // Both needle positions have the angle -55, so it slides between them without turning. The
        // first lies 34 pixels left of the spot and 40 below.
        for (Vec2 spot : visit.spots) {
            // Drawn back, the needle leaves the pimple free for the finger.
            positions.pimplePopPosition.push_back({{spot + By(-34, -40), -55}, {spot, -55}, CloseUpOn(spot), kCloseUp});
        }
        // The hint needs a first spot, so the list must not be empty. The total is the last index:
        // 3 for four pimples.
        AddTool<PimplePopController, PimplePopTrigger>(root, art, kPimple, visit.spots[0])
            .trigger.totalNumberOfPimplePop = std::ssize(visit.spots) - 1;
    };
    return {"Pimple pop", item, module, Room::Skin, count};
}

Step PimplePinch(int count) {
    const auto item = [](GameObject& root, const Visit& visit) {
        // One number per boil, taken by index, so this step has room for three spots at most.
        const EarsAnimations squeezes[] = {GirlEarPimplePinch1, GirlEarPimplePinch2, Level3PimplePinch1};
        auto& data = root.Add<PimplePinchData>();
        for (int i = 0; i < std::ssize(visit.spots); ++i) {
            GameObject& holder = AddHolder(root, i, visit.spots[i]);
            GameObject& boil = holder.AddChild("Boil");
            auto& back = AddLayer(boil, "Swelling", Mess("boil_back"), order::kSore);
            auto& head = AddLayer(boil, "Head", Mess("boil_head"), order::kSore + 1);
            SparkleWhenGone(holder, back);

            // It throbs whenever the ear is tugged, but for its own number, which brings the fingers.
            const std::string parameter(PimplePinchData::Pimple);
            auto& animator = AddThrob(boil, parameter, {&boil}, 1.08f, squeezes[i]);
            // Pinch and throb both scale the boil, so they are states of one animator and cannot
            // run against each other. For the first boil, GirlEarPimplePinch1 starts the pinch,
            // while GirlEarPimplePinch2 only makes it throb.
            animator.AddState("pinch", Pinch(holder, boil))
                .WhenInteger(parameter, static_cast<int>(squeezes[i]), "pinch");
            data.pimplesPinchData.push_back({squeezes[i], animator, head, back,
                                             AddSeed(holder, "Pus", Mess("pus").Scaled(1.15f), order::kTool + 1),
                                             kit::AddTapHint(holder, "Squeeze hint")});
        }
    };
    const auto module = [](GameObject& root, const Visit& visit) {
        auto& positions = root.Add<PimplePinchPosition>();
        positions.defaultCameraSize = kViewSize;
        for (Vec2 spot : visit.spots) positions.pimplePinchCameraPoints.push_back({CloseUpOn(spot), kCloseUp});
        auto& controller = root.Add<PimplePinchController>();
        controller.pimplePinchPosition = positions;
        // The full count here, unlike the last index that the pimple pop and cotton stick steps
        // store.
        controller.totalPimpleCount = std::ssize(visit.spots);
    };
    return {"Pimple pinch", item, module, Room::Ear, count};
}

Step CottonStick(int pores) {
    const auto item = [](GameObject& root, const Visit& visit) {
        auto& data = root.Add<CottonStickData>();
        for (int i = 0; i < std::ssize(visit.spots); ++i) {
            data.cottonStickAssetsList.push_back(AddCloggedPore(AddHolder(root, i, visit.spots[i])));
        }
    };
    const auto module = [](GameObject& root, const Visit& visit) {
        const ToolArt art{Sprite("earcare/tools/cotton_stick")};
        // AddToolBody puts the tool at its away berth; this one is moved straight to its rest and
        // pops in there.
        GameObject& tool = AddToolBody(root, art).object.SetLocalPosition(art.rest);
        // Child 0 is the "Art" object that AddToolBody adds first, so the tool's own object, with
        // its collider, is left alone.
        kit::PopIn(tool.Child(0));
        auto& controller = tool.Add<CottonStickController>();
        controller.cottonStickPositionData = AddPositions<CottonStickPositionData>(root, art);
        controller.cottonStickTotalCount = std::ssize(visit.spots) - 1;
        controller.handIndication = kit::AddTapHint(tool, "Hint", Rotated(By(0, -120), art.tilt)).SetActive(true);
        // Takes the same length as the twist clip, so the hint and the stick's work keep the same
        // time.
        GameObject& hold = kit::AddHoldHint(root, "Hold hint", Px(500, 1090), kTwistSeconds);
        controller.indication = hold;
        // The glove holds the stick where it stands, in whichever pore that is.
        EveryFrame(root, [&hold] {
            // The pores belong to the item and this loop to the module, so the data is looked up
            // afresh each frame and may be absent.
            if (!hold.IsActive() || !CottonStickData::Instance) return;
            for (const auto& pore : CottonStickData::Instance->cottonStickAssetsList) {
                if (pore.cottonStick && pore.cottonStick->IsActive()) hold.SetPosition(pore.cottonStick->Position());
            }
        });
    };
    return {"Cotton stick", item, module, Room::Skin, pores};
}

}  // namespace content::earcare
