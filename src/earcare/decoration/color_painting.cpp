/*
 * Lets a finger drag a brush over a sprite and sprays a stamp of paint wherever it goes. OnEnable
 * prepares the layer, the stamp and the brush; OnUpdate then turns touches into strokes, with
 * `_detected` true from BeginStroke to EndStroke. GlitterAndTexturePainting keeps this course but
 * takes its ink from a picture instead of one colour.
 */
#include "earcare/decoration/color_painting.h"

#include <utility>

#include "earcare/decoration/tattoo_controller.h"
#include "frame/audio/audio_manager.h"
#include "frame/scene/loading_check.h"
#include "frame/scene/touch_utility.h"
#include "platform/platform.h"

namespace TrelvicNew {
namespace {

// Goes column by column, so pixel (x, y) lands at x * height + y: in a texture 4 high, (2, 1) is
// entry 9.
void AppendPixels(const Texture& texture, PixelData& to) {
    for (int x = 0; x < texture.Width(); ++x) {
        for (int y = 0; y < texture.Height(); ++y) to.pixels.push_back(texture.GetPixel(x, y));
    }
}

}  // namespace

void GliterOrPatternColors::SetDummyTexturePixels() { AppendPixels(*dummyTexture, dummyTexturePixel); }

void GliterOrPatternColors::SetPixels(const std::vector<TexturePtr>& /*textures*/) {
    patternPixels.clear();
    for (const TexturePtr& pattern : patterns) AppendPixels(*pattern, patternPixels.emplace_back());
}

void ColorPainting::OnEnable() {
    brushParticles->style.colors = {selectedColor};
    SetBrushData();
    burshDrag->SetActive(true);
    indication->SetActive(true);
    CreateDummySprite();
    SetDummyTexturePixel(dummyWidth, dummyHeight, dummyPixels);
    LoadPaint(*burshDrag->Child(0).Get<SpriteRenderer>());
    // Comes last, so the loading picture stays up until the layer and the stamp are ready.
    TattooController::Instance->tattooLoading->SetActive(false);
}

void ColorPainting::OnDisable() {
    // A wait left running would offer the button again, for an area that is finished.
    StopRoutines();
    // Clears the flag as well as testing it, so a stroke cut short here does not carry on when the
    // area is next enabled.
    if (std::exchange(_detected, false)) AudioManager::Stop("Spray");
    if (burshDrag) burshDrag->SetActive(false);
    if (indication) indication->SetActive(false);
}

// Also runs after each stroke, which sends the brush back to its start. The hint lies 4.5 below
// the brush in both cases, as -2.29 and -6.79 show.
void ColorPainting::SetBrushData() {
    const bool ear = TattooController::Instance->tattooType == TattooType::Ear;
    burshDrag->SetLocalPosition(ear ? Vec3(2.5, -2.29) : Vec3(5.1, -12.9));
    indication->SetLocalPosition(ear ? Vec3(2.5, -6.79) : Vec3(5.1, -17.4));
}

void ColorPainting::CreateDummySprite() {
    // Made anew each time the area is enabled, from the sprite its renderer shows at that moment.
    _layer = PaintLayer(*gameObject().Get<SpriteRenderer>());
    MaskedSprite = _layer.Painted();
}

void ColorPainting::SetDummyTexturePixel(int width, int height, std::span<const Color> pixels) {
    DummyTexturePixels = PaintStamp(width, height, pixels, 0.5f);
    Log::Debug("Dummy Texture Pixels {}", width * height);
}

void ColorPainting::OnUpdate() {
    // Two fingers that lift together are never seen to end singly.
    if (_detected && (Input::TouchCount() == 0 || LoadingCheck::isLoadingOpem)) EndStroke();
    if (!Utility::isTouched() || LoadingCheck::isLoadingOpem) return;

    const Touch& touch = Input::Touches().front();
    switch (Utility::getTouched_Phase2D(0)) {
        case TouchPhase::Began:
            // A stroke has to start on the brush. A finger that lands elsewhere leaves `_detected`
            // false, so its later moves paint nothing.
            if (touch.onWidget || !burshDrag->IsActive() || !Utility::isClicked_2D(*burshDrag)) break;
            BeginStroke();
            EatIt(touch.position);
            break;
        case TouchPhase::Moved:
            if (!_detected || !burshDrag->IsActive()) break;
            // The finger gives x and y only; the depth is taken from the painted object.
            burshDrag->SetPosition({Utility::getPositionVector2(), gameObject().Position().z});
            EatIt(touch.position);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (_detected) EndStroke();
            break;
        case TouchPhase::Stationary:
            break;
    }
}

void ColorPainting::BeginStroke() {
    AudioManager::Play("Spray");
    indication->SetActive(false);
    _detected = true;
    brushParticles->Play();
    if (!firstTimeCheck) WaitAndShowNextButton();
}

void ColorPainting::EndStroke() {
    AudioManager::Stop("Spray");
    brushParticles->Stop();
    _detected = false;
    SetBrushData();
}

Routine ColorPainting::WaitAndShowNextButton() {
    co_await Seconds(2);
    if (TattooController::Instance) TattooController::Instance->nextButton->gameObject().SetActive(true);
    // Set after the wait, not before. If the area is disabled within the 2 seconds, the routine
    // stops and the next stroke starts the wait again.
    firstTimeCheck = true;
}

void ColorPainting::EatIt(Vec2 touchPosition) {
    _layer.Spray(DummyTexturePixels, Camera::Main()->ScreenToWorld(touchPosition), selectedColor);
}

void ColorPainting::SaveTexture() const {
    if (!MaskedSprite) return;
    const std::filesystem::path folder = platform::Current().dataFolder / "RenderOutput";
    const std::filesystem::path file = folder / fmt::format("R_{}.png", Random::Int(0, 100000));
    // Leaves on failure, because file_size throws for a file that is not there.
    if (!MaskedSprite->SavePng(file)) return;
    Log::Debug("{}Kb was saved as: {}", std::filesystem::file_size(file) / 1024, folder.string());
}

void GlitterAndTexturePainting::LoadPaint(SpriteRenderer& inBrush) {
    inBrush.sprite = Sprite(glitterOrPatternTexture);
    // A white tint leaves the picture's own colours unchanged.
    inBrush.color = Color::White();

    const Texture& paint = *glitterOrPatternTexture;
    const std::span<const Texel> pixels = paint.Texels();
    Log::Debug("Glitter or Pattern Pixels From Native Array {0}", pixels.size());
    Log::Debug("Glitter or Pattern Pixels From Simple {0}", paint.Width() * paint.Height());
    SetGlitterPatternPixel(paint.Width(), paint.Height(), pixels);
}

// The texture's rows become the grid's columns, so a square picture is sprayed mirrored about its diagonal.
void GlitterAndTexturePainting::SetGlitterPatternPixel(int width, int height, std::span<const Texel> pixels) {
    glitterOrPatternPixels.clear();
    for (int x = 0; x < width; ++x) {
        // In a 4 by 4 picture, x = 1 takes texels 4 to 7, the second row. There must be at least
        // width * height texels.
        const std::span<const Texel> column = pixels.subspan(x * height, height);
        glitterOrPatternPixels.emplace_back(column.begin(), column.end());
    }
}

void GlitterAndTexturePainting::EatIt(Vec2 touchPosition) {
    const auto ink = [&grid = glitterOrPatternPixels](int x, int y) -> std::optional<Color> {
        // The grid is not repeated: a 64 by 64 picture has no ink at x = 64. Only the upper ends
        // are checked, so x and y must not be negative.
        if (x >= std::ssize(grid) || y >= std::ssize(grid[x])) return std::nullopt;
        return grid[x][y].ToColor();
    };
    _layer.Spray(DummyTexturePixels, Camera::Main()->ScreenToWorld(touchPosition), ink);
}

}  // namespace TrelvicNew
