#pragma once

#include "engine/engine.h"

namespace content::kit {

/// The tiled wall of the salon, which fills the screen and catches every touch.
GameObject& AddWall(GameObject& canvas);

struct LoadingPicture {
    /// Empty at first.
    Image& bar;
    /// Rocks the duck for as long as its "loading" is true.
    Animator& animator;
};

/// A duck in the bath, over a progress bar.
LoadingPicture AddLoadingPicture(GameObject& canvas);

/// A hidden overlay that blocks the tools, with a bar that fills in 3 s.
GameObject& AddLoadingScreen();

}  // namespace content::kit
