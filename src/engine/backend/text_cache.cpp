/*
 * Turns requests for text into pictures and keeps them while they are in use. Get renders a
 * request the first time it is seen and resets its idle count, while Age is meant to run once a
 * frame and drops what has gone unasked for too long. Rendering wraps the words, shrinks the font
 * until they fit, then stamps the outline and the fill into one texture. The font object carries
 * its size and outline from call to call, so the order of these steps matters.
 */
#include "engine/backend/text_cache.h"

#include <SDL2/SDL_ttf.h>

#include <bit>
#include <sstream>

namespace {

constexpr int kLongestIdle = 120, kSmallestFont = 6, kLargestSide = 4096;
constexpr float kLineSpacing = 1.16f;

// Lays ink over a texel with straight alpha; opacity takes the place of the ink's own alpha. At
// opacity 128 over an opaque texel, kept is 127 and total 255, so 200 over 100 gives (200 * 128 +
// 100 * 127) / 255 = 150. Opacity must be above 0, or total could be 0 and the division fail.
void BlendOver(Texel& under, Texel ink, unsigned opacity) {
    const unsigned kept = under.a * (255 - opacity) / 255, total = opacity + kept;
    const auto mix = [&](unsigned top, unsigned bottom) {
        return static_cast<std::uint8_t>((top * opacity + bottom * kept) / total);
    };
    under = {mix(ink.r, under.r), mix(ink.g, under.g), mix(ink.b, under.b), static_cast<std::uint8_t>(total)};
}

/// Why a font that SDL_ttf refused cannot be used, as far as can be told.
std::string WhyNot(const std::filesystem::path& file) {
    std::error_code failed;
    const auto size = std::filesystem::file_size(file, failed);
    if (failed) return failed.message();
    if (size == 0) return "it is empty";
    return std::string("it is no font that can be read: ") + TTF_GetError();
}

}  // namespace

class TextCache::Font {
public:
    explicit Font(const std::filesystem::path& file) {
        // The size given here is only a start, as Wrap sets its own before measuring.
        if (TTF_Init() == 0) font_ = TTF_OpenFont(file.c_str(), 40);
        if (!font_) throw std::runtime_error("the font " + file.string() + " cannot be read (" + WhyNot(file) + ")");
        TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    }
    ~Font() {
        TTF_CloseFont(font_);
        TTF_Quit();
    }

    // Returns null when there is no word to show or a side would exceed the limit. The last line
    // takes the font's full height, not just the pitch: three lines with pitch 23 and font height
    // 25 need 2 * 23 + 25 = 71 rows, plus margins.
    TexturePtr Render(const TextRequest& request) {
        const Layout layout = Fit(request);
        const int margin = request.outlineWidth + 2;
        const int width = layout.width + 2 * margin,
                  height = layout.Height() + 2 * margin + TTF_FontHeight(font_) - layout.pitch;
        if (layout.width == 0 || std::max(width, height) > kLargestSide) return nullptr;

        const TexturePtr picture = Texture::Create(width, height);
        const auto write = [&](int outline, std::uint32_t ink) {
            TTF_SetFontOutline(font_, outline);
            // Outlined glyphs are larger by the outline on each side, so they start that much
            // further up and left, which centres the fill on them.
            int top = margin - outline;
            for (const Line& line : layout.lines) {
                // An align of -1, 0 or 1 puts 0, half or all of the spare width on the left: for
                // 40 spare pixels, 0, 20 or 40.
                const int left = margin - outline + (layout.width - line.width) * (request.align + 1) / 2;
                Stamp(*picture, line.text, left, std::exchange(top, top + layout.pitch), std::bit_cast<Texel>(ink));
            }
        };
        if (request.outlineWidth > 0) write(request.outlineWidth, request.outline);
        // The fill goes on top, and so comes last. It also sets the outline back to 0, which the
        // next Fit needs to measure plain glyphs.
        write(0, request.fill);
        return picture;
    }

private:
    struct Line {
        std::string text;
        int width;
    };
    struct Layout {
        std::vector<Line> lines;
        int width = 0, pitch = 0;
        int Height() const { return pitch * static_cast<int>(lines.size()); }
    };

