// The ear set-up: the machine pierces holes along the lobe and the rim, earrings go into them, and the skin in front of
// the ear and the neck below it take a tattoo each.

#include "content/gameplay/scene.h"

namespace content::decoration {
namespace {

using namespace gameplay;

/// Where the machine can pierce, on the picture. Hole 0, the lobe, comes first.
constexpr std::array<Vec2, 7> kHoles{
    {{-0.3, -0.8}, {0.17, -0.56}, {1.26, 0.83}, {1.5, 1.8}, {1.26, 2.77}, {0.29, 3.42}, {-0.72, 2.86}}};
/// The earring styles that are rings through the skin.
constexpr std::array kHoops{2, 10};
constexpr float kMachineScale = 0.7f;
/// The gun's nozzle from its pivot, at its scale.
constexpr Vec2 kNozzle = Vec2(-150, 20) / 128 * kMachineScale;
constexpr Vec3 kMachineRest{1.0, -2.6};
constexpr Vec3 kEarringRest{-1.6, -2.7};
constexpr Vec2 kEarTattooSpot{-1.5, 0.4}, kNeckTattooSpot{0.2, -2.55};

/// Holes on the rim are pierced with the gun turned round, so that it stays on the screen.
bool OnRim(Vec2 hole) { return hole.x > 0.6f; }

GameObject& AddHole(GameObject& picture, int number, Vec2 at) {
    GameObject& hole = picture.AddChild(fmt::format("Ear Hole {}", number), at).SetTag("Ear");
    hole.Add<BoxCollider>(Vec2(0.5, 0.5)).SetEnabled(false);
    GameObject& mark = hole.AddChild("Mark").SetActive(false);
    mark.Add<SpriteRenderer>(Art("portraits/hole"), Layer::kHoles).color = Color(1, 1, 1, 0);
    mark.SetLocalScale(0.8f);
    hole.AddChild("Flush").SetActive(false).Add<SpriteRenderer>(Art("portraits/flush"), Layer::kHoles - 1);
    // The machine's pose on the picture when its nozzle is on the hole.
    const bool turned = OnRim(at);
    GameObject& pose = hole.AddChild("Machine Pose");
    pose.SetLocalPosition(at - (turned ? Vec2(-kNozzle.x, kNozzle.y) : kNozzle));
    pose.SetLocalEuler({0, turned ? 180.0f : 0, 0});
    AddTargetRing(hole, "Hint", {}, 0.6f);
    return hole;
}

GameObject& AddMachine(GameObject& picture, std::vector<Obj> holes) {
    GameObject& machine = picture.AddChild("Ear Machine", kMachineRest).SetLocalScale(kMachineScale).SetActive(false);
    const Sprite gun = Art("machines/ear_gun");
    machine.Add<SpriteRenderer>(gun, Layer::kMachine);
    AddFingerBox(machine, gun, kMachineScale);
    machine.Add<Body>();
    machine.AddChild("Hint");
    // Drawn in register with the gun, inside it; it shoots out of the nozzle and back.
    GameObject& needle = machine.AddChild("Needle");
    needle.Add<SpriteRenderer>(Art("machines/ear_plunger"), Layer::kMachine - 1);
    AddTapIndicator(machine, {0.37, 0.7});
    machine.Add<Animator>().AddState("Idle").AddState(
        "EarMachineAnimation", Clip(0.5f).Shift(needle, {{0, {}}, {0.12f, {-0.3, 0}}, {0.5f, {}}}));
    machine.Add<Drag>();
    GuideTo(machine, std::move(holes), 3);
    return machine;
}

void AddEarrings(EarCategory& ear, GameObject& picture) {
    for (int number = 0; number < std::ssize(kHoles); ++number) {
        GameObject& worn = picture.AddChild(fmt::format("Earring {}", number), kHoles[number]).SetActive(false);
        auto& earring = worn.Add<SpriteRenderer>(Sprite(), Layer::kJewel);
        earring.maskInteraction = MaskInteraction::VisibleOutsideMask;
        worn.AddChild("Mask").Add<SpriteMask>(Art("earrings/hoop_mask"), OrderRange{Layer::kJewel, Layer::kJewel});
        ear.EarRingsImages.push_back(earring);

        GameObject& target = picture.AddChild(fmt::format("Earring Target {}", number), kHoles[number]);
        target.SetTag("Ear Pin").Add<BoxCollider>(Vec2(0.7, 0.7)).SetEnabled(false);
        AddTargetRing(target, "Marker", {}, 0.55f);
        ear.EarRingsColliders.push_back(target);

        // The hook in the hole. A hoop goes in at the front and round behind the skin, so the mask hides the upper
        // half of one side of it; for studs and drops it waits out of the way.
        EarRingPositionData poses;
        const auto styles = ear.sprites->GameSpriteData.EarRingSprites.size();
        poses.earRingPosition.assign(styles, Vec3(kHoles[number]));
        poses.earRingRotation.assign(styles, Vec3());
        poses.maskPosition.assign(styles, Vec3(0, 4));
        poses.maskRotation.assign(styles, Vec3());
        poses.maskScale.assign(styles, Vec3::All(0.01f));
        for (const int hoop : kHoops) {
            poses.maskPosition.at(hoop) = {0.15, -0.13};
            poses.maskScale.at(hoop) = {0.3, 0.36, 1};
        }
        ear.earRingsData.noseRingPositions.push_back(std::move(poses));
    }
    ear.EarPinDragButton = AddProp(picture, "Ear Pin Drag Button", kEarringRest, {1, 1.3}, Layer::kProp);
    ear.EarPinDragButton->Get<BoxCollider>()->offset = {0, -0.45};
    GuideTo(*ear.EarPinDragButton, ear.EarRingsColliders, 0);
}

void AddBar(const DecorationScene& scene) {
    UiManager& ui = scene.ui;
    GameManager& game = scene.game;
    GameObject& bar = scene.bars.AddChild("Ear Bar").SetActive(false);
    game.earCategory.EarCategoryPanel = bar;
    GameObject& buttons = bar.AddChild("Ear Buttons");
    ui.UiButtons = buttons;

    AddPhotoButton(scene, buttons, BarSlot(0));
    GameObject& machine = AddMachineKey(buttons, "Ear Machine Button", Art("machines/ear_gun"),
                                        [&game] { game.OnPressingEarRingMachineButton(); });
    ui.EarMachineButton = machine;
    const auto category = [&](std::string name, Sprite picture, int slot, Action<> click) -> Obj {
        Button& button = AddPictureKey(buttons, std::move(name), std::move(picture), kit::Tone::Pink, BarSlot(slot),
                                       std::move(click));
        button.interactable = false;
        return button.gameObject();
    };
    ui.EarCategoryButtons = {
        category("Ear Tattoo Button", Art("icons/ear_tattoo"), 3, [&game] { game.OnPressingEarTatoButton(); }),
        category("Earring Button", Art("earrings/teardrop"), 2, [&game] { game.OnPressingEarPinButton(); }),
        category("Neck Tattoo Button", Art("icons/neck_tattoo"), 4, [&game] { game.OnPressingNecktatoButton(); })};
    // Once the holes are pierced, the glove asks for an earring, then the ear tattoo, then the neck tattoo, whenever
    // no panel is open and no earring waits to be put on.
    const std::array<int, 3> order{1, 0, 2};
    for (std::size_t step = 0; step < order.size(); ++step) {
        GameObject& key = *ui.EarCategoryButtons[order[step]];
        AddIdleGlove(key, [&ui, &ear = game.earCategory, &key, step] {
            for (std::size_t before = 0; before < step; ++before) {
                if (!ui.EarTask[before]) return false;
            }
            return !ui.EarTask[step] && key.Get<Button>()->interactable && key.IsActive() &&
                   !ui.currentActiveGameObject && !ear.EarPinDragButton->IsActive();
        });
    }

    // The spray can rests at the right of the close-up, so the Next button that comes while it paints stands at the
    // left, where reaching for the can cannot end the painting.
    ui.nextButtonForEarCategory =
        kit::AddNextButton(bar, [&ui] { ui.OnNextButtonOfEarCategory(); }, "Tattoo Next", {-kNextPlace.x, kNextPlace.y})
            .gameObject();
    ui.taskCompleteNextButtonForEarCategory =
        kit::AddNextButton(
            bar, [&ui] { ui.OnTaskCompleteOfEarCategory(); }, "Ear Done Button", kNextPlace)
            .gameObject();
    ui.earPin = bar.AddChild("Earring Place");
}

}  // namespace

void BuildEar(const DecorationScene& scene) {
    GameManager& game = scene.game;
    EarCategory& ear = game.earCategory;
    UiManager& ui = scene.ui;
    ear.sprites = scene.sprites;

    GameObject& picture = CreateObject("Ear Picture").SetActive(false);
    picture.Add<SpriteRenderer>(Art("portraits/ear"), Layer::kPicture);
    ear.EarSideIamge = picture;
    GameObject& spot = picture.AddChild("Tattoo Spot");
    spot.AddChild("Spare");
    kit::AddEmitter(spot, "Sparkles", kit::InWorld(kit::Sparkle(), 3.45f), kEarTattooSpot);
    spot.Child(1).SetActive(false);

    for (int number = 0; number < std::ssize(kHoles); ++number) {
        ear.EarHolesColliders.push_back(AddHole(picture, number, kHoles[number]));
    }
    ui.EarMachine = AddMachine(picture, ear.EarHolesColliders);
    AddEarrings(ear, picture);

    ear.earTatooObject = AddTattoo(picture, "Tatoo", kEarTattooSpot, 0.6f, false, false).object;
    ear.neckTatooObject = AddTattoo(picture, "Neck Tatoo", kNeckTattooSpot, 0.5f, true, false).object;
    ui.EarTatoObject = ear.earTatooObject;
    ui.NeckTatoObject = ear.neckTatooObject;
    ear.tatoPositions = picture.AddChild("Tattoo Places");
    ear.tatoPositions->AddChild("Ear Tattoo Place", kEarTattooSpot);
    ear.tatoPositions->AddChild("Neck Tattoo Place", kNeckTattooSpot);

    AddBar(scene);
}

}  // namespace content::decoration
