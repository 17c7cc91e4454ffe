#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"

/// Draws the renderers on and under its object in hierarchy order, and lets widgets among them catch touches.
/// A canvas within a canvas keeps the outer one's space and has a sorting order of its own.
class Canvas : public Component {
public:
    enum class Mode {
        /// Over everything in the world, and not in photos. Children are placed in pixels from the middle of the
        /// screen, y up; their world positions are screen points.
        Overlay,
        /// Laid out like an overlay, but kept in front of the main camera and sorted among the sprites; its children's
        /// world positions are real ones.
        Camera,
        /// Stands in the world like a sprite; scale the object to taste.
        World,
    };
    explicit Canvas(Mode space = Mode::Overlay, int order = 0) : mode(space), sortingOrder(order) {}

    Mode mode;
    int sortingOrder;

    bool IsOverlay() const;
    /// Fits the object to the screen or the camera. The engine does so after every frame.
    void Place();
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Acts on all widgets on and under its object.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool catchesTouches = true;
};

/// Clips its object's descendants, and the touches on them, to the object's rectangle, however that is turned.
class RectMask : public Component {};

/// Drawn in its object's rectangle (`GameObject::SetRectSize`), under a canvas.
class Widget : public Renderer {
public:
    /// Whether its rectangle shields what lies under it, seen or not. Controls always do.
    bool catchesTouches = false;
};

/// A picture, nine-sliced if the sprite has a border, or a plain colour without one. An object that has no rectangle
/// yet takes the sprite's own size and pivot.
class Image : public Widget {
public:
    enum class Fill { Rightwards, Leftwards, Upwards, Downwards };
    explicit Image(Sprite shown = {}, Color tint = {}) : sprite(std::move(shown)) { color = tint; }

    Sprite sprite;
    /// Fits the picture inside the rectangle instead of stretching it.
    bool preserveAspect = false;
    /// How much of it shows, from 0 to 1.
    float fillAmount = 1;
    Fill fill = Fill::Rightwards;

    void SetNativeSize() { gameObject().SetRectSize(sprite.PixelSize()); }
    void OnAttach() override;
    void Paint(Painter& painter) const override;
};

/// Text in the game's font, centred vertically. Where the rectangle has a width, lines wrap to it, and the text
/// shrinks if it still does not fit. A picture is made for each new text, so do not change it on every frame for long.
class Text : public Widget {
public:
    enum class Align { Left, Centre, Right };
    explicit Text(std::string shown = {}, float pixels = 40, Color ink = {})
        : text(std::move(shown)), fontSize(pixels) {
        color = ink;
    }

    std::string text;
    float fontSize;
    Align align = Align::Centre;
    float outlineWidth = 0;
    Color outlineColor = Color::Hex(0x5B2A4E);

    void Paint(Painter& painter) const override;
};

/// Whether the object is under an overlay canvas.
bool IsOnOverlay(const GameObject& object);
/// Where a point in an object's own space is seen on the screen, be it in the world or on any canvas.
Vec2 ScreenPointOf(const GameObject& object, Vec3 local = {});
/// The point of an object's own space that is seen at a point of the screen.
Vec2 LocalPointOf(const GameObject& object, Vec2 screen);
