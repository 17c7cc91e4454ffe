#pragma once

class CrossPromotionManager;
class GameObject;

namespace content {

// Each fills the empty object that it is given, and lies over everything else in the game.
void ConsentDialogue(GameObject& root);
void NoInternetPanel(GameObject& root);
void NoRewardedAdNotice(GameObject& root);
void AdsNotAvailablePanel(GameObject& root);
void StandInAdScreen(GameObject& root);

void AddCrossPromotionPanels(CrossPromotionManager& promotion);

}  // namespace content
