/*
 * Runs the squeezes one stage at a time. Enabling the component zooms in and shows the prompt for
 * the stage that counter has reached; PusDetection then plays the squeeze, moves the stage on and
 * switches the component off until the script enables it again.
 */
#include "treatment/nose/nose_category_multi_touch_detection.h"

#include "treatment/nose/nose_activities.h"

namespace treatment {

using namespace nose;

namespace {

struct Stage {
    /// What asks for the squeeze, and what is left to wipe.
    const char *prompt, *pus;
};
// The index is the stage, so the order here is the order of play.
constexpr Stage kStages[] = {
    {"Nose Pus Animation", "Dirty Layer 2"},
    {"SPA Pus-1 Animation", "SPA Pimple-1"},
    {"SPA Pus-2 Animation", "SPA Pimple-2"},
    {"SPA Pus-3 Animation", "SPA Pimple-3"},
};

bool IsStage(int stage) { return stage >= 0 && stage < std::ssize(kStages); }

}  // namespace

void NoseCategoryMultiTouchDetection::OnEnable() {
    ZoomIn();
    if (IsStage(counter)) Show(Game().GetRequiredAnimation(kStages[counter].prompt));
}

void NoseCategoryMultiTouchDetection::PusDetection() {
    if (!IsStage(counter)) return;
    Hide(Game().GetRequiredAnimation(kStages[counter].prompt));
    Sounds().pimpleSqueezeForSpa->Play();
    if (counter == 0) {
        SqueezeSimplePimple();
    } else {
        // The end of the pimple's clip brings the tissue.
        Animate(Game()[kStages[counter].pus], true);
        NextStage();
        SetEnabled(false);
    }
}

Routine NoseCategoryMultiTouchDetection::SqueezeSimplePimple() {
    GameObject& pimple = Game()["Bones Pimple"];
    GameObject& pus = Game()[kStages[0].pus];
    Tween::Fade(SpriteOf(pimple), 0, 1);
    co_await Tween::Scale(pus, 1, 1);
    co_await ZoomOut();

    Game().Celebrate();
    Hide(pimple);
    // The stage must move on before the tissue is brought, because AddTissueActivity looks at
    // counter - 1: still at 0, it would get -1 and return.
    NextStage();
    SetEnabled(false);
    AddTissueActivity();
}

void NoseCategoryMultiTouchDetection::AddTissueActivity() {
    const int squeezed = counter - 1;
    if (!IsStage(squeezed)) return;
    // The four pimples give 0, 2, 4 and 6.
    Game().counterForTissueIndication = 2 * squeezed;
    BringTissueFor(kStages[squeezed].pus, Game());
}

}  // namespace treatment
