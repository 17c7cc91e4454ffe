/*
 * Makes two steps that heal sores: a swab stained from a bottle for grazes, and a tube of glue for
 * cracks. Each step carries two functions, one that puts the sores on the skin and one that sets
 * up the tool. Both walk the visit's spots in the same order, so entry i of the sores' data and
 * entry i of the tool's positions mean the same sore. Both tools read the first spot, so a visit
 * needs at least one.
 */
#include "earcare/tools/healing.h"

#include "content/earcare/parts.h"
#include "content/earcare/steps.h"

namespace content::earcare {
namespace {

using namespace TrelvicNew;

// A tag has to be the same in MakeTarget and in AddTool, as it is what the sores and their tool
// have in common.
constexpr const char* kGraze = "Graze";
constexpr const char* kCrack = "Crack";

/// The bottle, which pops its cap, tips over the cotton and stains it with one drop.
void AddBottle(GameObject& module, PyodinePositionData& positions, PyodineController& controller,
               SpriteRenderer& stain) {
    constexpr float kSize = 0.8f, kTipped = -115;
    const Sprite look = Prop(Sprite("earcare/tools/bottle"), kSize);
    // Read from the swab's start position, which must therefore be set before this function is
    // called.
    const Vec2 cotton = positions.cottonToolStartPosition.position.xy(), spout = cotton + By(-6, 150);
    positions.pyodineBottleDefaultPosition = {Px(-160, 1130)};
    positions.pyodineBottleStartPosition = {Px(250, 1130)};
    // The spout's offset from the bottle's origin is turned by the same angle and taken off, so
    // that the spout, not the origin, ends up 150 above the cotton. The drop starts 14 below the
    // spout, which leaves it 136 to fall.
    positions.pyodineBottleAnimationPosition = {spout - Rotated(look.Point("spout"), kTipped), kTipped};
    positions.dropFirstPosition = {spout + By(0, -14)};
    positions.dropSecondPosition = {cotton};

    GameObject& bottle =
        AddLayer(module, "Bottle", look, order::kTool + 2, positions.pyodineBottleDefaultPosition.position.xy())
            .gameObject();
    auto& cap = AddLayer(bottle, "Cap", Prop(Sprite("earcare/tools/bottle_cap"), kSize), order::kTool + 3);
    // The cap rises from 0.15 s, together with the sound, then drifts aside and has faded out by
    // 0.9 s. The stain fades in over the last 0.35 s; it belongs to the swab, though the bottle's
    // clip drives it.
    AddHeldClip(bottle, Clip(2.2f)
                            .Position(cap.gameObject(), {{0.15f, {}}, {0.45f, By(0, 70)}, {0.9f, By(-90, 110)}})
                            .Alpha(cap, {{0.6f, 1}, {0.9f, 0}})
                            .Alpha(stain, {{1.85f, 0}, {2.2f, 1}})
                            .At(0.15f, [] { ToolSounds().bottleCapOpen->Play(); }));
    controller.pyodineBottle = bottle;
    // Drawn one layer below the bottle, so that it comes out from behind the spout. It starts
    // inactive.
    controller.drop = AddLayer(module, "Drop", Prop(Sprite("earcare/tools/iodine_drop"), kSize), order::kTool + 1,
                               positions.dropFirstPosition.position.xy())
                          .gameObject()
                          .SetActive(false);
}

}  // namespace

Step Antiseptic(int grazes) {
    const auto item = [](GameObject& root, const Visit& visit) {
        auto& data = root.Add<PyodineData>();
        for (int i = 0; i < std::ssize(visit.spots); ++i) {
            GameObject& holder = AddHolder(root, i, visit.spots[i]);
            auto& graze = AddLayer(holder, holder.name, Mess("graze").Scaled(1.15f), order::kSore);
            // Every second graze is mirrored, so that neighbours do not look alike.
            graze.flipX = i % 2;
            SparkleWhenGone(holder, graze);
            data.pyodineData.push_back({MakeTarget(graze.gameObject(), kGraze), AddMark(holder)});
        }
    };
    const auto module = [](GameObject& root, const Visit& visit) {
        const ToolArt art{.sprite = Sprite("earcare/tools/swab"), .reach = 30, .rest = Px(555, 985)};
        auto& positions = root.Add<PyodinePositionData>();
        positions.cottonToolDefaultPosition = art.Berth().away;
        positions.cottonToolStartPosition = art.Berth().rest;
        for (Vec2 spot : visit.spots) positions.cottonToolAnimationPosition.push_back({spot});

        const auto tool = AddTool<PyodineController, PyodineTrigger>(root, art, kGraze, visit.spots[0]);
        // The index of the last spot, not the count: three spots give 2.
        tool.trigger.totalCounter = std::ssize(visit.spots) - 1;
        // The first and last keys agree, so the dabbing loops without a jump.
        AddHeldClip(
            tool.object,
            Clip(1.5f)
                .Loop()
                .Position(tool.art, {{0, {}},
                                     {0.25f, By(30, -40)},
                                     {0.5f, By(-18, 10)},
                                     {0.75f, By(26, -44)},
                                     {1, By(18, 14)},
                                     {1.25f, By(34, -36)},
                                     {1.5f, {}}})
                .Size(tool.art,
                      {{0, 1}, {0.25f, 1.1f}, {0.5f, 0.97f}, {0.75f, 1.1f}, {1, 0.97f}, {1.25f, 1.1f}, {1.5f, 1}}));

        const Sprite blot = Sprite("earcare/tools/swab_stain");
        auto& stain = AddLayer(tool.picture.gameObject(), "Stain", art.Fitted(blot), order::kTool + 1);
        // Unseen until the bottle's clip brings the alpha up to 1.
        stain.color.a = 0;
        // Has to come after the swab's start position is set and the stain is made, as it uses
        // both.
        AddBottle(root, positions, tool.controller, stain);
    };
    return {"Antiseptic", item, module, Room::Skin, grazes};
}

Step GlueTube(int cracks) {
    const auto item = [](GameObject& root, const Visit& visit) {
        auto& data = root.Add<TubeData>();
        std::vector<GameObject*> spots;
        for (int i = 0; i < std::ssize(visit.spots); ++i) {
            GameObject& holder = AddHolder(root, i + 1, visit.spots[i]);
            auto& crack = AddLayer(holder, "Crack", Mess("crack").Scaled(1.1f), order::kSore);
            // emplace_back gives back the new pointer, so the spot is kept for the throb and used
            // here at once. Odd cracks lean by -25 degrees, even ones by 10.
            GameObject& spot =
                *spots.emplace_back(&MakeTarget(crack.gameObject(), kCrack).SetLocalAngle(i % 2 ? -25 : 10));
            auto& glue = AddLayer(spot, "Glue", Mess("glue").Scaled(1.15f), order::kSore + 1);
            // The glue is there from the start but has no size, so nothing of it shows until it is
            // scaled up.
            glue.gameObject().SetLocalScale(0.0f);
            SparkleWhenGone(holder, crack);
            data.tubeLayer.push_back(glue);
            data.backLayer.push_back(crack);
            data.indications.push_back(AddMark(holder));
        }
        // Needs the spots of all the cracks, so it waits for the end of the loop.
        data.animator = AddThrob(root, TubeData::Pimple, spots, 1.05f);
    };
    const auto module = [](GameObject& root, const Visit& visit) {
        const ToolArt art{kit::ChosenLook(InventoryItems::Gel, "gel"), 0.75f};
        auto& positions = AddPositions<TubePositionData>(root, art);
        positions.defaultCameraSize = kViewSize;
        for (Vec2 spot : visit.spots) {
            // It points down at the crack, from the side on which there is room.
            const float angle = spot.x > 0 ? -165 : 125;
            positions.toolAnimationPositionData.push_back(
                {{spot + By(0, 8), angle}, CloseUpOn(spot + By(0, 110)), kCloseUp});
        }
        // Again the last index: two cracks give 1.
        AddTool<TubeController, TubeTrigger>(root, art, kCrack, visit.spots[0]).trigger.totalTubeCount =
            std::ssize(visit.spots) - 1;
    };
    return {"Glue tube", item, module, Room::Skin, cracks};
}

}  // namespace content::earcare
