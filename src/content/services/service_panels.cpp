/*
 * Builds the services' panels out of kit widgets, each on an overlay canvas with its own sorting
 * order. A builder fills the object it is given; most add the service component that runs the
 * panel, hand it the parts it has to change, and tie buttons and the back key to its methods.
 * Panels that come and go keep their canvas active and switch a child off until it is needed,
 * while the others show as soon as they are built.
 */
#include "content/services/service_panels.h"

#include "content/kit/widgets.h"
#include "frame/audio/audio_manager.h"
#include "services/ads/ad_panels.h"
#include "services/ads/cross_promotion/cross_promotion_manager.h"
#include "services/ads/stand_in_ad_card.h"

namespace content {
namespace {

using namespace kit;

constexpr int kBannerOrder = 900, kNoticeOrder = 910, kConsentOrder = 920, kOfflineOrder = 930, kAdOrder = 1000;
constexpr float kOldestAge = 80;
// Used by both full-screen adverts, so their close buttons sit in the same corner. On a picture of
// 720 by 1280 it is 70 from the right edge (360 - 290) and 72 from the top (640 - 568).
constexpr Vec2 kAdCloseButtonPlace{290, 568};

Sprite Picture(std::string_view name) { return Sprite(fmt::format("services/{}", name)); }

/// A button's handler, with the click that the services cannot play themselves.
template <class Owner>
Action<> Clicking(Owner& owner, void (Owner::*handler)()) {
    // The owner is held by reference, so it must outlive the button. The callers keep to this by
    // putting the button below the object that carries the owner.
    return [&owner, handler] {
        AudioManager::Click();
        (owner.*handler)();
    };
}

void MakeOverlay(GameObject& root, std::string name, int order) {
    root.name = std::move(name);
    root.Add<Canvas>(Canvas::Mode::Overlay, order);
}

GameObject& AddPopup(GameObject& cover, std::string title, Vec2 size) {
    GameObject& window = AddWindow(cover, std::move(title), size);
    PopIn(window);
    return window;
}

/// Rocks from side to side for as long as it is shown.
void Sway(GameObject& object, float degrees, float seconds) {
    // Runs after Sway has returned, so it copies its numbers. It starts at one extreme, not in the
    // middle: with 5 and 0.9 the object is set to -5 degrees, turns to 5 in 0.9 seconds and takes
    // as long to go back.
    const auto recipe = [=](GameObject& self) {
        return Tween::LocalRotate(self.SetLocalAngle(-degrees), {0, 0, degrees}, seconds)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::kForever, LoopType::Yoyo);
    };
    object.Add<AuthoredTween>("Sway", recipe, true);
}

// Returns the fill, not the track, since the fill is what the callers hand on to show an amount.
Image& AddBar(GameObject& parent, std::string name, Vec2 at) {
    GameObject& track = AddPicture(parent, Sprite("kit/ui/bar_track"), at).gameObject();
    track.name = std::move(name);
    return AddPicture(track, Sprite("kit/ui/bar_fill"), {0, 4});
}

Slider& AddAgeSlider(GameObject& window, Vec2 at) {
    Image& fill = AddBar(window, "Age track", at);
    // Raised by 4, just as AddBar raises the fill, so that the knob runs along the fill and not
    // along the track's middle.
    GameObject& run = window.AddChild("Age slider", at + Vec2(0, 4)).SetRectSize({470, 40});
    auto& slider = run.Add<Slider>();
    slider.maxValue = kOldestAge;
    slider.reach = 48;
    slider.fill = fill;
    slider.knob = AddPicture(run, Picture("notices/slider_knob")).gameObject();
    return slider;
}

/// A layer of the ad card, in the place where it was drawn.
GameObject& AddLayer(GameObject& card, std::string_view name) {
    // Turns the sprite's home from world units into canvas pixels: a home of (1, 2) gives (128,
    // 256).
    constexpr float kPixelsPerUnit = 128;
    const Sprite sprite = Picture(name);
    return AddPicture(card, sprite, sprite.Home() * kPixelsPerUnit).gameObject();
}

}  // namespace

