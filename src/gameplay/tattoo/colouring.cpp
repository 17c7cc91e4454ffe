/*
 * Sprays a tattoo with a dragged tool and lets the player choose the tool and the colour.
 * ColorManager, the panel, finds the tattoo being worked on through Painter and hands it a colour,
 * or a tool together with its rest position. On each touched frame TestingColor checks that it is
 * that tattoo, picks the tool up if the touch began on it, and stamps along the drag. The detected
 * flag marks a tool in the hand and is shared by both sides.
 */
#include "gameplay/tattoo/colouring.h"

#include "gameplay/ui_manager.h"

namespace gameplay {

void TestingColor::OnEnable() {
    startPosition = burshDrag->Position();
    layer_ = PaintLayer(RendererOf(gameObject()));
    burshDrag->SetLocalPosition(burshDrag->LocalPosition().xy());
}

void TestingColor::OnUpdate() {
    // A stroke can also end while a second finger is down.
    if (detected && !Input::PointerIsDown()) SetSpraying(false);
    if (LoadingCheck::isLoadingOpem || !Utility::isTouched() || !burshDrag->IsActive()) return;
    // The ear and the neck share the tools, and a finished tattoo takes no more paint.
    ColorManager& panel = *UiManager::instance->ColorControls->Get<ColorManager>();
    if (panel.Painter().get() != this) return;

    const TouchPhase phase = Utility::getTouched_Phase2D(0);
    if (phase == TouchPhase::Began) {
        // Only a touch that begins on the tool picks it up; the moves of any other touch are
        // ignored, as detected stays false.
        if (Utility::isClicked_2D(*burshDrag)) {
            SetSpraying(true);
            panel.WaitForNext();
        }
        Stamp();
    } else if (phase == TouchPhase::Moved && detected) {
        const Vec2 pointer = Input::PointerInWorld();
        // The height is held between -5 and 9, so a pointer at 10 leaves the tool at 9; sideways
        // it is free.
        burshDrag->SetPosition({pointer.x, std::clamp(pointer.y, -5.0f, 9.0f), gameObject().Position().z});
        Stamp();
    }
}

void TestingColor::SetSpraying(bool spraying) {
    detected = spraying;
    EnableBox(gameObject(), spraying);
    // Any other name is taken for the machine, whose mist sits at another child and which has no
    // sprite to swap.
    const bool can = burshDrag->name == "Spray";
    if (can) RendererOf(burshDrag->Child(0).Child(0)).sprite = sprayAnimation.at(spraying ? 1 : 0);
    ParticleSystem& mist = ParticlesOf(can ? burshDrag->Child(0).Child(2) : burshDrag->Child(1));
    if (spraying) {
        AudioManager::Play("Spray");
        mist.Play();
    } else {
        AudioManager::Stop("Spray");
        mist.Stop();
        burshDrag->SetPosition(startPosition);
    }
}

Handle<TestingColor> ColorManager::Painter() const {
    return WorkedTattoo(legTatoObject, earTatoObject, neckTatooObject);
}

void ColorManager::OnEnable() {
    if (Store::GetString(kUnlockKey) == "1") ShowUnlocked(SparyMachineButton);
}

void ColorManager::OnPressingColorButton(Obj button) {
    AudioManager::Click();
    const Handle<TestingColor> painter = Painter();
    if (!painter) return;
    // The button's index reads four lists, which must run in the same order.
    const int choice = button->NameAsIndex();
    button->Parent()->Get<Image>()->SetEnabled(true);
    painter->ChangeColorTool(colors.at(choice));
    // Both tools take the colour, so a later change of tool keeps it.
    for (const auto& mist : {sprayParticalSystem, sprayMachineParticleSystem}) {
        mist->style.colors = {colors.at(choice)};
        mist->style.sprites = {sprayMAterials.at(choice)};
    }
    Show(painter->gameObject());
    mainSprayImage->sprite = spraySprites.at(choice);
    mainSprayMachineImage->sprite = SprayMachineSprites.at(choice);
    ShowPalette(false);
}

void ColorManager::OnPressingPaintButton() {
    AudioManager::Click();
    ShowPalette(true);
    HideAll({SprayGameObject, SprayMachineGameObject});
}

void ColorManager::ShowPalette(bool shown) {
    colorSlider->SetActive(shown);
    SetInteractable(SprayButton, !shown);
    SetInteractable(SparyMachineButton, !shown);
}

void ColorManager::OnPressingSprayButton() {
    AudioManager::Click();
    Select(SprayGameObject, SprayMachineGameObject);
}

void ColorManager::OnPressingSprayMachineButton() {
    AudioManager::Click();
    const std::string unlocked = Store::GetString(kUnlockKey);
    // Only "1" counts as unlocked, and the offer comes only when nothing is stored; any other
    // value does neither.
    if (unlocked == "1") Select(SprayMachineGameObject, SprayGameObject);
    if (!unlocked.empty()) return;
    WarningPanel::Offer([this] {
        Store::SetString(kUnlockKey, "1");
        ShowUnlocked(SparyMachineButton);
        Select(SprayMachineGameObject, SprayGameObject);
    });
}

void ColorManager::Select(Obj tool, Obj other) {
    const Handle<TestingColor> painter = Painter();
    // A tool in the hand is not at its rest, so it cannot be swapped.
    if (!painter || painter->detected) return;
    Show(tool);
    Hide(other);
    Show(painter->gameObject());
    EnableBox(painter->gameObject(), false);
    // Goes together with burshDrag: the end of a stroke sends the tool to this spot.
    painter->startPosition = tool->Position();
    painter->burshDrag = tool;
}

Routine ColorManager::WaitForNext() {
    co_await Seconds(2.5f);
    // Both buttons appear, whichever tattoo is painted, 2.5 seconds after the tool was picked up.
    Show(UiManager::instance->nextButtonForLegCategory);
    Show(UiManager::instance->nextButtonForEarCategory);
}

}  // namespace gameplay
