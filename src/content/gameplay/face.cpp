// The face set-up: the machine pierces the nose in three places, a pin goes into each, and a bindi onto her forehead.

#include "content/gameplay/scene.h"

namespace content::decoration {
namespace {

using namespace gameplay;

/// Centre, left and right, as the girl's portrait shows them.
constexpr std::array<Vec2, 3> kNoseHoles{{{0.0, -0.93}, {-0.22, -0.8}, {0.24, -0.8}}};
constexpr std::array<const char*, 3> kPoseNames{"Middle", "Left", "Right"};
constexpr std::array<const char*, 3> kPinTags{"Nose Pin", "Left Nose Pin", "Right Nose Pin"};
constexpr Vec2 kForehead{0.02, 1.33};
constexpr float kPinScale = 0.6f;
/// The two rings, which pass into the nose; every other pin sits on the skin.
constexpr std::array kRings{3, 11};
/// Where, in a ring's own space, the nose hides it: the top of a ring through the septum, the part of a ring
/// through a nostril that curls inwards, under the rim. A nostril ring hangs outwards, mirrored on the right.
constexpr std::array<Vec3, 3> kRingMaskPlaces{{{0, 0.012}, {0.1, -0.03}, {-0.1, -0.03}}};
constexpr std::array<Vec3, 3> kRingMaskSizes{{{0.34, 0.09, 1}, {0.18, 0.16, 1}, {0.18, 0.16, 1}}};
constexpr float kMachineScale = 0.6f;
/// The gun's needle from its pivot, at its scale.
constexpr Vec2 kNeedle = Vec2(-110, 69) / 128 * kMachineScale;
constexpr Vec3 kMachineRest{1.3, -2.7};
constexpr Vec3 kPinRest{1.1, -1.4}, kBindiRest{-1.1, -1.4};

GameObject& AddNoseHole(GameObject& face, int number) {
    const Vec2 at = kNoseHoles[number];
    GameObject& hole = face.AddChild(fmt::format("Nose Hole {}", number), at);
    if (number == 0) hole.SetTag("Nose");
    hole.Add<BoxCollider>(Vec2(0.3, 0.3)).SetEnabled(false);
    GameObject& mark = hole.AddChild("Mark").SetActive(false).SetLocalScale(0.4f);
    mark.Add<SpriteRenderer>(Art("portraits/hole"), Layer::kHoles).color = Color(1, 1, 1, 0);
    // The machine's pose on the face when its needle is on the hole.
    hole.AddChild("Machine Pose").SetLocalPosition(at - kNeedle);
    AddTargetRing(hole, "Hint", {}, 0.4f);
    return hole;
}

GameObject& AddMachine(GameObject& face, GameObject& centre) {
    GameObject& machine = face.AddChild("Nose Machine", kMachineRest).SetLocalScale(kMachineScale).SetActive(false);
    const Sprite gun = Art("machines/nose_gun");
    machine.Add<SpriteRenderer>(gun, Layer::kMachine);
    AddFingerBox(machine, gun, kMachineScale);
    machine.Add<Body>();
    GameObject& hint = machine.AddChild("Hint");
    // Drawn in register with the gun, inside it; it shoots out of the nozzle and back.
    GameObject& plunger = machine.AddChild("Plunger");
    plunger.Add<SpriteRenderer>(Art("machines/nose_plunger"), Layer::kMachine - 1);
    machine.AddChild("Spare");
    AddTapIndicator(machine, {0.6, 0.9});
    GameObject& needle = machine.AddChild("GameObject", kNeedle / kMachineScale);
    needle.Add<CircleCollider>(0.25f);
    needle.Add<MachineCollisionDetection>();
    machine.Add<Animator>().AddState("Idle").AddState(
        "NoseMachineAnimation", Clip(0.5f).Shift(plunger, {{0, {}}, {0.12f, {-0.25, 0.16}}, {0.5f, {}}}));
    machine.Add<Drag>();
    kit::AddDragHint(hint, "Glove", {}, centre).SetActive(true);
    return machine;
}

void AddNosePins(FaceCategory& face, UiManager& ui, GameObject& picture) {
    const auto styles = face.sprites->GameSpriteData.nosePinImages.size();
    for (int hole = 0; hole < 3; ++hole) {
        GameObject& pin = picture.AddChild(fmt::format("{} Nose Pin", kPoseNames[hole]), kNoseHoles[hole]);
        // The prop is larger in the hand, and shrinks to this as it lands.
        pin.SetLocalScale(kPinScale)
            .SetActive(false)
            .Add<SpriteRenderer>(Sprite(), hole == 0 ? 0 : Layer::kJewel)
            .maskInteraction = MaskInteraction::VisibleOutsideMask;
        // The centre pin sorts in a group of its own, inside which it lies at the bottom.
        const int order = hole == 0 ? 0 : Layer::kJewel;
        pin.AddChild("Mask").Add<SpriteMask>(Art("earrings/hoop_mask"), OrderRange{order, order});
        if (hole == 0) pin.Add<SortingGroup>(Layer::kJewel);
        (hole == 0 ? face.CenterNosePin : hole == 1 ? face.LeftNosePin : face.RightNosePin) = pin;

        GameObject& target = picture.AddChild(fmt::format("{} Pin Target", kPoseNames[hole]), kNoseHoles[hole]);
        target.SetTag(kPinTags[hole]).Add<BoxCollider>(Vec2(0.32, 0.32)).SetEnabled(false);
        AddTargetRing(target, "Marker", {}, 0.4f);
        ui.NosePinCollides.push_back(target);

        NoseData poses;
        poses.name = kPoseNames[hole];
        poses.nosePinPosition.assign(styles, Vec3(kNoseHoles[hole]));
        poses.nosePinRotation.assign(styles, Vec3());
        poses.maskPosition.assign(styles, Vec3(0, 4));
        poses.maskRotation.assign(styles, Vec3());
        poses.maskScale.assign(styles, Vec3::All(0.01f));
        for (const int ring : kRings) {
            poses.maskPosition.at(ring) = kRingMaskPlaces[hole];
            poses.maskScale.at(ring) = kRingMaskSizes[hole];
        }
        face.NosePinData.nosePinData.push_back(std::move(poses));
    }
    face.CenterNoseCollider = ui.NosePinCollides[0];
    face.LeftNoseCollider = ui.NosePinCollides[1];
    face.RightNoseCollider = ui.NosePinCollides[2];
    face.NosePinDragButton = AddProp(picture, "Nose Pin Drag Button", kPinRest, {0.55, 0.55}, Layer::kProp);
    GuideTo(*face.NosePinDragButton, ui.NosePinCollides, 0);
}

void AddBindi(GameObject& picture) {
    GameObject& worn = picture.AddChild("Bindi", kForehead).SetTag("Bindi").SetActive(false);
    worn.Add<SpriteRenderer>(Sprite(), Layer::kJewel);
    worn.Add<BoxCollider>(Vec2(0.4, 0.4));
    GameObject& prop = AddProp(picture, "Bindi Button", kBindiRest, {0.6, 0.6}, Layer::kProp);
    kit::AddDragHint(prop.Child(0), "Glove", {}, worn).SetActive(true);
}

void AddBar(const DecorationScene& scene) {
    UiManager& ui = scene.ui;
    GameManager& game = scene.game;
    GameObject& bar = scene.bars.AddChild("Face Bar").SetActive(false);
    game.faceCategory.FaceCategoryPanel = bar;
    GameObject& buttons = bar.AddChild("Face Buttons");
    bar.AddChild("Bindi Guide").SetActive(false);

    AddPhotoButton(scene, buttons, BarSlot(0));
    GameObject& machine = AddMachineKey(buttons, "Nose Machine Button", Art("machines/nose_gun"),
                                        [&game] { game.OnPressingNoseMachineButton(); });
    ui.machineButton = machine;
    Button& bindi = AddPictureKey(buttons, "Bindi Category Button", Art("bindis/lotus"), kit::Tone::Pink, BarSlot(2),
                                  [&ui] { ui.OpenBindiSelectionPanel(); });
    Button& pins = AddPictureKey(buttons, "Nose Pin Category Button", Art("icons/nose_pin"), kit::Tone::Pink,
                                 BarSlot(3), [&game] { game.OnPressingNoseButton(); });
    pins.interactable = false;
    ui.faceCategoryButtons = {bindi.gameObject(), pins.gameObject()};
    // Once the holes are pierced, the glove asks for the bindi first and then a pin for each hole, whenever no panel
    // is open and no jewel waits to be put on.
    const auto free = [&ui, &face = game.faceCategory](const Button& key) {
        return key.interactable && key.gameObject().IsActive() && !ui.currentActiveGameObject &&
               !face.FaceImage->Child(2).IsActive() && !face.NosePinDragButton->IsActive();
    };
    AddIdleGlove(bindi.gameObject(), [&ui, &bindi, free] { return !ui.FaceTask[0] && free(bindi); });
    AddIdleGlove(pins.gameObject(), [&ui, &pins, free] { return ui.FaceTask[0] && !ui.FaceTask[1] && free(pins); });
    ui.faceNextButton = bar.AddChild("Face Next").SetActive(false);
}

}  // namespace

void BuildFace(const DecorationScene& scene) {
    GameManager& game = scene.game;
    FaceCategory& face = game.faceCategory;
    UiManager& ui = scene.ui;
    face.sprites = scene.sprites;
    face.mainCamera = scene.camera;

    GameObject& picture = CreateObject("Face Picture").SetActive(false);
    picture.Add<SpriteRenderer>(Art("portraits/face"), Layer::kPicture);
    face.FaceImage = picture;
    // She blinks now and then, though never for the before and after photos.
    GameObject& blink = picture.AddChild("Blink", Art("portraits/blink").Home()).SetActive(false);
    blink.layer = kit::kNoPhotoLayer;
    blink.Add<SpriteRenderer>(Art("portraits/blink"), Layer::kPicture + 1);
    picture.Add<Animator>().AddState("Blink", Clip(4.2f).Loop().Active(blink, {{0, false}, {4, true}, {4.18f, false}}));
    AddBindi(picture);

    for (int hole = 0; hole < 3; ++hole) ui.NoseHolesCollides.push_back(AddNoseHole(picture, hole));
    game.leftNose = ui.NoseHolesCollides[1]->Get<BoxCollider>();
    game.ringNose = ui.NoseHolesCollides[2]->Get<BoxCollider>();
    face.NoseMachine = AddMachine(picture, *ui.NoseHolesCollides[0]);
    AddNosePins(face, ui, picture);
    AddBar(scene);
}

}  // namespace content::decoration
