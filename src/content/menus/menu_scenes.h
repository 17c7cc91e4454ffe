#pragma once

namespace content {

/// Makes the services and popups that last for the whole run. The ads manager then moves on to the splash.
void BuildStartScene();
void BuildSplashScene();
void BuildMapScene();
void BuildLoadingScene();

}  // namespace content
