/*
 * Builds the salon picture with its progress bar, and the loading overlay that uses it.
 * AddLoadingPicture hands back the bar and the animator, so that its caller decides how the bar
 * fills; AddLoadingScreen takes just the bar and fills it by a clip of fixed length.
 */
#include "content/kit/loading_screen.h"

#include "content/kit/effects.h"
#include "content/kit/widgets.h"
#include "frame/scene/loading_check.h"

namespace content::kit {

GameObject& AddWall(GameObject& canvas) {
    Image& wall = AddPicture(canvas, Sprite("kit/salon/wall"));
    wall.catchesTouches = true;
    return wall.gameObject();
}

LoadingPicture AddLoadingPicture(GameObject& canvas) {
    GameObject& wall = AddWall(canvas);
    GameObject& bath = wall.AddChild("Bath", {0, 120});
    AddPicture(bath, Sprite("kit/salon/bath_back"));
    GameObject& duck = AddPicture(bath, Sprite("kit/salon/duck"), {70, 108}).gameObject();
    // Added after the duck so that it is drawn over it, and the duck seems to sit inside the bath.
    AddPicture(bath, Sprite("kit/salon/bath_front"), {0, -46});

    ParticleStyle bubbles = RisingBubbles();
    bubbles.area = {380, 20};
    bubbles.burst = 4;
    bubbles.rate = 5;
    AddEmitter(bath, "Bubbles", bubbles, {0, 90});

    GameObject& track = AddPicture(wall, Sprite("kit/ui/bar_track"), {0, -220}).gameObject();
    Image& bar = AddPicture(track, Sprite("kit/ui/bar_fill"), {0, 4});
    bar.fillAmount = 0;
    AddTitle(wall, "Loading...", {0, -310}, 52);

    auto& animator = bath.Add<Animator>();
    // Both the shift and the tilt end at 1.6 s on the values they began with, so the loop has no
    // jump.
    animator
        .AddState("Paddling", Clip(1.6f)
                                  .Loop()
                                  .Shift(duck, {{0, {0, 0}}, {0.8f, {-36, 12}}, {1.6f, {0, 0}}})
                                  .Angle(duck, {{0, -7}, {0.8f, 7}, {1.6f, -7}}))
        .AddState("Still")
        .WhenBool("loading", true, "Paddling")
        .WhenBool("loading", false, "Still")
        .SetBool("loading", true);
    return {bar, animator};
}

GameObject& AddLoadingScreen() {
    GameObject& screen = AddOverlay("Loading Screen", Order::kLoading).SetActive(false);
    screen.Add<LoadingCheck>();
    Image& bar = AddLoadingPicture(screen).bar;
    // The bar reaches 0.55 at 1.3 s and is full at 2.9 s, so it stays full for the clip's last 0.1
    // s.
    screen.Add<Animator>().AddState(
        "Fill", Clip(3).Value(bar, {{0, 0}, {1.3f, 0.55f}, {2.9f, 1}}, [&bar](float fill) { bar.fillAmount = fill; }));
    return screen;
}

}  // namespace content::kit
