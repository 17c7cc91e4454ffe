/*
 * Builds what a level shows at its end and ties it to the LevelEndScreen. AddLevelEnd makes the
 * photo camera first, because the finish panel stores its two prints in that camera's
 * ScreenShotManagerNew. It then fills the screen's fields with the camera button, the panel, the
 * coin flight and the flash, the last three each on an overlay of its own. The buttons call back
 * into the screen, which therefore has to outlive them.
 */
#include "content/kit/effects.h"
#include "content/kit/level_hud.h"
#include "frame/levels/photos.h"

namespace content::kit {
namespace {

/// A print shows the middle of a photo that has the screen's shape.
constexpr Vec2 kPrintWindow{236, 300};
// As wide as the window, 236, with its height in the screen's proportion; whatever exceeds 300 is
// cut off by the mask.
constexpr Vec2 kPhotoSize = Screen::kSize * (kPrintWindow.x / Screen::kWidth);
// Used both for the purse on the card and for the start of the coin flight on another canvas, so
// the coins leave from the purse.
constexpr Vec2 kPurse{0, -196};

// Returns the photo with no sprite yet, for the caller to keep. The photo is a child of the masked
// window, while the mount and tape are added to the print afterwards, outside the mask.
Image& AddPrint(GameObject& parent, const std::string& caption, const char* backing, Tone tape, Vec2 at, float angle) {
    GameObject& print = parent.AddChild(caption, at).SetLocalAngle(angle);
    GameObject& window = AddPicture(print, Sprite(backing)).gameObject();
    window.Add<RectMask>();
    Image& photo = AddPicture(window, {}, {}, kPhotoSize);
    AddPicture(print, Sprite("kit/finish/mount"));
    // Turning back by the print's angle keeps the tape level: 5 and -5 give 0.
    AddPicture(print, Toned("kit/finish/tape", tape), {0, 168}).gameObject().SetLocalAngle(-angle);
    AddLabel(print, caption, {0, -184}, 40).color = tape == Tone::Gold ? kDeepPink : kPlum;
    return photo;
}

GameObject& AddFinishPanel(LevelEndScreen& screen, ScreenShotManagerNew& photos) {
    GameObject& panel = AddOverlay("Finish Panel", Order::kFinishPanel).SetActive(false);
    AddCover(panel, "Shade", Color::Hex(0x6B3F80, 0.92f));
    // It has to be answered, with a claim, or with Home.
    CloseOnBack(panel, {});
    panel.Add<AudioSource>("jingles/level_complete").playOnEnable = true;
    GameObject& rays = AddPicture(panel, Sprite("kit/finish/rays"), {0, -60}).gameObject();
    // Each loop jumps from -30 back to 0, which goes unseen only if the picture repeats every 30
    // degrees.
    rays.Add<Animator>().AddState("Turn", Clip(5).Loop().Easing(Ease::Linear).Angle(rays, {{0, 0}, {5, -30}}));

    GameObject& card = panel.AddChild("Card");
    PopIn(card);
    AddWindow(card, "", {660, 980}, {0, -126});
    AddPicture(card, Sprite("kit/finish/banner"), {0, 378});
    photos.finishPanelImageBefore = AddPrint(card, "Before", "kit/finish/backing_before", Tone::Sky, {-142, 112}, 5);
    photos.finishPanelImageAfter = AddPrint(card, "After", "kit/finish/backing_after", Tone::Gold, {138, 112}, -4);

    GameObject& purse = AddPicture(card, Sprite("kit/finish/purse"), kPurse).gameObject();
    screen.levelCompleteCoinText = AddTitle(purse, "0", {72, 0}, 76);
    Beckon(AddTextButton(
               card, "Claim 2x Button", "Claim 2x", Tone::Mint, {0, -344}, {450, 136},
               [&screen] { screen.OnClaim2xPressed(); }, "video")
               .gameObject());
    AddTextButton(card, "Claim Button", "Claim", Tone::Pink, {0, -484}, {320, 120},
                  [&screen] { screen.OnNextPressed(); });
    AddEmitter(panel, "Confetti", Confetti(), {0, 660});
    return panel;
}

}  // namespace

ScreenShotManagerNew& AddPhotographer(PhotoFrame frame) {
    GameObject& photographer = CreateObject("Photo Camera", {frame.centre, -10});
    // Half the height of the view, enlarged so that the window's 300 pixels show exactly
    // frame.height: a photo 450 high would need 0.75 * frame.height.
    auto& camera = photographer.Add<Camera>(frame.height / 2 * kPhotoSize.y / kPrintWindow.y);
    camera.offScreen = true;
    // Every layer but this one, which the glove hints use, so they stay out of the photos.
    camera.cullingMask = ~(1u << kNoPhotoLayer);
    auto& photos = photographer.Add<ScreenShotManagerNew>();
    photos.cam = camera;
    return photos;
}

void AddLevelEnd(LevelEndScreen& screen, PhotoFrame frame) {
    ScreenShotManagerNew& photos = AddPhotographer(frame);

    // Needs coinText to be set already, under a Canvas.
    GameObject& hud = screen.coinText->gameObject().GetInParents<Canvas>()->gameObject();
    screen.cameraButton = AddActionButton(hud, "Camera Button", "camera", Tone::Pink, kActionCorner, [&screen] {
                              screen.OnCameraPressed();
                          }).gameObject();
    screen.levelComplete = AddFinishPanel(screen, photos);
    screen.coinPanel = AddCoinFlight(AddOverlay("Reward", Order::kCoinFlight), kPurse, kHudCoinCounter + kCounterCoin);
    screen.blackScreen =
        AddCover(AddOverlay("Flash", Order::kFlash), "White Screen", Color::White()).SetActive(false).Get<Image>();
}

}  // namespace content::kit
