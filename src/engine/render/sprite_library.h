#pragma once

#include <filesystem>
#include <map>

#include "engine/render/sprite.h"

/// The sprites that the art build has listed. Their pictures are read when first needed.
class SpriteLibrary {
public:
    /// Throws std::runtime_error when the folder holds no readable index.
    explicit SpriteLibrary(const std::filesystem::path& folder);

    const Sprite& Find(std::string_view name) const;
    void DropTexels();

private:
    std::map<std::string, Sprite, std::less<>> sprites_;
};
