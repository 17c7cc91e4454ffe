/*
 * Runs the one settings popup and passes its buttons on to the audio manager or to the device's
 * link opener. Each switch is a pair of buttons of which one shows at a time, so the button that
 * was pressed tells the new state.
 */
#include "frame/popups/setting_panel.h"

#include "frame/audio/audio_manager.h"
#include "platform/links.h"
#include "platform/platform.h"

namespace {

// Swaps the pressed button for the other of its pair, and returns whether the switch is now on.
bool Flip(const SettingPanel::Switch& buttons, const GameObject& pressed) {
    // Only the off button can be pressed while the switch is off, so a press on it means on. Names
    // are compared, so the two must differ.
    const bool on = pressed.name == buttons[1]->name;
    buttons[0]->SetActive(on);
    buttons[1]->SetActive(!on);
    return on;
}

void ClickAndOpen(const std::string& address) {
    AudioManager::Click();
    platform::Current().device->OpenLink(address);
}

}  // namespace

void SettingPanel::OpenWithClick() {
    AudioManager::Click();
    instance->OpenSettingPanel();
}

void SettingPanel::OnCreate() {
    if (ClaimInstance(instance, *this, gameObject())) gameObject().MakePersistent();
}

void SettingPanel::OpenSettingPanel() {
    // A hide still queued by `CloseSettingPanel` would otherwise switch the reopened popup off.
    CancelCalls();
    settingPanel->SetActive(true);
    Tween::Scale(settingPanel->Child(0), 1, 0.5f).SetEase(Ease::OutBack);
}

void SettingPanel::CloseSettingPanel() {
    AudioManager::Click();
    Tween::Kill(settingPanel->Child(0));
    // The next opening grows the window from this 0 to 1.
    settingPanel->Child(0).SetLocalScale(0);
    CallAfter(0, [this] { settingPanel->SetActive(false); });
}

void SettingPanel::OnPressingMusicButton(const GameObject& musicButton) {
    AudioManager::instance->BgController(Flip(musicButtonSprites, musicButton));
    AudioManager::Click();
}

void SettingPanel::OnPressingSoundButton(const GameObject& soundButton) {
    // Muting is the opposite of the switch being on, hence the negation.
    AudioManager::instance->SetSoundMute(!Flip(soundButtonSprites, soundButton));
    AudioManager::Click();
}

void SettingPanel::OnPressingRateUs() {
    ClickAndOpen(platform::StoreWebLink(storeAddress, platform::Current().device->ApplicationId()));
}

void SettingPanel::OnPressingMoreGames() { ClickAndOpen(moreGamesLink); }

void SettingPanel::OnPressingPrivacyButton() { ClickAndOpen(privacyPolicyLink); }

void Privacy::Pri() { platform::Current().device->OpenLink(address); }
