/*
 * Connects the panels' controls to AdsManager and the device. The consent dialogue keeps the age
 * last set on the slider and hands it over when consent is given, while the no-internet panel asks
 * AdsManager on each update whether it may go.
 */
#include "services/ads/ad_panels.h"

#include "engine/engine.h"
#include "platform/platform.h"
#include "services/ads/ads_manager.h"

void ConsentManager::OnSliderValueChange(float value) {
    ageCounter->text = fmt::format("{0} Year(s) old", value);
    _userAge = static_cast<int>(value);
    // At 0, continuing is not possible, so the slider has to be moved first.
    continueButton->interactable = value > 0;
}

void ConsentManager::OnConsentButtonPressed() {
    AdsManager::Instance->OnConsentUser(true, _userAge);
    consentDialogue->SetActive(false);
}

void ConsentManager::OnPrivacyPolicyButtonClicked() {
    platform::Current().device->OpenLink(AdsManager::Instance->privacyPolicyLink);
}

void ConsentManager::OnTermsOfUserButtonClicked() {
    platform::Current().device->OpenLink(AdsManager::Instance->termOfUseLink);
}

void InternetConnectivity::OnUpdate() {
    // AdsManager switches this object on again when the connection is next found missing.
    if (!AdsManager::Instance->IsRequiredConnectionMissing()) gameObject().SetActive(false);
}

void AdsNotAvailable::OnCreate() {
    // Only the instance that claims the shared handle is made to outlast its scene.
    if (ClaimInstance(Instance, *this, *this)) gameObject().MakePersistent();
}

void AdsNotAvailable::ShowPanel() { bg->SetActive(true); }

void AdsNotAvailable::ClosePanel() {
    playSound("Button Click");
    bg->SetActive(false);
}
