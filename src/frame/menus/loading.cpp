/*
 * Hands the name of the next scene over in a static, since the component that fills the bar
 * belongs to the loading scene itself.
 */
#include "frame/menus/loading.h"

#include "frame/levels/level_data.h"

void splahScreen::OnStart() {
    Application::KeepScreenAwake(true);
    CallAfter(3, [] { Scenes::Load(SceneNames::kMap); });
}

void loading::LoadThrough(std::string scene) {
    LoadScene = std::move(scene);
    Scenes::Load(SceneNames::kLoading);
}

Routine loading::FillBar() {
    // The first fifth takes as long as the other four.
    co_await Tween::Fill(fileBar, 0.2f, 2).SetEase(Ease::Linear);
    co_await Tween::Fill(fileBar, 1, 2).SetEase(Ease::Linear);
    loadingAnimator->SetBool("loading", false);
    Scenes::Load(LoadScene);
}
