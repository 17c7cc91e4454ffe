#pragma once

#include <filesystem>
#include <map>

#include "engine/render/graphics.h"

/// Makes pictures of texts, and keeps them while they are in use.
class TextCache {
public:
    explicit TextCache(const std::filesystem::path& fontFile);
    ~TextCache();

    TexturePtr Get(const TextRequest& request);
    /// Call once a frame.
    void Age();

private:
    class Font;
    struct Entry {
        TexturePtr picture;
        int idleFrames;
    };

    std::unique_ptr<Font> font_;
    std::map<TextRequest, Entry> entries_;
};
