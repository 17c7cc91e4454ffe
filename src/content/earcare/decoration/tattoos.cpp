#include <tuple>

#include "content/earcare/decoration/bar.h"
#include "content/earcare/decoration/tattoo_panels.h"
#include "content/kit/kit.h"
#include "earcare/decoration/tattoo_item_controller.h"

namespace content::earcare {
namespace {

using namespace TrelvicNew;

constexpr float kCloseUpSize = 8;
constexpr int kTattooOrder = 6;
constexpr float kCanScale = 0.55f;
/// From a tattoo to the middle of its close-up, which leaves room for the bar, and to the nozzle of the resting can.
constexpr Vec2 kToCamera{0, -1.9}, kToNozzle{-1.5, -4.9};

struct Place {
    std::string name;
    Vec2 at;
    /// A tattoo starts at its largest, because the plus button starts switched off.
    float scale;
    /// Where the painter puts the can, within the can's parent.
    Vec2 canRest;
};

ParticleStyle Mist() {
    return {.sprites = {Sprite("kit/particles/mist")},
            .rate = 60,
            .loop = true,
            .life = {0.25f, 0.45f},
            .area = {0.5, 0.5},
            .speed = {1, 3.5f},
            .drag = 2,
            .size = {0.6f, 1.3f},
            .growth = 1.8f,
            .fadeOut = 0.8f};
}

/// Each painter has a can of its own, since one tints the paint in it and the other changes its picture.
void AddCan(ColorPainting& painter, GameObject& stand) {
    const Sprite tin = DecorationArt("spray/can"), window = DecorationArt("spray/window");
    GameObject& can = stand.AddChild("Spray Can").SetActive(false);
    can.Add<SortingGroup>(order::kTool);
    can.Add<BoxCollider>(tin.Size() + Vec2(1.2, 0.6), tin.Bounds().Centre());

    // As large as the window is high, as are the glitters that may take its place.
    const Sprite plainPaint(Texture::Create(1, 1, Color::White()), 1 / 4.16f);
    can.AddChild("Paint", tin.Point("middle")).Add<SpriteRenderer>(plainPaint).maskInteraction =
        MaskInteraction::VisibleInsideMask;
    can.AddChild("Window").Add<SpriteMask>(window);
    can.AddChild("Tin").Add<SpriteRenderer>(tin, 1);

    painter.burshDrag = can;
    painter.brushParticles = can.AddChild("Mist").Add<ParticleSystem>(Mist(), -1);
    painter.indication = stand.AddChild("Spray Hint").SetActive(false);
    kit::AddDragHint(*painter.indication, "Glove", {tin.Point("middle").x, 1}, painter.gameObject()).SetActive(true);
    painter.SetEnabled(false);
}

/// Gives the area's parent, stencil, tattoo, mask, camera position and camera size.
auto AddArea(GameObject& root, const Place& place) {
    GameObject& parent = root.AddChild(place.name + " Tattoo", place.at).SetLocalScale(place.scale).SetActive(false);
    parent.Add<SortingGroup>(kTattooOrder);

    auto& tattoo = parent.AddChild("Ink").Add<SpriteRenderer>();
    tattoo.maskInteraction = MaskInteraction::VisibleInsideMask;
    auto& mask = parent.AddChild("Outline").SetActive(false).Add<SpriteMask>();
    auto& stencil = parent.AddChild("Stencil").Add<SpriteRenderer>(Sprite(), 1);

    GameObject& stand = root.AddChild(place.name + " Cans", place.at + kToNozzle - place.canRest * kCanScale);
    stand.SetLocalScale(kCanScale);
    AddCan(tattoo.gameObject().Add<ColorPainting>(), stand);
    AddCan(tattoo.gameObject().Add<GlitterAndTexturePainting>(), stand);
    return std::tuple(&parent, &stencil, &tattoo, &mask, Vec3(place.at + kToCamera, -10), kCloseUpSize);
}

void BuildSkin(GameObject& root, const Visit& visit) {
    const auto ear = AddArea(root, {"Ear", visit.Point("tattoo") + Vec2(-8, 62) * kPx, 1, {2.5, -2.29}});
    // Low on the neck and towards the throat, below the longest earring that hangs from the lobe, and above the collar.
    const auto neck = AddArea(root, {"Neck", visit.Point("neck") + Vec2(-40, -25) * kPx, 1.4f, {5.1, -12.9}});

    auto& items = root.Add<TattooItemController>();
    std::tie(items.earTattooParent, items.earTattooBase, items.earTattoo, items.earTattooMask, items.earCameraPos,
             items.earCameraSize) = ear;
    std::tie(items.neckTattooParent, items.neckTattooBase, items.neckTattoo, items.neckTattooMask, items.neckCameraPos,
             items.neckCameraSize) = neck;
    items.cameraSize = kViewSize;
    items.cameraPosition = {0, 0, -10};
}

}  // namespace

Step Tattoo(TattooAreas areas) {
    return {.name = "Tattoo", .item = BuildSkin, .module = [areas](GameObject& root, const Visit& visit) {
                BuildTattooPanels(root, visit, areas);
            }};
}

}  // namespace content::earcare
