#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Packs text, or a grid of numbers, small enough to keep under one key of the store.
struct HowToSaveLoadAnArrayWithCompression {
    using Grid = std::vector<std::vector<int>>;

    static void CopyStream(std::istream& input, std::ostream& output);

    // Gzip, then Base64. Decompress throws std::runtime_error on anything else.
    static std::string Compress(std::string_view text);
    static std::string Decompress(std::string_view text);

    // An empty grid of 200 by 200.
    static std::string generateAStringFromAnArray();
    static std::optional<Grid> loadAnArrayFromString(std::string_view text);
};
