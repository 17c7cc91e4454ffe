#pragma once

#include "frame/painting/paint_layer.h"
#include "gameplay/scene_access.h"

namespace gameplay {

/// The fill of a tattoo: blank whenever it is shown, and painted wherever the spray passes.
class TestingColor : public Component {
public:
    Color selectedColor{1, 0, 0, 1};
    /// The tool: "Spray" or "Spray Machine".
    Obj burshDrag;
    /// The spray's nozzle, idle and pressed.
    std::vector<Sprite> sprayAnimation;
    /// The stamp; only its wholly opaque texels paint.
    TexturePtr dummyTexture;
    /// The touch began on the tool.
    bool detected = false;
    /// Where the tool rests.
    Vec3 startPosition;

    void OnEnable() override;
    void OnStart() override { DummyTexturePixels = PaintStamp(*dummyTexture, 1); }
    void OnUpdate() override;

    void ChangeColorTool(Color color) { selectedColor = color; }
    const Sprite& originalSprite() const { return layer_.Original(); }
    const TexturePtr& maskedSprite() const { return layer_.Painted(); }

private:
    void SetSpraying(bool spraying);
    void Stamp() { layer_.Spray(DummyTexturePixels, Input::PointerInWorld(), selectedColor); }

    PaintStamp DummyTexturePixels;
    PaintLayer layer_;
};

/// The colour panel: a palette, the spray, and the spray machine that an ad unlocks for good.
class ColorManager : public Component {
public:
    static constexpr const char* kUnlockKey = "sprayMachine";

    /// The palette's buttons are named with their index into these four lists.
    std::vector<Color> colors;
    std::vector<Sprite> spraySprites, SprayMachineSprites, sprayMAterials;
    Handle<SpriteRenderer> mainSprayImage, mainSprayMachineImage;
    Obj colorSlider, SprayGameObject, SprayMachineGameObject;
    Handle<TestingColor> legTatoObject, earTatoObject, neckTatooObject;
    /// The machine's button has a lock badge as its first child.
    Obj SprayButton, SparyMachineButton;
    Handle<ParticleSystem> sprayParticalSystem, sprayMachineParticleSystem;

    void OnEnable() override;

    void OnPressingColorButton(Obj button);
    void OnPressingPaintButton();
    void OnPressingSprayButton();
    void OnPressingSprayMachineButton();

    /// That of the tattoo being worked, if any.
    Handle<TestingColor> Painter() const;
    /// Offers Next in a while, unless the panel has closed by then.
    Routine WaitForNext();

private:
    void ShowPalette(bool shown);
    void Select(Obj tool, Obj other);
};

}  // namespace gameplay
