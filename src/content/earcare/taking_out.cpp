/*
 * Each builder here returns a Step made of two callbacks: one puts things on the ear, the other
 * builds the tool that pulls them off. The two halves meet in visit.spots and in a tag. The first
 * fills a data component in the order of the spots, and the second passes the same tag and holds
 * in that same order. If the order or the tag changes in one half, the other must follow. Tables
 * indexed by spot have three entries, so a visit may bring at most three spots.
 */
#include "content/earcare/grab_parts.h"
#include "content/earcare/steps.h"

namespace content::earcare {
namespace {

using namespace TrelvicNew;
using enum EarsAnimations;

constexpr const char* kThing = "EarRing";
constexpr const char* kDirt = "EarDirt";
constexpr const char* kLongPart = "LongEarRing";
constexpr const char* kRing = "ChainEarRing";
constexpr const char* kClot = "CoalClot";

/// The tweezers in the player's chosen look. They are shut for as long as they carry something.
template <class Controller, class Positions, class Trigger>
ToolBody AddTweezers(GameObject& module, const std::string& tag, const std::vector<Hold>& holds) {
    const ToolArt art{kit::ChosenLook(InventoryItems::Tweezer, "tweezer")};
    const ToolBody tool = AddGrabTool<Controller, Positions, Trigger>(module, art, tag, holds);
    // The open picture is read back from the finished tool, and the shut one is fitted by the same
    // art.
    const Sprite open = tool.picture.sprite,
                 shut = art.Fitted(kit::ChosenLook(InventoryItems::Tweezer, "tweezer_closed"));
    // ownParts is counted once, when the lambda is made and after AddGrabTool has built the tool;
    // a thing being carried shows up as an extra child. With 2 own parts, a count of 3 shuts the
    // tweezers. A child added to the tool after this call would keep them shut for good.
    EveryFrame(tool.object, [tool, open, shut, ownParts = tool.object.ChildCount()] {
        tool.picture.sprite = tool.object.ChildCount() > ownParts ? shut : open;
    });
    return tool;
}

/// The directions, in degrees, in which things stick out of the canal.
constexpr float kPlugAngles[] = {-8, 42, -58};
// The point where a plug is gripped: 52 pixels from the canal along the plug's angle, then 6 left
// and 4 down. Index 0, at -8 degrees, gives about (51.5, -7.2) and ends near (45.5, -11.2). Both
// halves of EarDirt call this, which keeps the holds on the plugs.
Vec2 PlugHead(Vec2 canal, int index) { return canal + Rotated(By(52, 0), kPlugAngles[index]) + By(-6, -4); }

/// From the lobe to the long earring's drop.
constexpr Vec2 kDangle = By(0, -148);

Sprite ClotOf(const Client& client) {
    if (client.type == EarTypes::CoalMiningEar) return Oddment("clot_coal");
    return Oddment(client.type == EarTypes::MermaidEar ? "clot_barnacle" : "clot_toffee");
}

ToolBody AddPliers(GameObject& module, const std::vector<Vec2>& spots) {
    const ToolArt art{Sprite("earcare/tools/pliers_arm")};
    const ToolBody tool = AddGrabTool<CoalClotController, CoalClotPositionData, CoalClotTrigger>(
        module, art, kClot, HoldsOn(spots, {By(2, -8), 10, {}}));

    // Two arms take the picture's place, one the mirror of the other, and turn about their rivet.
    tool.picture.SetEnabled(false);
    // The renderer is switched off but its object stays active, so the arms, its children, still
    // show. Subtracting the tip puts the unturned left arm's tip on the picture's origin.
    const Sprite arm = Prop(art.sprite, art.size);
    auto& left = AddLayer(tool.picture.gameObject(), "Left arm", arm, order::kTool, -arm.Point("tip"));
    auto& right = AddLayer(tool.picture.gameObject(), "Right arm", arm, order::kTool, -arm.Point("tip"));
    right.flipX = true;
    // The resting angles equal the first and last keys of the clip below, so nothing jumps when it
    // starts or loops. At 0.15 seconds the arms stand at 3 and -3, which narrows the gap from 18
    // degrees to 6.
    left.gameObject().SetLocalAngle(9);
    right.gameObject().SetLocalAngle(-9);
    AddHeldClip(tool.object, Clip(0.5f)
                                 .Loop()
                                 .Angle(left.gameObject(), {{0, 9}, {0.15f, 3}, {0.5f, 9}})
                                 .Angle(right.gameObject(), {{0, -9}, {0.15f, -3}, {0.5f, -9}})
                                 .Angle(tool.art, {{0, 0}, {0.15f, 10}, {0.35f, -10}, {0.5f, 0}}));
    return tool;
}

}  // namespace

Step Tweezer(int things) {
    const auto item = [](GameObject& root, const Visit& visit) {
        // Both tables are indexed by spot. The first two pictures depend on the visit's name; the
        // third is a stud for everyone.
        const Sprite looks[] = {Oddment(visit.name + "_a"), Oddment(visit.name + "_b"), Oddment("stud")};
        const EarsAnimations tugs[] = {Level2EarRing1, Level2EarRing2, Level4EarRing};
        auto& data = root.Add<TweezerData>();
        for (int i = 0; i < std::ssize(visit.spots); ++i) {
            GameObject& holder = AddHolder(root, i, visit.spots[i]);
            auto& thing = AddLayer(holder, "Thing", looks[i], order::kOddment);
            SparkleWhenGone(holder, thing);
            data.earRingData.push_back({
                .earsAnimations = tugs[i],
                .earRingLayer = MakeTarget(thing.gameObject(), kThing),
                .earRingMaskLayer = AddLayer(holder, "Sore", Mess("sore"), order::kSore).gameObject(),
                .indicationLayer = AddMark(holder),
            });
        }
    };
    const auto module = [](GameObject& root, const Visit& visit) {
        AddTweezers<TweezerController, TweezerPositionData, TweezerTrigger>(
            root, kThing, HoldsOn(visit.spots, {By(2, -6), 8, By(35, -125)}));
    };
    return {"Tweezer", item, module, Room::Ear, things};
}

Step EarDirt(int plugs) {
    const auto item = [](GameObject& root, const Visit& visit) {
        auto& data = root.Add<TweezerDirtData>();
        for (int i = 0; i < std::ssize(visit.spots); ++i) {
            const Vec2 head = PlugHead(visit.spots[i], i);
            GameObject& holder = AddHolder(root, i, head);
            GameObject& axis = holder.AddChild("Axis").SetLocalAngle(kPlugAngles[i]);
            const Sprite look = i == 0 ? Oddment(visit.name + "_visitor") : Mess("plug").Scaled(0.72f);
            // The first plug is drawn one order above the rest, and the flap's mask covers exactly
            // these two orders. A plug given any other order would no longer be hidden by the
            // mask.
            auto& dirt = AddLayer(axis, "Dirt", look, order::kInCanal + (i == 0));
            dirt.maskInteraction = MaskInteraction::VisibleOutsideMask;
            SparkleWhenGone(holder, dirt);

            // The holder sits at the plug's head, so spot minus head brings the flap back onto the
            // canal. It hangs on the holder and not on the axis, which keeps the mask from turning
            // with the plug.
            GameObject& flap = holder.AddChild("Flap", visit.spots[i] - head);
            flap.Add<SpriteMask>(Mess("canal_mask"), OrderRange{order::kInCanal, order::kInCanal + 1});
            if (i + 1 == std::ssize(visit.spots)) AddLayer(flap, "Crust", Mess("crust"), order::kSplat, By(4, -30));
            data.earRingData.push_back(
                {Level4EarDirt, MakeTarget(dirt.gameObject(), kDirt, By(64, 52)), flap, AddMark(holder, {}, 0.8f)});
        }
    };
    const auto module = [](GameObject& root, const Visit& visit) {
        std::vector<Hold> holds;
        for (int i = 0; i < std::ssize(visit.spots); ++i) {
            // A third of the plug's angle is added to 30 degrees, so the grip leans with the plug,
            // but less: -8 gives about 27.3, 42 gives 44 and -58 about 10.7. The last vector runs
            // 125 pixels along the plug's own axis.
            holds.push_back(
                {PlugHead(visit.spots[i], i), 30 + kPlugAngles[i] / 3, Rotated(By(125, 0), kPlugAngles[i])});
        }
        AddTweezers<TweezerControllerForDirt, TweezerDirtPositionData, TweezerDirtTrigger>(root, kDirt, holds);
    };
    return {"Ear dirt", item, module, Room::Canal, plugs};
}

Step LongEarring() {
    const auto item = [](GameObject& root, const Visit& visit) {
        auto& data = root.Add<TweezerForLongEarRingData>();
        // Both parts share one spot, so each holder is made there and then moved by its own
        // offset. The calls go bottom first, the order of the holds in the module half. The top
        // has the higher sorting order and covers the bottom where they meet.
        const auto addPart = [&](int index, const std::string& look, Vec2 below, EarsAnimations tug) {
            GameObject& holder = AddHolder(root, index, visit.spots[0]);
            holder.SetLocalPosition(visit.spots[0] + below);
            auto& part = AddLayer(holder, "Part", Oddment(look), order::kOddment + index);
            SparkleWhenGone(holder, part);
            data.earRingData.push_back({tug, MakeTarget(part.gameObject(), kLongPart), AddMark(holder)});
        };
        addPart(0, "long_bottom", kDangle, GirlEarLongEarRingBottom);
        addPart(1, "long_top", {}, GirlEarLongEarRingTop);
    };
    const auto module = [](GameObject& root, const Visit& visit) {
        AddTweezers<TweezerForLongEarRingController, TweezerForLongEarRingPositionData, TweezerForLongEarRingTrigger>(
            root, kLongPart,
            {{visit.spots[0] + kDangle + By(6, -24), 10, By(20, -110)}, {visit.spots[0], 35, By(90, -80)}});
    };
    return {"Long earring", item, module, Room::Lobe, 1};
}

Step ChainEarring(int rings) {
    const auto item = [](GameObject& root, const Visit& visit) {
        auto& data = root.Add<ChainEarRingData>();
        GameObject& chain = EarFlap().AddChild("Chain");
        for (int i = 0; i < std::ssize(visit.spots); ++i) {
            auto& look = AddLayer(chain, std::to_string(i), Oddment("ring"), order::kOddment, visit.spots[i]);
            GameObject& ring = look.gameObject().SetTag(kRing);
            // The ring gets its tag, collider and body directly, not through MakeTarget. The
            // circle starts disabled and is centred on the same (10, -10) as the ring's mark.
            ring.Add<CircleCollider>(42 * kPx, By(10, -10)).SetEnabled(false);
            ring.Add<Body>().gravityScale = 8;
            GameObject& holder = AddHolder(root, i, visit.spots[i]);
            SparkleWhenGone(holder, look);
            data.earRingData.push_back(
                {i % 2 ? Level4ChainEarRing2 : Level4ChainEarRing1, ring, AddMark(holder, By(10, -10))});
        }
    };
    const auto module = [](GameObject& root, const Visit& visit) {
        const ToolBody tool = AddTweezers<ChainEarRingController, ChainEarRingPositionData, ChainEarRingTrigger>(
            root, kRing, HoldsOn(visit.spots, {By(24, -14), -25, By(35, -70)}));
        auto& jingle = root.Add<AudioSource>("effects/jiggle");
        // Twenty loops of 0.095 seconds shake the tool for 1.9 seconds. With yoyo, an even number
        // of loops ends where it began; an odd one would leave the tool shifted by (12, -9). The
        // sound starts when the tween is made.
        tool.object.Add<AuthoredTween>("Shaking", [&jingle](GameObject& self) {
            jingle.Play();
            return Tween::LocalMove(self, By(12, -9), 0.095f).Relative().SetLoops(20, LoopType::Yoyo);
        });
    };
    return {"Chain earring", item, module, Room::Rim, rings};
}

Step CoalClots(int clots) {
    const auto item = [](GameObject& root, const Visit& visit) {
        auto& data = root.Add<CoalClotData>();
        for (int i = 0; i < std::ssize(visit.spots); ++i) {
            GameObject& holder = AddHolder(root, i, visit.spots[i]);
            auto& look = AddLayer(holder, "Clot", ClotOf(visit), order::kOddment);
            look.flipX = i == 1;
            GameObject& clot = MakeTarget(look.gameObject(), kClot);
            // The keys fall at the same times as those of the pliers' clip, so clot and pliers
            // rock together when both clips start at once.
            AddHeldClip(clot, Clip(0.5f).Loop().Angle(clot, {{0, 0}, {0.15f, 14}, {0.35f, -14}, {0.5f, 0}}));
            SparkleWhenGone(holder, look);
            data.coalData.push_back({clot, AddMark(holder)});
        }
    };
    const auto module = [](GameObject& root, const Visit& visit) { AddPliers(root, visit.spots); };
    return {"Coal clots", item, module, Room::Ear, clots};
}

}  // namespace content::earcare
