#pragma once

#include <compare>
#include <string>
#include <vector>

#include "engine/render/texture.h"

/// One picture, as triangles in its own pixels from the bottom left.
struct DrawList {
    enum class Pass {
        Plain,
        InsideMask,
        OutsideMask,
        /// Adds the texture's opacity to a mask.
        MaskShape,
        /// Adds to a mask where the texture's opacity, which stands for a distance, is over a half.
        MaskField,
    };
    struct Vertex {
        Vec2 position, uv;
        /// Premultiplied.
        Texel color;
    };
    struct Batch {
        /// Null is plain white.
        TexturePtr texture;
        /// How many times the texture is halved for it.
        int level;
        Pass pass;
        int mask;
        int first, count;
        /// Every pixel it covers is opaque, so it needs no blending.
        bool solid = false;
    };

    Vec2 size;
    Color background = Color::Clear();
    std::vector<Vertex> vertices;
    /// All masks are made before anything is drawn.
    std::vector<Batch> maskBatches, batches;
};

/// A text to make a picture of, in that picture's texels.
struct TextRequest {
    std::string text;
    int fontSize, outlineWidth;
    /// What it must fit in; 0 leaves it free that way.
    int width, height;
    /// -1 left, 0 centre, 1 right.
    int align;
    std::uint32_t fill, outline;

    friend auto operator<=>(const TextRequest&, const TextRequest&) = default;
};

/// What puts pictures on a surface.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// The real pixels that the game's screen takes up.
    virtual Vec2 PictureSize() const = 0;
    virtual void Show(const DrawList& list) = 0;
    virtual TexturePtr Capture(const DrawList& list) = 0;
    /// Null when there is nothing to show.
    virtual TexturePtr RenderText(const TextRequest& request) = 0;
    virtual void DropTextures() = 0;
};
