/*
 * Starts the ear, face and leg decorations once an item has been picked. For jewellery, the worn
 * object gets its sprite but stays unseen, while a prop with the same item appears for the player
 * to drag. Tattoos are instead shown at once as an outline with a fill to be painted. Either way
 * the pick clears the task's flag and switches off the category's buttons. Nose pins are also
 * finished here: `PlacePin` snaps the prop to the pin, and `FinishPin` gives the buttons back.
 */
#include "gameplay/decoration/categories.h"

#include "gameplay/decoration/drag.h"
#include "gameplay/tattoo/tatoo_control.h"
#include "gameplay/ui_manager.h"

namespace gameplay {
namespace {

UiManager& Ui() { return *UiManager::instance; }

void PlayPick() { AudioManager::Play("Selection Buttons"); }

/// A prop's first child, its hint, is a picture of the same item.
void BringProp(Obj prop, const Sprite& item) {
    RendererOf(prop).sprite = RendererOf(prop->Child(0)).sprite = item;
    Show(prop->Child(0));
    Show(prop);
}

/// What is worn stays unseen until its prop arrives.
void WearUnseen(Obj worn, const Sprite& item) {
    RendererOf(worn).sprite = item;
    RendererOf(worn).color = Color::Clear();
    Show(worn);
}

void Mirror(Obj worn, Obj prop, bool mirrored) {
    // The prop and its hint are flipped along with the worn item, so what is dragged looks like
    // what will be worn.
    RendererOf(worn).flipX = RendererOf(prop).flipX = RendererOf(prop->Child(0)).flipX = mirrored;
}

/// Leaves the fill hidden: its painter blanks the new design when it is next shown.
void SetFill(Obj fill, const Sprite& design) {
    Hide(fill);
    // Picking an earring or a leg chain switches fill boxes off, so a new design has to switch its
    // own on again.
    EnableBox(fill, true);
    // The mask takes the same design as the fill, which keeps paint within its shape.
    RendererOf(fill).sprite = fill->Child(0).Get<SpriteMask>()->sprite = design;
}

void BeginSizing(Obj tattoo, Obj start) {
    // The last tattoo may have been turned, so the new one starts upright at its marker.
    tattoo->SetLocalEuler({}).SetPosition(start->Position()).SetActive(true);
    Tween::Fade(RendererOf(tattoo), 1, 1);
    HideAll({Ui().UiButtons, Ui().taskCompleteNextButtonForEarCategory});
    Ui().OffALlButtonsEarCategory(false);
    Show(Ui().TattoCortorl);
    TatooControl::instance->SwitchingRotationToScale();
}

}  // namespace

// The style indexes three parallel tables, so each needs an entry for it.
void MaskPoses::PoseMask(GameObject& mask, int style) const {
    mask.SetLocalPosition(maskPosition.at(style)).SetLocalScale(maskScale.at(style));
    mask.SetLocalEuler(maskRotation.at(style)).SetActive(true);
}

void EarCategory::EarRingTask(int style, int place) {
    PlayPick();
    SettingEarRing(style, place);
}

void EarCategory::SettingEarRing(int style, int place) {
    // `place` is not the hole itself but an index into `earHoleDone`. The hole found there picks
    // both the worn object and its table of poses.
    const int hole = earHoleDone.at(place);
    const Sprite& earring = sprites->GameSpriteData.EarRingSprites.at(style);
    GameObject& worn = EarRingsImages.at(hole)->gameObject();
    // With their boxes off, the tattoo fills take no contacts while the earring is dragged.
    SwitchOffTattooFills();
    WearUnseen(worn, earring);
    Log::Debug("{}", hole);
    Log::Debug("{}", style);

    const EarRingPositionData& poses = earRingsData.noseRingPositions.at(hole);
    worn.SetLocalPosition(poses.earRingPosition.at(style)).SetLocalEuler(poses.earRingRotation.at(style));
    poses.PoseMask(worn.Child(0), style);
    BringProp(EarPinDragButton, earring);
    // Any other style passes false, which also undoes the flip that an earlier mirrored earring
    // left behind.
    Mirror(worn, EarPinDragButton, style == 11 || style == 12 || style == 15 || style == 16);

    Ui().CloseEarRingSelectionPanel();
    Ui().OffALlButtonsEarCategory(false);
    HideAll({Ui().taskCompleteNextButtonForEarCategory, Ui().nextButtonForEarCategory});
    Ui().EarTask[0] = false;
}

void EarCategory::EarTatoTask(int design) {
    const auto& table = sprites->GameSpriteData;
    PlayPick();
    RendererOf(earTatooObject).sprite = table.EarBorderTato.at(design);
    SetFill(earTatooObject->Child(0), table.Earinnertatos.at(design));
    // This has to follow `SetFill`: the fill must go from hidden to shown with its new sprite in
    // place for the painter to blank it.
    Show(earTatooObject->Child(0));
    BeginSizing(earTatooObject, tatoPositions->Child(0));
    Ui().CloseEarTatoSelectionPanel();
    Ui().EarTask[1] = false;
}

void EarCategory::NeckTatoTask(int design) {
    const auto& table = sprites->GameSpriteData;
    PlayPick();
    RendererOf(neckTatooObject).sprite = table.LegBorderTato.at(design);
    GameObject& outline = neckTatooObject->Child(0).SetActive(true);
    RendererOf(outline).sprite = table.LegoutlineTato.at(design);
    RendererOf(outline).SetEnabled(true);
    // Unlike the ear tattoo's fill, this one is still hidden when the method ends.
    SetFill(neckTatooObject->Child(1), table.LegInnertatos.at(design));
    BeginSizing(neckTatooObject, tatoPositions->Child(1));
    Ui().CloseNeckTatooSelectionPanel();
    Ui().EarTask[2] = false;
}

void EarCategory::CloseAllEarRingImage() {
    for (const auto& earring : EarRingsImages) Hide(earring->gameObject());
}

void EarCategory::SwitchOffTattooFills() {
    EnableBox(neckTatooObject->Child(1), false);
    EnableBox(earTatooObject->Child(0), false);
}

// Tweens the same two properties as `ZoomOut`, to 3 and 0.52 where that goes back to 5 and 0, so
// each undoes the other.
void FaceCategory::ZoomIn() {
    Tween::CameraSize(mainCamera, 3, 0.5f);
    Tween::MoveY(mainCamera->gameObject(), 0.52f, 0.5f);
}

void FaceCategory::ZoomOut(float seconds) {
    Tween::CameraSize(mainCamera, 5, seconds);
    Tween::MoveY(mainCamera->gameObject(), 0, seconds);
}

void FaceCategory::CloseAllNosePinCollider() {
    for (const Obj& target : Ui().NosePinCollides) {
        EnableBox(target, false);
        Hide(target->Child(0));
    }
}

void FaceCategory::NoseRingTask(int style, Obj button) {
    const Sprite& pin = sprites->GameSpriteData.nosePinImages.at(style);
    PlayPick();
    button->Get<Image>()->color = Color::White();
    Ui().CloseNoseRingSelectionPanel();

    // All targets are closed before one is opened, so a pin can land in one place only.
    CloseAllNosePinCollider();
    const Obj target = Ui().NosePinCollides.at(tempForNoseButton);
    EnableBox(target, true);
    Show(target->Child(0));
    // The targets take turns: picks use 0, 1, 2 and then 0 again, so the list needs at least
    // three. The turn passes on at the pick, not when the pin lands.
    tempForNoseButton = (tempForNoseButton + 1) % 3;

    Hide(Ui().faceNextButton);
    Ui().OffAllButtonsFaceCategory(false);
    BringProp(NosePinDragButton, pin);
    Ui().FaceTask[1] = false;
    ZoomIn();
}

void FaceCategory::CenterNoseRing(int style, Obj prop) {
    // Styles 0 to 11 are sorted at 2 and those from 12 on at 4, which draws the latter over
    // anything in between.
    CenterNosePin->Get<SortingGroup>()->sortingOrder = style < 12 ? 2 : 4;
    PlacePin(style, prop, CenterNosePin, CenterNoseCollider, "Middle");
}

void FaceCategory::LeftNoseRing(int style, Obj prop) {
    Log::Debug("12345");
    // The mirrored styles differ from side to side, as each side has its own poses.
    Mirror(LeftNosePin, prop, style == 12 || style == 15 || style == 16);
    PlacePin(style, prop, LeftNosePin, LeftNoseCollider, "Left");
}

void FaceCategory::RightNoseRing(int style, Obj prop) {
    Mirror(RightNosePin, prop, style == 3 || style == 11);
    PlacePin(style, prop, RightNosePin, RightNoseCollider, "Right");
    const Vec3 place = RightNosePin->LocalPosition(), angles = RightNosePin->LocalEuler();
    Log::Debug("({}, {}, {})", place.x, place.y, place.z);
    Log::Debug("({}, {}, {})", angles.x, angles.y, angles.z);
}

// `record` must match the name of an entry in the pose data. Without a match the loop does
// nothing: the pin stays unseen, the prop is not snapped and `FinishPin` does not run.
void FaceCategory::PlacePin(int style, Obj prop, Obj pin, Obj target, std::string_view record) {
    Hide(Ui().machineButton);
    WearUnseen(pin, sprites->GameSpriteData.nosePinImages.at(style));
    // The place is taken, so its box stops accepting contacts before the snap begins.
    EnableBox(target, false);
    for (const NoseData& poses : NosePinData.nosePinData) {
        if (poses.name != record) continue;
        poses.PoseMask(pin->Child(0), style);
        pin->SetLocalPosition(poses.nosePinPosition.at(style)).SetLocalEuler(poses.nosePinRotation.at(style));
        HideAll({target->Child(0), prop->Child(0)});
        prop->Get<Drag>()->SnapTo(pin, [this, prop] { FinishPin(prop); });
    }
}

void FaceCategory::FinishPin(Obj prop) {
    // Each pick clears the flag, and every third pin placed sets it: after the first and second it
    // stays false, after the third it is true.
    if (++_counter % 3 == 0) Ui().FaceTask[1] = true;
    AudioManager::Play("Nose RIng Achievement");
    ZoomOut(0.5f);
    Ui().OffAllButtonsFaceCategory(true);
    // A centre pin does not call `Mirror`, so a flip left by a side pin would still show on the
    // prop when it is used there.
    RendererOf(prop).flipX = RendererOf(prop->Child(0)).flipX = false;
}

void FaceCategory::BindiRingTask(int style, Obj button) {
    const Sprite& bindi = sprites->GameSpriteData.bindiImages.at(style);
    PlayPick();
    button->Get<Image>()->color = Color::White();
    ZoomIn();
    // The children of `FaceImage` are found by position, 1 for the worn item and 2 for its prop,
    // so their order in the scene must not change.
    WearUnseen(FaceImage->Child(1), bindi);
    BringProp(FaceImage->Child(2), bindi);
    Show(FaceCategoryPanel->Child(1));
    Ui().FaceTask[0] = false;
    SetInteractable(Ui().machineButton, false);
    Ui().OffAllButtonsFaceCategory(false);
    Hide(Ui().faceNextButton);
    Ui().CloseBindiSelectionPanel();
}

void LegCategory::LegPayalTask(int style, Obj button) {
    // A negative style brings no item: it only hides the level's next button and clears the task's
    // flag.
    if (style >= 0) {
        const auto& table = sprites->GameSpriteData;
        PlayPick();
        if (style >= 3) ShowUnlocked(button);
        // The tattoo and its fill take no contacts while the chain is dragged; `LegTatoTask`
        // switches both boxes on again.
        EnableBox(LegTatooObject, false);
        EnableBox(LegTatooObject->Child(0).Child(0), false);
        GameObject& worn = LegImage->Child(1);
        WearUnseen(worn, table.payalsLegImages.at(style));
        // Style 0 has a place of its own, the first marker; all later styles share the second.
        worn.SetLocalPosition(LegImage->Child(2).Child(style == 0 ? 0 : 1).LocalPosition());
        // The prop has its own table of pictures here, so both tables need an entry for the style.
        BringProp(LegImage->Child(3), table.payalDragImages.at(style));
        Hide(Ui().nextButtonForLegCategory);
        Ui().OffAllButtonsLegCategory(false);
        Ui().ClosePayalSelectionPanel();
    }
    Hide(Ui().LevelCompletenextButtonForLegCategory);
    Ui().LegTask[0] = false;
}

void LegCategory::LegTatoTask(int design, Obj button) {
    const auto& table = sprites->GameSpriteData;
    PlayPick();
    button->Get<Image>()->color = Color::White();
    RendererOf(LegTatooObject).sprite = table.LegBorderTato.at(design);
    RendererOf(LegTatooObject).color = Color::White();
    RendererOf(LegTatooObject->Child(0)).sprite = table.LegoutlineTato.at(design);
    // The fill hangs below the outline, which hangs below the border, and `SetFill` finds the mask
    // one level further down.
    SetFill(LegTatooObject->Child(0).Child(0), table.LegInnertatos.at(design));
    EnableBox(LegTatooObject, true);
    // A second pick reuses the `Drag` that the first one added.
    LegTatooObject->SetLocalEuler({}).GetOrAdd<Drag>();

    Ui().CloseLegTatoSelectionPanel();
    for (const Obj& shown : {LegTatooObject, Ui().nextButtonForLegCategory, NextButtonForLegPanel}) Show(shown);
    Ui().OffAllButtonsLegCategory(false);
    Hide(Ui().LevelCompletenextButtonForLegCategory);
    Ui().LegTask[1] = false;
}

}  // namespace gameplay