void ConsentDialogue(GameObject& root) {
    MakeOverlay(root, "Consent dialogue", kConsentOrder);
    auto& consent = root.Add<ConsentManager>();
    // The manager sits on the dialogue that it controls, so destroying the dialogue takes the
    // manager with it.
    consent.consentDialogue = root;
    // It has to be answered.
    CloseOnBack(root, {});

    GameObject& window = AddPopup(AddCover(root, "Shade"), "How old are you?", {660, 980});
    AddPicture(window, Picture("notices/cake"), {0, 265});
    // One label does two jobs: it opens with this prompt, and the manager holds it as the age
    // counter.
    consent.ageCounter = AddLabel(window, "Slide the heart", {0, 85}, 52);
    // Only whole years are passed on, rounded down: 7.9 on the slider counts as 7.
    AddAgeSlider(window, {0, -15}).onValueChanged.Add([&consent](float age) {
        consent.OnSliderValueChange(std::floor(age));
    });
    consent.continueButton = AddTextButton(window, "Continue", "Continue", Tone::Mint, {0, -150}, {400, 124},
                                           Clicking(consent, &ConsentManager::OnConsentButtonPressed));
    // Closed to presses from the start. Nothing here opens it, so that is left to the manager,
    // which holds the button.
    consent.continueButton->interactable = false;

    AddLabel(window, "By continuing you accept these:", {0, -258}, 28, 540);
    AddTextButton(window, "Privacy policy", "Privacy", Tone::Sky, {-135, -355}, {260, 110},
                  Clicking(consent, &ConsentManager::OnPrivacyPolicyButtonClicked));
    AddTextButton(window, "Terms of use", "Terms", Tone::Sky, {135, -355}, {260, 110},
                  Clicking(consent, &ConsentManager::OnTermsOfUserButtonClicked));
}

void NoInternetPanel(GameObject& root) {
    MakeOverlay(root, "No internet", kOfflineOrder);
    root.Add<InternetConnectivity>();
    // It stays until the connection is back.
    CloseOnBack(root, {});
    GameObject& window = AddPopup(AddCover(root, "Shade"), "No internet", {600, 600});
    AddPicture(window, Picture("notices/offline"), {0, 70});
    AddLabel(window, "Please connect to the internet to keep playing.", {0, -150}, 38, 480);
}

void NoRewardedAdNotice(GameObject& root) {
    MakeOverlay(root, "No rewarded ad", kNoticeOrder);
    // Back destroys the whole notice instead of hiding it, so showing it again takes a new root.
    CloseOnBack(root, [&root] { Destroy(root); });
    GameObject& card = AddPicture(root, Toned("kit/ui/card", Tone::Cream), {}, {620, 220}).gameObject();
    PopIn(card);
    AddPicture(card, Picture("notices/sleepy_tv"), {-180, 6}, {204, 162});
    AddLabel(card, "No video yet. Try again soon!", {105, 8}, 40, 330);
}

void AdsNotAvailablePanel(GameObject& root) {
    MakeOverlay(root, "AdsNotAvailable", kNoticeOrder);
    auto& panel = root.Add<AdsNotAvailable>();
    // The panel gets the game's sound player, and its ways out call ClosePanel directly, without
    // Clicking.
    panel.playSound = AudioManager::Play;
    // Only the cover is switched off. The root stays active, and with it the component that has to
    // show the cover.
    panel.bg = AddCover(root, "Ads not available").SetActive(false);
    CloseOnBack(*panel.bg, [&panel] { panel.ClosePanel(); });

    GameObject& window = AddPopup(*panel.bg, "No videos", {600, 720});
    AddPicture(window, Picture("notices/sleepy_tv"), {0, 130});
    AddLabel(window, "The videos are having a nap. Try again soon!", {0, -70}, 36, 490);
    AddTextButton(window, "Close notice", "OK", Tone::Mint, {0, -215}, {300, 120}, [&panel] { panel.ClosePanel(); });
}