    // Tries ever smaller sizes, such as 40, 37, 34, until the text fits. At kSmallestFont or below
    // it gives up and returns a layout that may still be too large. Without a width the first size
    // is taken, whatever the height, and a single line is not held to the height at all.
    Layout Fit(const TextRequest& request) {
        for (int size = std::clamp(request.fontSize, 1, kLargestSide / 4);; size = size * 15 / 16) {
            const Layout layout = Wrap(request.text, size, request.width);
            const bool tooTall = request.height > 0 && layout.lines.size() > 1 && layout.Height() > request.height;
            if (request.width <= 0 || size <= kSmallestFont || (layout.width <= request.width && !tooTall))
                return layout;
        }
    }

    Layout Wrap(const std::string& text, int size, int room) {
        TTF_SetFontSize(font_, size);
        Layout layout{.lines = {}, .pitch = static_cast<int>(size * kLineSpacing)};
        std::istringstream paragraphs(text);
        for (std::string paragraph; std::getline(paragraphs, paragraph);) {
            // Each paragraph starts a line of its own, so a blank one keeps its height.
            layout.lines.push_back({});
            std::istringstream words(paragraph);
            for (std::string word; words >> word;) {
                Line& last = layout.lines.back();
                const Line longer = Measure(last.text.empty() ? word : last.text + " " + word);
                // A word wider than the room still goes on an empty line, since moving it on would
                // not help.
                if (room <= 0 || longer.width <= room || last.text.empty()) {
                    last = longer;
                } else {
                    layout.lines.push_back(Measure(word));
                }
                layout.width = std::max(layout.width, layout.lines.back().width);
            }
        }
        return layout;
    }

    Line Measure(std::string text) const {
        Line line{std::move(text), 0};
        TTF_SizeUTF8(font_, line.text.c_str(), &line.width, nullptr);
        return line;
    }

    void Stamp(Texture& picture, const std::string& text, int left, int top, Texel ink) const {
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font_, text.c_str(), {255, 255, 255, 255});
        if (!glyphs) return;
        const std::span<Texel> texels = picture.Texels();
        for (int row = 0; row < glyphs->h; ++row) {
            const auto* argb = static_cast<const std::uint32_t*>(glyphs->pixels) + row * glyphs->pitch / 4;
            // Glyph rows run downwards and the picture's upwards: in a picture 50 high, row 0 at
            // top 0 lands on y = 49.
            const int y = picture.Height() - 1 - top - row;
            for (int column = 0; column < glyphs->w; ++column) {
                const unsigned opacity = argb[column] >> 24;
                if (opacity > 0 && picture.Contains(left + column, y))
                    BlendOver(texels[y * picture.Width() + left + column], ink, opacity);
            }
        }
        SDL_FreeSurface(glyphs);
    }

    TTF_Font* font_ = nullptr;
};

TextCache::TextCache(const std::filesystem::path& fontFile) : font_(std::make_unique<Font>(fontFile)) {}

TextCache::~TextCache() = default;

TexturePtr TextCache::Get(const TextRequest& request) {
    // A null picture is kept as well, so text that cannot be shown is not tried again every frame.
    const auto [entry, isNew] = entries_.try_emplace(request);
    if (isNew) entry->second.picture = font_->Render(request);
    entry->second.idleFrames = 0;
    return entry->second.picture;
}

void TextCache::Age() {
    for (auto& [request, entry] : entries_) ++entry.idleFrames;
    // An entry goes at the 121st call in a row without a Get. Whoever still holds the picture
    // keeps it alive.
    std::erase_if(entries_, [](const auto& entry) { return entry.second.idleFrames > kLongestIdle; });
}
