#pragma once

#include <string>
#include <vector>

#include "frame/economy/coins.h"
#include "frame/economy/inventory.h"

/// What the screen of every level scene has: the level and coin texts, the music, the tools' looks, settings, and the
/// way home behind a loading screen. A class that overrides `OnCreate` or `OnStart` calls this one's too.
class LevelScreen : public Component, public CoinCounter {
public:
    Handle<Text> coinText, levelNumber;
    Handle<GameObject> loadingScreen;
    /// The music of the level, and that which takes over when it is left.
    std::string gamePlayBg, titleBg;
    std::vector<AssetList> assetLists;

    void OnCreate() override;
    void OnStart() override;

    void UpdateCoinText() override;
    /// Dresses the tools of `assetLists` in the looks chosen in the shop.
    void SetInventory();
    void OnSettingPressed();
    /// Stops every tween and leaves for the map. Does nothing once the scene is being left.
    void OnHomePressed();
    /// Shows the loading screen, and runs `onComplete` 3 s later. Only the first call in a scene counts.
    void PlayLoading(Action<> onComplete);
    bool IsLeaving() const { return _leaving; }

protected:
    /// Home was pressed: the place to report that, and to reset the activity counters.
    virtual void ReportHome() {}
    /// Home was pressed: whatever a press before it has still to report goes out now, before Home's own report.
    virtual void ReportPending() {}
    /// The loading screen has just covered the level.
    virtual void OnCovered() {}

    /// Home is then reported when the loading screen ends, and a claim when its coins have landed.
    bool reportsAfterwards = false;

private:
    /// Hides whatever of the screen's own could still act behind the loading screen.
    virtual void PutAway() {}

    bool _leaving = false;
};

/// The screen of a scene in which a level ends: camera button, flash, finish panel, claim, coin flight, next level.
/// However often the buttons are pressed, there is one photo and one payment.
class LevelEndScreen : public LevelScreen {
public:
    Handle<GameObject> cameraButton, levelComplete, coinPanel;
    /// The flash.
    Handle<Image> blackScreen;
    Handle<Text> levelCompleteCoinText;

    /// Makes `coins` the level's pending reward, and writes it on the finish panel.
    void OfferCoins(int coins);
    void OnCameraPressed();
    /// Runs `callBack` after 0.5 s, under full cover, and is over after 1 s.
    void WhiteScreenFadingEffect(Action<> callBack);
    /// The finish panel's Claim button.
    virtual void OnNextPressed() { Claim(); }
    /// Reports the claim, pays the pending coins, and goes on to the next level or the map.
    void Claim();
    void OnClaim2xPressed();

protected:
    /// Under the flash: the after-photo is taken, and the finish panel is about to show.
    virtual void OnPhotoTaken() {}
    /// Claim or Claim 2x was pressed, whatever comes of the ad.
    virtual void OnClaimPressed() {}

private:
    void PutAway() override;
    void ReportPending() override;
    void Pay(int times, bool reportOnLanding);
    static void LeaveFinishedLevel();

    bool _photographed = false, _paid = false;
    /// A claim whose report waits for its coins to land.
    bool _claimToReport = false;
};
