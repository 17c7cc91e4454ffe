/*
 * Reads the picture index once and builds a sprite for each entry, filed under its name. An Index
 * object fetches and checks the fields, and throws with the file and the faulty part named, so a
 * library that gets constructed has had every entry checked. Lookups afterwards only search the
 * finished map.
 */
#include "engine/render/sprite_library.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/json_fault.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace {

/// The index of the pictures, read with the name of each entry at hand to say where it is damaged.
class Index {
public:
    explicit Index(std::filesystem::path file) : file_(std::move(file)) {}

    // Does not return, so code after a failed check may rely on the value being sound.
    [[noreturn]] void Damaged(const std::string& what) const {
        throw std::runtime_error(fmt::format("{} is damaged: {}", file_.string(), what));
    }

    const nlohmann::json& Field(const nlohmann::json& entry, const std::string& name, const char* key) const {
        // Tested first, so that an entry that is a number, say, is reported as such and not as
        // lacking a key.
        if (!entry.is_object()) Damaged(fmt::format("\"{}\" is not an object", name));
        const auto found = entry.find(key);
        if (found == entry.end()) Damaged(fmt::format("\"{}\" has no \"{}\"", name, key));
        return *found;
    }

    template <std::size_t N>
    std::array<float, N> Numbers(const nlohmann::json& entry, const std::string& name, const char* key) const {
        const nlohmann::json& field = Field(entry, name, key);
        std::array<float, N> numbers{};
        // The order matters: the length is checked before the elements, and the type before `get`,
        // which throws on anything but a number. The limit is tested as a double, well within what
        // a float can hold.
        const bool sound = field.is_array() && field.size() == N && std::ranges::all_of(field, [](const auto& number) {
                               return number.is_number() && std::isfinite(number.template get<double>()) &&
                                      std::abs(number.template get<double>()) < 1e9;
                           });
        if (!sound) Damaged(fmt::format("the \"{}\" of \"{}\" are not {} numbers", key, name, N));
        for (std::size_t i = 0; i < N; ++i) numbers[i] = field[i].template get<float>();
        return numbers;
    }

    Vec2 Pair(const nlohmann::json& entry, const std::string& name, const char* key) const {
        const auto [x, y] = Numbers<2>(entry, name, key);
        return {x, y};
    }

    std::array<int, 2> Texels(const nlohmann::json& entry, const std::string& name) const {
        const nlohmann::json& field = Field(entry, name, "texels");
        const auto side = [](const nlohmann::json& number) {
            // Turns down -3 and 64.0 alike. The range is tested in 64 bits, before the narrowing
            // to int, so that a huge number is refused and cannot wrap round to a small one.
            return number.is_number_unsigned() && number.get<std::uint64_t>() >= 1 &&
                   number.get<std::uint64_t>() <= static_cast<std::uint64_t>(Texture::kLargestSide);
        };
        if (!field.is_array() || field.size() != 2 || !side(field[0]) || !side(field[1])) {
            Damaged(fmt::format("the \"texels\" of \"{}\" are not two whole numbers from 1 to {}", name,
                                Texture::kLargestSide));
        }
        return {field[0].get<int>(), field[1].get<int>()};
    }

private:
    std::filesystem::path file_;
};

}  // namespace

SpriteLibrary::SpriteLibrary(const std::filesystem::path& folder) {
    const Index read(folder / "index.json");
    std::ifstream stream(folder / "index.json");
    // A missing index gets its own message, apart from a damaged one.
    if (!stream) {
        throw std::runtime_error(fmt::format("the game's pictures are not in {}: there is no index.json ({})",
                                             folder.string(), std::strerror(errno)));
    }
    nlohmann::json index;
    try {
        index = nlohmann::json::parse(stream);
    } catch (const nlohmann::json::exception& error) {
        // Parse errors leave as the same kind of exception as other damage.
        read.Damaged(JsonFault(error));
    }
    if (!index.is_object()) read.Damaged("it holds no object of pictures");
    for (const auto& [name, entry] : index.items()) {
        const auto [width, height] = read.Texels(entry, name);
        // The name doubles as the path of the picture: "folder/sheet/name" is read from
        // "folder/sheet/name.png".
        Sprite::Data data{.name = name,
                          .texture = Texture::FromFile(folder / (name + ".png"), width, height),
                          .size = read.Pair(entry, name, "size"),
                          .pixelSize = read.Pair(entry, name, "drawn"),
                          .pivot = read.Pair(entry, name, "pivot"),
                          .home = read.Pair(entry, name, "home"),
                          .border = read.Numbers<4>(entry, name, "border")};
        const nlohmann::json& points = read.Field(entry, name, "points");
        if (!points.is_object()) read.Damaged(fmt::format("the \"points\" of \"{}\" are not an object", name));
        // The points object itself is passed as the entry and the label as the key, so each point
        // gets the same checks as a field, and a fault names both label and sprite.
        for (const auto& [label, point] : points.items()) data.points[label] = read.Pair(points, name, label.c_str());
        sprites_.emplace(name, Sprite(std::move(data)));
    }
}

// The reference lasts as long as the library, whose map does not change after construction.
const Sprite& SpriteLibrary::Find(std::string_view name) const {
    const auto found = sprites_.find(name);
    if (found == sprites_.end()) throw ContentError(fmt::format("there is no sprite \"{}\"", name));
    return found->second;
}

void SpriteLibrary::DropTexels() {
    // Copies of a sprite share its texture, so this reaches them too.
    for (const auto& [name, sprite] : sprites_) sprite.GetTexture()->DropTexels();
}
