/*
 * Moves pictures between PNG data and rows of texels that run upwards, and measures where they
 * show. A texture made from a file holds a path and a size until Texels() reads it, and DropTexels
 * returns it to that state. ReadFile gives width by height texels even when the file is
 * unreadable, so callers can index the result without a check. Clone and Premultiplied read a file
 * without keeping its texels in the texture.
 */
#include "engine/render/texture.h"

#include <png.h>

#include <fstream>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace {

// A negative stride tells libpng that our rows run upwards.
png_int_32 UpwardStride(const png_image& image) { return -static_cast<png_int_32>(image.width * sizeof(Texel)); }

png_image NewImage() {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    return image;
}

// Gives no texels when the picture is too large or does not decode. The size is tested before
// memory is taken for it, and a picture refused for its size leaves image.message empty, by which
// ReadFile tells the two cases apart.
std::vector<Texel> FinishReading(png_image& image, png_uint_32 largestSide = Texture::kLargestSide,
                                 std::size_t mostTexels = std::size_t{Texture::kLargestSide} * Texture::kLargestSide) {
    std::vector<Texel> texels;
    if (image.width <= largestSide && image.height <= largestSide &&
        std::size_t{image.width} * image.height <= mostTexels) {
        image.format = PNG_FORMAT_RGBA;
        texels.resize(std::size_t{image.width} * image.height);
        if (!png_image_finish_read(&image, nullptr, texels.data(), UpwardStride(image), nullptr)) texels.clear();
    }
    // A picture refused for its size has not been through png_image_finish_read, so libpng's
    // reading state is still held here.
    png_image_free(&image);
    return texels;
}

// Adding a half rounds to the nearest byte, so a texel turned into a Color and back keeps its
// value.
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); }

}  // namespace

// Works in two passes: first along each row of texels, then down the rows of each cell, so that a
// cell's margin is not scanned texel by texel again. A width of 100 gives 4 columns, and column 1
// looks at texels 28 to 67.
Coverage::Coverage(std::span<const Texel> texels, int width, int height)
    : columns_((width + kSide - 1) / kSide), rows_((height + kSide - 1) / kSide) {
    // The least and the most opacity of each row of texels across each column of cells, margins included.
    std::vector<std::uint8_t> least(static_cast<std::size_t>(columns_) * height), most(least.size());
    for (int y = 0; y < height; ++y) {
        const Texel* row = texels.data() + static_cast<std::size_t>(y) * width;
        for (int column = 0; column < columns_; ++column) {
            std::uint8_t low = 255, high = 0;
            for (int x = std::max(column * kSide - kMargin, 0); x < std::min((column + 1) * kSide + kMargin, width);
                 ++x) {
                low = std::min(low, row[x].a);
                high = std::max(high, row[x].a);
            }
            least[static_cast<std::size_t>(y) * columns_ + column] = low;
            most[static_cast<std::size_t>(y) * columns_ + column] = high;
            solid_ = solid_ && low == 255;
        }
    }
    cells_.resize(static_cast<std::size_t>(columns_) * rows_);
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            std::uint8_t low = 255, high = 0;
            for (int y = std::max(row * kSide - kMargin, 0); y < std::min((row + 1) * kSide + kMargin, height); ++y) {
                low = std::min(low, least[static_cast<std::size_t>(y) * columns_ + column]);
                high = std::max(high, most[static_cast<std::size_t>(y) * columns_ + column]);
            }
            // One texel of alpha 254 in the cell or its margin is enough to make it Mixed.
            cells_[static_cast<std::size_t>(row) * columns_ + column] = high == 0    ? Cell::Clear
                                                                        : low == 255 ? Cell::Solid
                                                                                     : Cell::Mixed;
        }
    }
}

