/*
 * Assembles the upper lips level and fills the scene's upperLipsTreatmentData with handles to what
 * it built. BuildUpperLips first makes the parents, then hangs the worms, the cracks with their
 * glue and tissue, and the piercing choice on them. Most parts start hidden, with idle animators
 * and boxes, and wait to be switched on through that data or the registered hints. Buttons and the
 * end of the glue clip report back through the screen manager and the events component.
 */
#include "content/teethlips/lips/guides.h"
#include "content/teethlips/lips/tools.h"
#include "content/teethlips/lips/worms.h"
#include "teethlips/hub/position_data.h"
#include "teethlips/lips/animation_events.h"

namespace content::lips {
namespace {

using namespace teethlips;
using Events = UpperLipsAnimationEventController;

// The same angle turns the offsets of InCloseUp and the tray, so the tray stays in line with the
// tools laid out around it.
constexpr float kTilt = Positions::CameraRotationForUpperLipsTreatment.z;
constexpr int kPiercings = 8;

/// A place in the tilted close-up, from its middle.
Vec2 InCloseUp(Vec2 at) { return Positions::CameraPositionForUpperLipsTreatment.xy() + Rotated(at, kTilt); }

GameObject& AddTears(GameObject& parent) {
    GameObject& tears = parent.AddChild("Tears");
    AddInPlace(tears, "Tracks", Sprite("lips/face/tear_tracks"), Order::kLips - 1);
    // One emitter on each side, mirrored about the middle of the mouth. They play on being
    // enabled, so showing the parent is enough to start the tears.
    for (const float side : {-1.0f, 1.0f}) {
        auto& drops =
            tears.AddChild("Drops", MouthScene::kMouthCentre + Vec2(side * 1.22f, 1.2f)).Add<ParticleSystem>();
        drops.style = {.sprites = {Sprite("kit/mess/drop")},
                       .rate = 1.6f,
                       .loop = true,
                       .life = {1.5f, 1.9f},
                       .direction = {-90},
                       .speed = {0.2f},
                       .gravity = {0, -1.3},
                       .size = {0.15f, 0.2f}};
        drops.sortingOrder = Order::kLips;
        drops.playOnEnable = true;
    }
    return tears;
}

/// One ribbon of glue closes all the cracks.
BottomLipsRepairGlueData AddCracks(const MouthScene& scene, GameObject& lip, GameObject& tools) {
    // The drawing's y points down, so -50 lies 50 / 320, about 0.16 units, above the centre of the
    // mouth. The half length places the spot, the ribbon's pivot and both ends of the nozzle's
    // stroke, which keeps glue and nozzle on one line.
    constexpr Vec2 kMiddle = OnLips(0, -50), kHalfLength{0.68, 0};
    // The ribbon spreads from 0.35 to 1.95 s, the very span in which Squeezing moves the nozzle.
    // Both have to use the same flow time, and their two animators have to start together, for the
    // glue to follow the tube.
    constexpr float kFlowSeconds = 1.6f, kFrom = GlueTube::kFlowStart, kTo = kFrom + kFlowSeconds;
    GameObject& bruise = AddSprite(lip, "Bruise", "lips/wounds/bruise", Order::kBruise, kMiddle);
    GameObject& cracks = lip.AddChild("Cracks", kMiddle);
    for (const float x : {-0.45f, -0.1f, 0.2f, 0.48f}) {
        // The tilt grows with the distance from the middle and changes sides there: 22.5 degrees
        // at -0.45 and -24 at 0.48.
        AddSprite(cracks, "Crack", "lips/wounds/crack", Order::kWound, {x, 0})
            .SetLocalAngle(x * -50)
            .SetLocalScale(0.85f);
    }

    // Stands at the left end of the stroke, and the ribbon is pivoted there too, so that scaling x
    // from 0 to 1 draws it out to the right.
    GameObject& spot = tools.AddChild("0", kMiddle - kHalfLength);
    auto& ribbon = spot.Add<SpriteRenderer>(Sprite("lips/wounds/glue_ribbon").PivotedAt(-kHalfLength), Order::kMess);
    // Invisible until the clip runs. The clip makes it opaque at once, but its width stays zero
    // until the glue flows.
    ribbon.color.a = 0;
    AddIdleAnimator(spot).AddState(
        "Spread", Clip(kTo).Alpha(ribbon, {{0, 1}}).Scale(spot, {{kFrom, {0, 0.6, 1}}, {kTo, {1, 1, 1}}}));

    const GlueTube glue = AddGlueTube(scene, tools, InCloseUp({0, -1.35}));
    Clip squeeze = glue.Squeezing(kMiddle - kHalfLength, kMiddle + kHalfLength, kFlowSeconds);
    // Reports at the very end of the clip, at 2.25 s, when the tube is upright again. The event
    // goes in before the clip is handed to the animator. The events component sits on the tool, so
    // the reference lasts as long as the tool does.
    squeeze.At(squeeze.Length(), [&events = glue.tool.Add<Events>()] { events.OnRepairGlueAnimationComplete(); });
    AddIdleAnimator(glue.tool).AddState("Upper_Lips_Repair_Glue_Animation", squeeze);
    AddCarryHint(scene, "Upper Lips Repair Glue Indication", glue.tool, glue.tip, {spot});
    AddArrowHint(scene, "Upper Lips Repair Glue Drag Indication", {spot});

    GameObject& tissue = AddTissue(scene, tools, InCloseUp({-0.2, -1.85}));
    // The tissue is both tool and tip, so the hint shows no likeness of it, and the glove rubs
    // across the spot at the end.
    AddCarryHint(scene, "Upper Lips Tissue Box Indication", tissue, tissue, {spot}, kTissueRub);
    AddRubHint(scene, "Upper Lips Tissue Box Drag Indication", {spot});
    // Filled by position, so the order has to follow the struct's fields. The four cracks share
    // one entry because a single ribbon covers them.
    return {glue.tool, tissue, glue.tip, {bruise.Get<SpriteRenderer>()}, {{spot, cracks, {}}}};
}

void AddPiercingCard(TeethAndLipsUiManager& ui, GameObject& window, int i) {
    constexpr Vec2 kSize{140, 140};
    // Two rows of four, centred: the columns are at -228, -76, 76 and 228, so card 5 is at (-76,
    // -70).
    const Vec2 at{(i % 4 - 1.5f) * 152, i < 4 ? 82 : -70};
    const auto choose = [&ui, i] { ui.OnPressingLipsPiercingSelection(i); };
    GameObject& card = kit::AddPictureButton(window, "Piercing " + std::to_string(i),
                                             kit::Toned("kit/ui/card", kit::Tone::Sky), at, choose, kSize)
                           .gameObject();
    kit::AddPicture(card, Sprite("lips/piercings/card_" + std::to_string(i)), {0, 4}, {112, 112});
    // Pushed in step with the cards, so position i belongs to card i only while cards are added in
    // rising order from 0.
    ui.lipsSelectedIcon.push_back(
        kit::AddPicture(card, Sprite("kit/ui/highlight"), {0, 3}, kSize + Vec2(14, 14)).gameObject().SetActive(false));
    // Only the cards past the free ones get this icon, so the list is shorter: card i has entry i
    // - kFreePiercings.
    if (i >= TeethAndLipsUiManager::kFreePiercings) {
        ui.lipsRewardIcon.push_back(kit::AddPicture(card, kit::Icon("video"), {44, -42}, {62, 62}).gameObject());
    }
}

LipsPiercing AddPiercings(const MouthScene& scene, GameObject& parent) {
    LipsPiercing data;
    data.lipsPiercingParent = parent.AddChild("Piercing", MouthScene::kMouthCentre).SetActive(false);
    data.lipsPiercing =
        data.lipsPiercingParent->AddChild("Worn").SetActive(false).Add<SpriteRenderer>(Sprite(), Order::kMess);

    GameObject& canvas = kit::AddOverlay("Piercing Choice", 10);
    GameObject& window = kit::AddWindow(canvas, "", {700, 400}, {0, -430});
    // Pictures and cards are added in the same pass, so that the index a card reports picks its
    // own picture from `piercingList`.
    for (int i = 0; i < kPiercings; ++i) {
        data.piercingList.emplace_back("lips/piercings/worn_" + std::to_string(i));
        AddPiercingCard(scene.ui, window, i);
    }
    kit::PopIn(window);
    data.LipsPiercingSelection = window.SetActive(false);

    // Belongs to the canvas and not to the window, so hiding the window does not hide the button.
    GameObject& next = kit::AddNextButton(canvas,
                                          [&ui = scene.ui] {
                                              AudioManager::Click();
                                              ui.OnPressedUpperLipsNextButton();
                                          },
                                          "Piercing Next Button", {262, -150})
                           .gameObject();
    scene.ui.nextButtonForUpperLips = next;
    GameObject& hint = kit::AddTapHint(window, "Piercing Hint", {-76, 70});
    // Runs on the window, because a hook on the hint itself would stop once the hint was switched
    // off. The hint shows exactly while the next button is inactive.
    EveryFrame(window, [&hint, &next] { hint.SetActive(!next.IsActiveSelf()); });
    return data;
}

}  // namespace

// Starts with the parents, because the steps below attach to them. `treatment` is hidden, so
// everything hung from it, tools and tray included, appears only when it is shown.
void BuildUpperLips(const MouthScene& scene) {
    UpperLipsTreatmentData& data = scene.game.upperLipsTreatmentData;
    GameObject& root = CreateObject("Upper Lips");
    GameObject& lip = root.AddChild("Ailments");
    GameObject& layers = root.AddChild("Lips");
    GameObject& treatment = root.AddChild("Treatment").SetActive(false);
    // The same picture as the plain lips below, so the treatment shows lips of its own whether or
    // not `layers` is active.
    AddInPlace(treatment, "Swollen Lips", Sprite("lips/mouth/swollen_upper"), Order::kLips);
    scene.Register(kit::AddDoubleTapHint(root, "Upper Lips Double Tap", OnLips(0, 0)));

    data.lipsLayerParent = layers;
    data.eyesTearActivity = AddTears(root);
    data.upperLipsTreatmentParent = treatment;
    data.lips = {AddInPlace(layers, "Plain Lips", Sprite("lips/mouth/swollen_upper"), Order::kLips),
                 AddInPlace(layers, "Pouting Lips", Sprite("lips/mouth/pout"), Order::kLips).SetActive(false),
                 AddInPlace(layers, "Healed Lips", Sprite("lips/mouth/smile"), Order::kLips).SetActive(false)};
    // Relies on the healed lips being last in the list. The sparkle plays when they are enabled,
    // with no call of its own.
    data.lips.back()->Add<ParticleSystem>(kit::InWorld(kit::Sparkle(), 8), Order::kMarker).playOnEnable = true;

    // AddTray returns the bin and not the tray, so it is the bin that the worms are given.
    data.upperLipsWormsData =
        AddWorms<Events>(scene, lip, treatment, AddTray(scene, treatment, InCloseUp({-0.3, -2.05}), kTilt),
                         {.white = Positions::TweezerPositionForUpperLipsWhiteWorms,
                          .brown = Positions::TweezerPositionForUpperLipsBrownWorms,
                          .other = Positions::TweezerPositionForUpperLipsOtherWorms,
                          .centre = OnLips(0, -70),
                          .stretch = {2.2, 0.75},
                          .reach = {0.09, 0.13},
                          .gripAngle = -129.265f,
                          .leans = {-30, 10, 50, 35, -55, 50, 0, -30},
                          .hint = "Upper Lips Tweezer Indication",
                          .dragHint = "Upper Lips Tweezer Drag Indication"});
    data.upperLipsRepairGlueData = AddCracks(scene, lip, treatment);
    data.LipsPiercing = AddPiercings(scene, root);
}

}  // namespace content::lips
