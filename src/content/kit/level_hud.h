#pragma once

#include <string>

#include "content/kit/loading_screen.h"
#include "content/kit/widgets.h"
#include "frame/levels/level_screen.h"
#include "frame/levels/photos.h"

namespace content::kit {

/// The HUD takes this many pixels at the top of the screen.
inline constexpr float kHudHeight = 130;
/// The line on which the top bar's buttons stand, and how far out the outermost ones are.
inline constexpr float kBarY = 574, kBarCornerX = 292;
inline constexpr Vec2 kHudCoinCounter{122, kBarY - 4};
/// Where the Next and camera buttons stand, from the middle of the screen.
inline constexpr Vec2 kActionCorner{262, -536};
/// Objects on this layer are left out of the photos, as hints are.
inline constexpr int kNoPhotoLayer = 5;

/// The "Main Camera", at z = -10.
Camera& AddMainCamera(float size = 5, Vec2 at = {});

/// Gives `screen` its texts, Home and settings buttons, loading screen and music, and gives the scene the remote flags
/// and the celebration particles. Returns the HUD's overlay canvas, for the scene's own buttons.
GameObject& AddHud(LevelScreen& screen);

/// What of the world the finish panel's prints show. They are about four fifths as wide as they are high.
struct PhotoFrame {
    Vec2 centre = {};
    float height = 7;
};

/// The camera of the before and after photos, which leaves out the hints.
ScreenShotManagerNew& AddPhotographer(PhotoFrame frame);
/// After `AddHud`: the camera button, flash, photos, finish panel and coin flight. Taking the before-photo and showing
/// the camera button are up to the scene.
void AddLevelEnd(LevelEndScreen& screen, PhotoFrame frame = {});

/// A round button that beckons, with its own glove hint. Its object is hidden.
Button& AddActionButton(GameObject& canvas, std::string name, std::string_view icon, Tone tone, Vec2 at,
                        Action<> click);
/// One of those with an arrow.
Button& AddNextButton(GameObject& canvas, Action<> click, std::string name = "Next Button", Vec2 at = kActionCorner);

}  // namespace content::kit