void StandInAdScreen(GameObject& root) {
    MakeOverlay(root, "Stand-in ad", kAdOrder);
    auto& screen = root.Add<StandInAdCard>();
    // The cover is clear because the backdrop layer supplies the picture. The component stays on
    // the active root while the card is off.
    GameObject& card = AddCover(root, "Ad card", Color::Clear()).SetActive(false);
    screen.card = card;
    // Back is the card's own close button.
    CloseOnBack(card, [&screen] {
        AudioManager::Click();
        screen.OnCloseButtonPressed();
    });

    // Layers go in from back to front: the tub comes after the duck, so it covers the duck's lower
    // part while that rocks.
    AddLayer(card, "ad_card/backdrop");
    Sway(AddLayer(card, "ad_card/duck"), 5, 0.9f);
    AddLayer(card, "ad_card/tub");
    AddTitle(card, "Bubble break!", {0, 420}, 88);
    AddLabel(card, "A stand-in for an advert.\nNothing is being sold.", {0, 318}, 32, 620);

    GameObject& badge = AddPicture(card, Toned("kit/ui/round", Tone::Gold), {-280, 560}, {124, 127}).gameObject();
    // Starts empty; the screen holds the label to write the count into it.
    screen.countdown = AddTitle(badge, "", {0, 4}, 60);
    AddLabel(AddPicture(card, Sprite("kit/ui/plate"), {0, 564}, {320, 88}).gameObject(), "Stand-in ad", {0, 6}, 36);
    AddKeyButton(card, "Close ad", "close", Tone::Pink, kAdCloseButtonPlace,
                 Clicking(screen, &StandInAdCard::OnCloseButtonPressed));

    AddLabel(card, "Watch to the end to get your reward", {0, -440}, 34, 660);
    screen.progress = AddBar(card, "Progress", {0, -525});
}

void AddCrossPromotionPanels(CrossPromotionManager& promotion) {
    using House = CrossPromotionManager;
    // Left nameless here because MakeOverlay names it. Banner and screen need a canvas each, as
    // notices must come between them.
    GameObject& banner = promotion.gameObject().AddChild({});
    MakeOverlay(banner, "Promotion banner", kBannerOrder);
    // At 112 high and centred on -584 it reaches from -640 to -528, flush with the bottom of a
    // view 1280 high.
    GameObject& strip = banner.AddChild("Promoted banner", {0, -584}).SetRectSize({720, 112}).SetActive(false);
    // Made without a sprite; the manager holds the image so that it can put the promoted picture
    // in.
    promotion.bannerADImage = strip.Add<Image>();
    strip.Add<Button>(Clicking(promotion, &House::OnCrossPromotionBannerClicked));

    GameObject& screen = promotion.gameObject().AddChild({});
    MakeOverlay(screen, "Promotion screen", kAdOrder);
    GameObject& panel = AddCover(screen, "Promotion", kPlum).SetActive(false);
    promotion.interstitialPanel = panel;
    CloseOnBack(panel, [&promotion] { promotion.OnCrossPromotionInterstitialADClosed(); });
    GameObject& poster = panel.AddChild("Promoted picture").SetRectSize({720, 1280});
    promotion.interstitialADImage = poster.Add<Image>();
    // The poster fills the screen, so a squash on pressing would bare its edges.
    poster.Add<Button>([&promotion] { promotion.OnCrossPromotionInterstitialADClicked(); }).squashes = false;
    // Added after the poster, so that it lies on top and its taps do not fall through to the
    // advert.
    AddKeyButton(panel, "Close promotion", "close", Tone::Pink, kAdCloseButtonPlace,
                 [&promotion] { promotion.OnCrossPromotionInterstitialADClosed(); });
}

}  // namespace content
