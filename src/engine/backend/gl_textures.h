#pragma once

#include <GLES3/gl3.h>

#include <unordered_map>

#include "engine/render/graphics.h"

/// A GL texture that can be drawn into.
class GlSurface {
public:
    GlSurface(int width, int height, GLenum format = GL_RGBA8);
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;
    ~GlSurface();

    const int width, height;

    GLuint Name() const { return texture_; }
    GLuint Framebuffer();
    void Write(const std::vector<Texel>& texels);

private:
    GLuint texture_ = 0, framebuffer_ = 0;
};

/// The GL copies of the textures in use. Software GL is slow at mipmaps, so a texture that is drawn small gets a
/// separate, halved copy instead.
class GlTextures {
public:
    /// Brings all that the list draws up to date. It leaves the framebuffer bindings changed.
    void Prepare(const DrawList& list);
    GLuint NameOf(const DrawList::Batch& batch) const;
    void Clear() { copies_.clear(); }

private:
    struct Copy {
        std::weak_ptr<Texture> original;
        unsigned version = 0;
        std::vector<std::unique_ptr<GlSurface>> levels;
    };
    void Upload(const std::vector<Texture*>& textures);
    static void Halve(Copy& copy);

    // Three texels a side, since software GL treats sides that are powers of two apart.
    const TexturePtr white_ = Texture::Create(3, 3, Color::White());
    std::unordered_map<const Texture*, Copy> copies_;
};
