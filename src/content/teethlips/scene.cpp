/*
 * Assembles the scene around one part of the mouth: camera, interface and services first, then the
 * game manager and the face, and last the part that the static selector names. The references to
 * all of these travel in a MouthScene, through which the part's builder hangs its objects and
 * hints on the shared services.
 */
#include "content/teethlips/scene.h"

#include "content/teethlips/lips/layout.h"
#include "content/teethlips/sounds.h"
#include "content/teethlips/teeth/teeth_part.h"

namespace content {
namespace {

using namespace teethlips;

/// Returns the worried eyes.
GameObject& AddFace() {
    GameObject& face = CreateObject("Face");
    AddInPlace(face, "Portrait", Sprite("lips/face/portrait"), -10);
    AddInPlace(face, "Close-up", Sprite("lips/face/close_up"), -9);
    return AddInPlace(face, "Worry", Sprite("lips/face/worry"), -8);
}

}  // namespace

GameObject& AddInPlace(GameObject& parent, std::string name, const Sprite& sprite, int order) {
    GameObject& object = parent.AddChild(std::move(name), sprite.Home());
    object.Add<SpriteRenderer>(sprite, order);
    return object;
}

// The entry takes the object's name at this moment, so the hint must have its final name before it
// is registered.
GameObject& MouthScene::Register(GameObject& hint) const {
    hints.multipleSideIndicationData.push_back({hint.name, hint});
    return hint;
}

MouthScene::ProgressBar MouthScene::AddProgressBar() const {
    GameObject& bar = hud.AddChild("Progress Bar", {0, -400});
    kit::AddPicture(bar, Sprite("kit/ui/bar_track"));
    Image& fill = kit::AddPicture(bar, Sprite("kit/ui/bar_fill"));
    fill.fillAmount = 0;
    kit::PopIn(bar);
    return {bar.SetActive(false), fill};
}

void BuildTeethAndLipsScene() {
    kit::AddMainCamera(5);
    auto& ui = CreateObject("Ui").Add<TeethAndLipsUiManager>();
    GameObject& hud = kit::AddHud(ui);
    kit::AddLevelEnd(ui, {.centre = {0.24, 0.4}, .height = 5.6f});

    GameObject& services = CreateObject("Services");
    AddMouthSounds(services);
    auto& hints = services.Add<TeethAndLipsIndicationManager>();
    services.Add<TeethAndLipsMovementManager>();
    services.Add<TeethAndLipsCameraTransition>();

    auto& game = CreateObject("Game").Add<TeethAndLipsGameManager>();
    game.nextButton = kit::AddNextButton(hud, {});

    // This is a local bundle of references. The objects in it live on, but the bundle ends with
    // this function, so a callback that runs later must not hold a reference to it.
    const MouthScene scene{game, ui, hints, hud, AddFace()};
    // Both treatments get the same eyes, whichever part is built.
    game.bottomLipsTreatmentData.eyeBrown = game.teethTreatmentData.eyeBrown = scene.worry;
    switch (TeethAndLipsGameManager::teethAndLips) {
        case TeethAndLips::BottomLips:
            lips::BuildBottomLips(scene);
            break;
        case TeethAndLips::UpperLips:
            lips::BuildUpperLips(scene);
            break;
        case TeethAndLips::Teeth:
            BuildTeeth(scene);
            break;
    }
}

}  // namespace content