Texel Texel::From(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

TexturePtr Texture::Create(int width, int height, Color fill) {
    if (width < 1 || height < 1) throw ContentError(fmt::format("a texture cannot be {}x{}", width, height));
    // The empty path marks texels that exist only in memory, which DropTexels must leave alone.
    TexturePtr texture = FromFile({}, width, height);
    texture->texels_.assign(static_cast<std::size_t>(width) * height, Texel::From(fill));
    return texture;
}

TexturePtr Texture::FromFile(std::filesystem::path file, int width, int height) {
    auto texture = std::make_shared<Texture>();
    texture->file_ = std::move(file);
    texture->width_ = width;
    texture->height_ = height;
    return texture;
}

TexturePtr Texture::Decode(std::span<const std::uint8_t> png, int largestSide, std::size_t mostTexels) {
    png_image image = NewImage();
    // A negative side has to be refused before the cast below, which would turn it into a huge
    // limit.
    if (png.empty() || largestSide < 1 || !png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        return nullptr;
    }
    std::vector<Texel> texels = FinishReading(image, static_cast<png_uint_32>(largestSide), mostTexels);
    if (texels.empty()) return nullptr;
    TexturePtr texture = FromFile({}, static_cast<int>(image.width), static_cast<int>(image.height));
    texture->texels_ = std::move(texels);
    return texture;
}

std::vector<Texel> Texture::ReadFile() const {
    png_image image = NewImage();
    std::vector<Texel> texels;
    std::string why;
    if (png_image_begin_read_from_file(&image, file_.c_str())) {
        const png_uint_32 width = image.width, height = image.height;
        texels = FinishReading(image);
        if (texels.empty()) {
            why = image.message[0] ? image.message
                                   : fmt::format("it is {}x{}, larger than a picture may be", width, height);
        } else if (std::cmp_not_equal(width, width_) || std::cmp_not_equal(height, height_)) {
            // A picture of another size is refused although it decoded, since texels are found by
            // width_ and height_.
            why = fmt::format("it is {}x{}, not {}x{}", width, height, width_, height_);
        }
    } else {
        why = image.message;
    }
    if (why.empty()) return texels;
    // Read again with each scene that shows it, it is told the first time.
    if (!std::exchange(damaged_, true)) Log::Error("{} cannot be read ({}); it is drawn clear", file_.string(), why);
    texels.assign(static_cast<std::size_t>(width_) * height_, {});
    return texels;
}

std::vector<std::uint8_t> Texture::EncodePng() const {
    png_image image = NewImage();
    image.width = width_;
    image.height = height_;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // This is an upper bound, so one write is enough; libpng then sets size to the bytes used, and
    // the buffer is cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<std::uint8_t> png(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, Texels().data(), UpwardStride(image), nullptr)) {
        throw std::runtime_error(image.message);
    }
    png.resize(size);
    return png;
}

bool Texture::SavePng(const std::filesystem::path& file) const {
    std::error_code ignored;
    // An error here can be ignored: without the folder the stream does not open, and that is
    // reported below.
    std::filesystem::create_directories(file.parent_path(), ignored);
    const std::vector<std::uint8_t> png = EncodePng();
    std::ofstream out(file, std::ios::binary);
    // Flushed before the check, so that an error in writing out the buffer is seen too.
    out.write(reinterpret_cast<const char*>(png.data()), std::ssize(png)).flush();
    if (!out) Log::Warning("cannot write {}", file.string());
    return out.good();
}

TexturePtr Texture::Clone() const {
    TexturePtr copy = FromFile({}, width_, height_);
    // The copy has no file, so DropTexels cannot throw away what is written to it.
    copy->texels_ = texels_.empty() ? ReadFile() : texels_;
    return copy;
}

Color Texture::GetPixel(int x, int y) const {
    return Texels()[std::clamp(y, 0, height_ - 1) * width_ + std::clamp(x, 0, width_ - 1)].ToColor();
}

void Texture::SetPixel(int x, int y, Color color) {
    // The version stays as it is, so the writer calls Apply after its last pixel.
    if (Contains(x, y)) Texels()[y * width_ + x] = Texel::From(color);
}

void Texture::Verify() const {
    if (texels_.empty() && !file_.empty()) ReadFile();
}

std::span<const Texel> Texture::Texels() const {
    // Although const, this keeps what it reads. The span points into texels_ and is no longer
    // valid after DropTexels.
    if (texels_.empty()) texels_ = ReadFile();
    return texels_;
}

std::span<Texel> Texture::Texels() {
    std::as_const(*this).Texels();
    return texels_;
}

std::vector<Texel> Texture::Premultiplied() const {
    std::vector<Texel> texels = texels_.empty() ? ReadFile() : texels_;
    for (Texel& texel : texels) {
        if (texel.a == 255) continue;
        // Rounds to the nearest: 200 at alpha 128 becomes (25600 + 127) / 255 = 100. Opaque texels
        // would come out unchanged and are skipped.
        for (std::uint8_t* channel : {&texel.r, &texel.g, &texel.b}) *channel = (*channel * texel.a + 127) / 255;
    }
    return texels;
}

void Texture::DropTexels() const {
    // Assigning a new vector gives the memory back, where clear() would keep it reserved.
    if (!file_.empty()) texels_ = std::vector<Texel>();
}
