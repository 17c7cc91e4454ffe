/*
 * Builds the start, splash and loading scenes, each with its own camera and overlay canvas. Start
 * and splash share one full picture, so passing from one to the other does not change the
 * background.
 */
#include "content/kit/kit.h"
#include "content/kit/popups.h"
#include "content/menus/menu_scenes.h"
#include "content/services/service_objects.h"

namespace content {
namespace {

GameObject& AddTitlePicture() {
    kit::AddMainCamera();
    GameObject& canvas = kit::AddOverlay("Title");
    kit::AddPicture(canvas, Sprite("menus/splash/girl"));
    return canvas;
}

}  // namespace

void BuildStartScene() {
    kit::AddPersistentObjects();
    BuildServiceObjects();
    AddTitlePicture();
}

void BuildSplashScene() {
    GameObject& canvas = AddTitlePicture();
    canvas.Add<splahScreen>();
    // A copy of the kit's style, so the changes below stay with this scene.
    ParticleStyle bubbles = kit::RisingBubbles();
    bubbles.rate = 7;
    bubbles.speed = {220, 420};
    kit::AddEmitter(canvas, "Bubbles", bubbles, {0, -660});
    kit::PopIn(kit::AddPicture(canvas, Sprite("menus/splash/logo"), {0, -410}).gameObject());
    // Placed on the canvas and not on the logo, so the logo's popping in does not scale it.
    kit::AddEmitter(canvas, "Sparkle", kit::Sparkle(), {0, -330}).gameObject().SetLocalScale(2.5f);
}

void BuildLoadingScene() {
    kit::AddMainCamera();
    GameObject& canvas = kit::AddOverlay("Loading");
    const kit::LoadingPicture picture = kit::AddLoadingPicture(canvas);
    auto& script = canvas.Add<loading>();
    script.fileBar = picture.bar;
    script.loadingAnimator = picture.animator;
}

}  // namespace content
