#pragma once

#include <span>
#include <vector>

#include "engine/engine.h"
#include "frame/painting/paint_layer.h"

namespace TrelvicNew {

/// A texture's colours, column by column.
struct PixelData {
    std::vector<Color> pixels;
};

/// The spray's stamp, and the paints' textures, with their pixels read out ahead of play.
struct GliterOrPatternColors {
    TexturePtr dummyTexture;
    PixelData dummyTexturePixel;
    std::vector<TexturePtr> glitters, patterns;
    std::vector<PixelData> glitterPixels, patternPixels;

    /// Appends to what is there.
    void SetDummyTexturePixels();
    /// Reads out `patterns` afresh, whatever it is given.
    void SetPixels(const std::vector<TexturePtr>& textures);
};

/// Sprays one colour into a blank copy of its object's sprite, wherever the player drags the brush. Enabling it
/// brings the brush and a fresh copy; disabling it takes the brush away and leaves the paint.
class ColorPainting : public Component {
public:
    Color selectedColor{1, 0, 0, 1};
    /// It sprays at its own position. Its first child shows the paint.
    Handle<GameObject> burshDrag;
    Handle<ParticleSystem> brushParticles;
    Handle<GameObject> indication;
    /// Whether the button that finishes the area has been offered.
    bool firstTimeCheck = false;
    /// The stamp.
    int dummyWidth = 0, dummyHeight = 0;
    std::vector<Color> dummyPixels;
    /// The painted copy.
    TexturePtr MaskedSprite;

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    TexturePtr GetRequiredTexture() const { return MaskedSprite; }
    /// As a PNG file under the data folder.
    void SaveTexture() const;
    void LoadTexture() {}

    /// From pixels of the 720x1280 layout to the screen's.
    static constexpr float GetMWidth(float p) { return p * Screen::kWidth / 720; }
    static constexpr float GetMHeight(float p) { return p * Screen::kHeight / 1280; }
    /// From the screen's pixels to the texels of a painting seen at its own size.
    static constexpr float GetRWidth(float p) { return p; }
    static constexpr float GetRHeight(float p) { return p; }

protected:
    /// Shows the paint in the brush, and gets it ready for `EatIt`.
    virtual void LoadPaint(SpriteRenderer& inBrush) { inBrush.color = selectedColor; }
    /// One stamp, at a point of the screen.
    virtual void EatIt(Vec2 touchPosition);

    PaintStamp DummyTexturePixels;
    PaintLayer _layer;

private:
    void SetBrushData();
    void CreateDummySprite();
    void SetDummyTexturePixel(int width, int height, std::span<const Color> pixels);
    void BeginStroke();
    void EndStroke();
    Routine WaitAndShowNextButton();

    /// A stroke is under way.
    bool _detected = false;
};

/// Sprays the texels of a glitter or a pattern, each to the place that it has in its own texture.
class GlitterAndTexturePainting : public ColorPainting {
public:
    TexturePtr glitterOrPatternTexture;

private:
    void LoadPaint(SpriteRenderer& inBrush) override;
    void EatIt(Vec2 touchPosition) override;
    void SetGlitterPatternPixel(int width, int height, std::span<const Texel> pixels);

    /// Indexed [x][y].
    std::vector<std::vector<Texel>> glitterOrPatternPixels;
};

}  // namespace TrelvicNew
