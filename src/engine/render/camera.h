#pragma once

#include "engine/core/game_object.h"
#include "engine/render/texture.h"

/// The screen as the game sees it, whatever the window: pixels from the bottom left.
namespace Screen {
inline constexpr int kWidth = 720, kHeight = 1280;
inline constexpr Vec2 kSize{kWidth, kHeight};
inline constexpr Rect kRect{{0, 0}, kSize};
}  // namespace Screen

/// Looks along z from its object, and rolls with it. It sees every depth.
class Camera : public Component {
public:
    explicit Camera(float size = 5) : orthographicSize(size) {}
    /// The camera that draws the screen: the first live one that is not `offScreen`.
    static Handle<Camera> Main();

    /// Half the height of the view, in world units.
    float orthographicSize;
    Color background = Color::Hex(0xFFF6EC);
    /// One bit for each layer that it draws.
    std::uint32_t cullingMask = ~0u;
    /// Only for `Capture`.
    bool offScreen = false;

    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec3 world) const { return Projection(Screen::kSize)(world).xy(); }
    /// The upright box around what it shows on the screen.
    Rect View() const;
    /// From the world to the pixels of a picture of that size.
    Affine Projection(Vec2 pictureSize) const;
    /// Draws the world as it stands now, without overlay canvases, on a plain ground. The picture's height
    /// spans the camera's; the camera need not be enabled. Blank when the engine has no graphics.
    TexturePtr Capture(int width, int height, Color ground = Color::Clear()) const;

    void OnEnable() override;
    void OnDisable() override;
};
