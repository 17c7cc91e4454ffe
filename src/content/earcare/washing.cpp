/*
 * Each step here puts dirt, hair or lather on the ear in one callback and builds the tool that
 * works on it in the other, the two tied by a data component and mostly by a tag. Scrubber and
 * CottonBud take several spots through AddSpots, Tissue and Trimmer one wide patch through
 * AddPatch, and Soap and Shower sweep over markers through AddWasher. Callbacks run each frame
 * read the state of controller, trigger or sound and switch sprays, marks and stains to match.
 * Where both are used, Soap's ear half must run before Shower's, which takes the lather from
 * SoapData::Instance.
 */
#include "content/earcare/parts.h"
#include "content/earcare/steps.h"
#include "earcare/tools/cover.h"
#include "earcare/tools/rub.h"

namespace content::earcare {
namespace {

using namespace TrelvicNew;
using enum EarsAnimations;

constexpr const char* kSpot = "Dirt";
constexpr const char* kDrips = "Drips";
constexpr const char* kHair = "Hair";
constexpr const char* kMarker = "WashMarker";

/// Small things that fly off a tool, sized in pixels.
ParticleSystem& AddSpray(GameObject& tool, ParticleStyle style) {
    // Set here whatever the caller's style says, so a spray keeps going until it is stopped.
    style.loop = true;
    return tool.AddChild("Spray").Add<ParticleSystem>(kit::InWorld(std::move(style), kViewSize), order::kSpray);
}

ParticleStyle Bubbles(float rate) {
    return {.sprites = {Sprite("kit/particles/bubble")},
            .rate = rate,
            .life = {0.6f, 1.1f},
            .area = {70, 70},
            .speed = {50, 150},
            .gravity = {0, 120},
            .size = {22, 52}};
}

/// Spots for a tool to rub away, one on each of the visit's places. Returns what throbs while it is held.
template <class Fading>
std::vector<GameObject*> AddSpots(GameObject& root, const Visit& visit, SpotData& data,
                                  const std::vector<Sprite>& looks) {
    std::vector<GameObject*> spots;
    for (int i = 0; i < std::ssize(visit.spots); ++i) {
        GameObject& holder = AddHolder(root, i, visit.spots[i]);
        // Looks repeat when there are more spots than pictures, so the list must not be empty.
        // With two looks the third spot shows the first one again, mirrored by the flip on the
        // next line.
        auto& look = AddLayer(holder, "Spot", looks[i % looks.size()], order::kSplat);
        look.flipX = i == 2;
        GameObject& spot = *spots.emplace_back(&MakeTarget(look.gameObject(), kSpot, By(90, 90)));
        spot.Add<Fading>();
        SparkleWhenGone(holder, look);
        // Both lists are filled in the same pass, so an index means the same spot in each.
        data.dirt.push_back(spot);
        data.indication.push_back(AddMark(holder, {}, 1.1f));
    }
    return spots;
}

/// One wide target, for a tool that keeps its opacity.
GameObject& AddPatch(GameObject& root, const Visit& visit, Sprite sprite, int sortingOrder, const char* tag) {
    // The first of the visit's spots is the one used. The tag serves as the layer's name as well.
    GameObject& holder = AddHolder(root, 0, visit.spots[0]);
    auto& look = AddLayer(holder, tag, std::move(sprite), sortingOrder);
    SparkleWhenGone(holder, look);
    return MakeTarget(look.gameObject(), tag, By(150, 170));
}

/// The mark of such a target, which shows whenever the tool lies idle.
template <class Controller, class Trigger>
void MarkPatch(GameObject& module, const Tool<Controller, Trigger>& tool, Vec2 spot) {
    GameObject& mark = AddMark(module, spot, 1.7f);
    // The mark is hidden while dragging is disabled, and again while the trigger is enabled. The
    // tool is copied into the callback, which goes on running after this function has returned.
    EveryFrame(module,
               [&mark, tool] { mark.SetActive(tool.controller.isDragEnable && !tool.trigger.isTriggerEnable); });
}

/// Two markers on each smudge of the grime, which the lather covers too.
std::vector<Vec2> WashPoints(const Client& client) {
    const Sprite grime = Mess("grime", client);
    std::vector<Vec2> points;
    // The points are read as smudge0, smudge1 and so on until a number is missing, so a gap in the
    // numbering hides all that follow. A smudge at (100, 50) pixels gives markers at (76, 60) and
    // (124, 40); a picture without such points gives none.
    for (int i = 0; grime.HasPoint("smudge" + std::to_string(i)); ++i) {
        const Vec2 smudge = grime.Point("smudge" + std::to_string(i));
        points.push_back(smudge + By(-24, 10));
        points.push_back(smudge + By(24, -10));
    }
    return points;
}

template <class Controller, class Positions, class Trigger>
Tool<Controller, Trigger> AddWasher(GameObject& module, const Client& client, const ToolArt& art) {
    auto& positions = module.Add<Positions>();
    positions.defaultPosition = art.Berth().away;
    positions.startPosition = art.Berth().rest;

    const auto tool = AddTool<Controller, Trigger>(module, art, kMarker, client.Point("bowl"));
    tool.trigger.colliderParents = AddMarkers(module, WashPoints(client), kMarker);
    // The range of orders takes in both the grime that Shower lays down and the lather from Soap,
    // so one setting serves both tools.
    LetDraw(tool.controller, tool.trigger.gameObject(), 190, {order::kGrime, order::kLather});

    // AddTool has already set a hint here. It is destroyed before the field is overwritten, or it
    // would stay in the scene with this field no longer pointing to it.
    Destroy(tool.controller.indication);
    std::vector<Vec2> sweep{{}};
    // The path starts at the tool itself, and the turns are stored as offsets from its rest. For a
    // shower head resting at (590, 1010), the first turn, (180, 840), lies 410 pixels to the left.
    for (Vec2 turn : {Px(180, 840), Px(480, 720), Px(300, 560), Px(500, 400)}) sweep.push_back(turn - art.rest);
    tool.controller.indication = kit::AddPathHint(tool.object, "Sweep hint", sweep);
    SweepOverWhatIsLeft(*tool.controller.indication, tool.controller, tool.trigger);
    return tool;
}

}  // namespace

Step Scrubber(int splats) {
    const auto item = [](GameObject& root, const Visit& visit) {
        auto& data = root.Add<ScrubberData>();
        data.earsAnimations = Level4Scrubber;
        const auto spots =
            AddSpots<ScrubberFading>(root, visit, data, {Mess("splat_a", visit), Mess("splat_b", visit)});
        data.scrubberAnimator = AddThrob(root, ScrubberData::Scrubber, spots, 1.04f);
    };
    const auto module = [](GameObject& root, const Visit& visit) {
        const ToolArt art{.sprite = Sprite("kit/tools/scrubber"), .reach = 36, .rest = Px(560, 1000)};
        AddPositions<ScrubberPositionData>(root, art);
        const auto tool = AddTool<ScrubberController, ScrubberTrigger>(root, art, kSpot, visit.spots[0]);
        // One less than the number of spots: three spots give 2, a single one gives 0.
        tool.trigger.totalCount = std::ssize(visit.spots) - 1;
        tool.controller._particleSystem = AddSpray(tool.object, Bubbles(6));
        // The controller has the thin spray and the trigger this dense one, at five times the
        // rate. The callback below does no more than stop the suds while the trigger is off; it
        // does not start them.
        auto& suds = AddSpray(tool.object, Bubbles(30));
        tool.trigger.particleSystem = suds;
        EveryFrame(root, [&suds, tool] {
            if (!tool.trigger.isTriggerEnable) suds.Stop();
        });
        // The small circle is run on tool.art, so it adds to the dragged position of tool.object
        // and does not overwrite it. The first and last keys are both zero, which keeps the loop
        // free of jumps.
        AddHeldClip(tool.object,
                    Clip(0.16f).Loop().Position(
                        tool.art, {{0, {}}, {0.04f, By(5, 3)}, {0.08f, By(0, 6)}, {0.12f, By(-5, 3)}, {0.16f, {}}}));
    };
    return {"Scrubber", item, module, Room::Skin, splats};
}

Step CottonBud(int smears) {
    const auto item = [](GameObject& root, const Visit& visit) {
        auto& data = root.Add<CottonBudData>();
        data.earsAnimations = Level4CottonBud;
        const auto spots = AddSpots<CottonBudFading>(root, visit, data, {Mess("wax_smear")});
        data.cottonBudAnimator = AddThrob(root, CottonBudData::CottonBud, spots, 1.04f);
    };
    const auto module = [](GameObject& root, const Visit& visit) {
        const ToolArt art{Sprite("kit/tools/cotton_bud")};
        AddPositions<CottonBudPositionData>(root, art);
        const auto tool = AddTool<CottonBudController, CottonBudTrigger>(root, art, kSpot, visit.spots[0]);
        tool.trigger.totalCount = std::ssize(visit.spots) - 1;
        tool.controller.toolAnimation =
            AddHeldClip(tool.object, Clip(0.4f).Loop().Angle(tool.art, {{0, 0}, {0.1f, 5}, {0.3f, -5}, {0.4f, 0}}));
        // Tool and art are copied into the callbacks, which are still needed after this function
        // has returned. The soiled picture comes when the trigger's count rises above 0.
        Cue(
            root, [tool] { return tool.trigger.currentCount > 0; },
            [tool, art] { tool.picture.sprite = art.Fitted(Sprite("kit/tools/cotton_bud_soiled")); });
    };
    return {"Cotton bud", item, module, Room::Bowl, smears};
}

Step Tissue() {
    const auto item = [](GameObject& root, const Visit& visit) {
        GameObject& drips = AddPatch(root, visit, Mess("drips", visit), order::kSplat, kDrips);
        AddThrob(drips, TissueData::EarAnimation, {&drips}, 1.03f);
        root.Add<TissueData>().dirt = drips;
    };
    const auto module = [](GameObject& root, const Visit& visit) {
        const ToolArt art = PadArt(kit::ChosenLook(InventoryItems::Tissue, "tissue"));
        AddPositions<TissuePositionData>(root, art).earAnimations = GirlEarTissue;
        const auto tool = AddTool<TissueController, TissueTrigger>(root, art, kDrips, visit.spots[0]);
        MarkPatch(root, tool, visit.spots[0]);

        auto& stain = AddLayer(tool.picture.gameObject(), "Stain",
                               art.Fitted(kit::ChosenLook(InventoryItems::Tissue, "tissue_soiled")), order::kTool + 1);
        // The stain appears as the trigger's FadingValue drops: 1 hides it, 0.25 shows it at 0.75.
        // The result is not clamped here.
        EveryFrame(root, [&stain, tool] { stain.color.a = 1 - tool.trigger.FadingValue; });
    };
    return {"Tissue", item, module, Room::Patch, 1};
}

Step Trimmer() {
    const auto item = [](GameObject& root, const Visit& visit) {
        root.Add<TrimmerData>().dirt = AddPatch(root, visit, Mess("tufts", visit), order::kHair, kHair);
    };
    const auto module = [](GameObject& root, const Visit& visit) {
        const ToolArt art{.sprite = Sprite("kit/tools/trimmer"), .reach = 34};
        AddPositions<TrimmerPositionData>(root, art);
        const auto tool = AddTool<TrimmerController, TrimmerTrigger>(root, art, kHair, visit.spots[0]);
        MarkPatch(root, tool, visit.spots[0]);

        auto& buzz =
            AddHeldClip(tool.object, Clip(0.07f).Loop().Position(tool.art, {{0, {}}, {0.035f, By(3, 1)}, {0.07f, {}}}));
        auto& clippings = AddSpray(tool.object, {.sprites = {Mess("canal_hair", visit)},
                                                 .rate = 16,
                                                 .life = {0.6f, 0.9f},
                                                 .area = {60, 20},
                                                 .speed = {60, 160},
                                                 .gravity = {0, -1100},
                                                 .size = {30, 50},
                                                 .angle = {0, 360},
                                                 .spin = {-300, 300}});
        // The blade buzzes in the air too, but clippings fly only while it also overlaps the hair.
        // The conjunction is evaluated before the choice between Play and Stop, so
        // TrimmerData::Instance is not touched while the trimmer stands idle.
        EveryFrame(root, [&buzz, &clippings, tool] {
            const bool running = tool.trigger.isTriggerEnable && tool.controller.isDragEnable;
            const auto blade = tool.trigger.gameObject().Get<Collider>();
            buzz.SetEnabled(running);
            running && blade->Overlaps(*TrimmerData::Instance->dirt->Get<Collider>()) ? clippings.Play()
                                                                                      : clippings.Stop();
        });
    };
    return {"Trimmer", item, module, Room::Patch, 1};
}

Step Soap() {
    const auto item = [](GameObject& root, const Visit&) {
        auto& lather = AddLayer(root, "Lather", Mess("lather"), order::kLather);
        // The lather starts hidden. SoapData keeps the handle through which Shower reaches this
        // same layer later.
        lather.gameObject().SetActive(false);
        root.Add<SoapData>().soapLayer = lather;
    };
    const auto module = [](GameObject& root, const Visit& visit) {
        const auto tool =
            AddWasher<SoapController, SoapPositionData, SoapTrigger>(root, visit, PadArt(Sprite("kit/tools/soap")));
        tool.controller.soapTrigger = tool.trigger;
        auto& bubbles = AddSpray(tool.object, Bubbles(18));
        EveryFrame(root, [&bubbles] {
            // The bubbles follow the rubbing sound and not the trigger: while the sound is silent,
            // the spray is stopped. The audio manager is read each frame, so it must exist for as
            // long as this callback runs.
            EarCategoryAudioManager::Instance->soapRubbing->IsPlaying() ? bubbles.Play() : bubbles.Stop();
        });
    };
    return {"Soap", item, module, Room::Everywhere};
}

Step Shower() {
    const auto item = [](GameObject& root, const Visit& visit) {
        auto& data = root.Add<ShowerData>();
        data.dirtLayer = AddLayer(root, "Grime", Mess("grime", visit), order::kGrime);
        // After Soap, the shower gets the very lather layer that Soap made. Without it an empty
        // layer stands in, so soapLayer still has something to point to. Run ahead of Soap's ear
        // half, this would pick the empty layer and miss the real lather.
        data.soapLayer =
            SoapData::Instance ? *SoapData::Instance->soapLayer : AddLayer(root, "No lather", {}, order::kLather);
        GameObject& grime = data.dirtLayer->gameObject();
        // The scale is kept close to 1 because the picture is large: 1.006 adds 3 pixels to a
        // width of 500.
        AddThrob(grime, ShowerData::EarAnimation, {&grime}, 1.006f);
    };
    const auto module = [](GameObject& root, const Visit& visit) {
        const ToolArt art{.sprite = Sprite("kit/tools/shower_head"), .reach = 62, .rest = Px(590, 1010)};
        const auto tool = AddWasher<ShowerController, ShowerPositionData, ShowerTrigger>(root, visit, art);
        tool.controller.showerTrigger = tool.trigger;
        tool.controller.particles = AddSpray(tool.object, {.sprites = {Sprite("kit/particles/drop")},
                                                           .rate = 90,
                                                           .life = {0.35f, 0.6f},
                                                           .area = {60, 60},
                                                           .speed = {140, 340},
                                                           .gravity = {0, -1300},
                                                           .size = {18, 36}});
    };
    return {"Shower", item, module, Room::Everywhere};
}

}  // namespace content::earcare
