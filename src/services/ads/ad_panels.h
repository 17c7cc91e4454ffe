#pragma once

#include "engine/core/callback.h"
#include "engine/core/game_object.h"

class Button;
class Text;

/// The age and consent dialogue.
class ConsentManager : public Component {
public:
    Handle<Text> ageCounter;
    Handle<Button> continueButton;
    Handle<GameObject> consentDialogue;

    void OnSliderValueChange(float value);
    void OnConsentButtonPressed();
    void OnPrivacyPolicyButtonClicked();
    void OnTermsOfUserButtonClicked();

private:
    int _userAge = 0;
};

/// Hides the no-internet panel as soon as it is no longer needed.
class InternetConnectivity : public Component {
public:
    void OnUpdate() override;
};

/// The persistent panel that says no rewarded ad is ready.
class AdsNotAvailable : public Component {
public:
    static inline Handle<AdsNotAvailable> Instance;

    Handle<GameObject> bg;
    /// Plays a named sound; the game's sound player is not ours to know.
    Action<std::string> playSound;

    void ShowPanel();
    void ClosePanel();

    void OnCreate() override;
};

/// The place for a phone system's own tracking question, which is never asked.
class ATTConsent : public Component {
public:
    void ShowIOSNativeConsent() {}
};
