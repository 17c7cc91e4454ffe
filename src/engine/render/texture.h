#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"

/// One texel, not premultiplied.
struct Texel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Texel From(Color color);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    friend bool operator==(Texel, Texel) = default;
};

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture in memory. Texel (0, 0) is at the bottom left, and rows run upwards.
class Texture {
public:
    static TexturePtr Create(int width, int height, Color fill = Color::Clear());
    /// A PNG file of known size, read when its texels are first needed.
    static TexturePtr FromFile(std::filesystem::path file, int width, int height);
    /// Null unless `png` is a sound PNG of at most 4096 texels a side.
    static TexturePtr Decode(std::span<const std::uint8_t> png);

    std::vector<std::uint8_t> EncodePng() const;
    /// Makes the folder if need be. False, with a warning logged, when the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;
    /// A copy to write to. The textures of the art are shared, and must not be written.
    TexturePtr Clone() const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    /// Outside the texture, the nearest texel.
    Color GetPixel(int x, int y) const;
    /// Outside the texture, nothing.
    void SetPixel(int x, int y, Color color);
    std::span<const Texel> Texels() const;
    std::span<Texel> Texels();
    /// Shows what has been written since the last call.
    void Apply() { ++version_; }
    unsigned Version() const { return version_; }

    /// The texels as they are drawn. It changes nothing, so any thread may ask.
    std::vector<Texel> Premultiplied() const;
    /// Frees the texels of a texture that can read them from its file again.
    void DropTexels() const;

private:
    std::vector<Texel> ReadFile() const;

    int width_ = 0, height_ = 0;
    unsigned version_ = 0;
    std::filesystem::path file_;
    mutable std::vector<Texel> texels_;
};
