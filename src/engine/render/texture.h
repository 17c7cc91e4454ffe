#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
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

/// Which parts of a picture show, in square cells of texels, so that the clear ones can be left out and the solid ones
/// drawn without blending. A cell is clear or solid only if a few texels around it are too: filtering reads the
/// neighbours of the texels at a cell's edge, also in a copy of the picture halved once.
class Coverage {
public:
    enum class Cell : std::uint8_t { Clear, Mixed, Solid };
    static constexpr int kSide = 32, kMargin = 4;

    Coverage(std::span<const Texel> texels, int width, int height);

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    /// From the bottom left.
    Cell At(int column, int row) const { return cells_[static_cast<std::size_t>(row) * columns_ + column]; }
    /// Every texel is opaque.
    bool IsSolid() const { return solid_; }

private:
    int columns_, rows_;
    bool solid_ = true;
    std::vector<Cell> cells_;
};

/// A picture in memory. Texel (0, 0) is at the bottom left, and rows run upwards.
class Texture {
public:
    static TexturePtr Create(int width, int height, Color fill = Color::Clear());
    /// A PNG file of known size, read when its texels are first needed.
    static TexturePtr FromFile(std::filesystem::path file, int width, int height);
    /// Null unless `png` is a sound PNG of at most `largestSide` texels a side and `mostTexels` in all; a larger one is
    /// not decoded at all.
    static TexturePtr Decode(std::span<const std::uint8_t> png, int largestSide = kLargestSide,
                             std::size_t mostTexels = std::size_t{kLargestSide} * kLargestSide);
    static constexpr int kLargestSide = 4096;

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
    /// Reads the file, unless its texels are in memory, and keeps nothing of it: a file that cannot be read is logged
    /// as an error, as it is when its texels are first needed.
    void Verify() const;
    std::span<const Texel> Texels() const;
    std::span<Texel> Texels();
    /// Shows what has been written since the last call.
    void Apply() { ++version_; }
    unsigned Version() const { return version_; }

    /// The texels as they are drawn. It changes nothing, so any thread may ask.
    std::vector<Texel> Premultiplied() const;
    /// Where the present texels show, if that has been measured.
    const Coverage* GetCoverage() const { return coverage_ && coverageVersion_ == version_ ? &*coverage_ : nullptr; }
    void SetCoverage(Coverage coverage) {
        coverage_ = std::move(coverage);
        coverageVersion_ = version_;
    }
    /// Frees the texels of a texture that can read them from its file again.
    void DropTexels() const;

private:
    std::vector<Texel> ReadFile() const;

    int width_ = 0, height_ = 0;
    unsigned version_ = 0, coverageVersion_ = 0;
    std::optional<Coverage> coverage_;
    std::filesystem::path file_;
    mutable std::vector<Texel> texels_;
    mutable bool damaged_ = false;  // The file has been found wanting, and said so.
};
