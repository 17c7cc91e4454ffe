#include "engine/render/sprite_library.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace {
Vec2 ToVec2(const nlohmann::json& pair) { return {pair.at(0).get<float>(), pair.at(1).get<float>()}; }
}  // namespace

SpriteLibrary::SpriteLibrary(const std::filesystem::path& folder) {
    const auto index = nlohmann::json::parse(std::ifstream(folder / "index.json"), nullptr, false);
    if (!index.is_object()) throw std::runtime_error(fmt::format("the game's pictures are not in {}", folder.string()));
    for (const auto& [name, entry] : index.items()) {
        const auto& texels = entry.at("texels");
        Sprite::Data data{.name = name,
                          .texture = Texture::FromFile(folder / (name + ".png"), texels.at(0), texels.at(1)),
                          .size = ToVec2(entry.at("size")),
                          .pixelSize = ToVec2(entry.at("drawn")),
                          .pivot = ToVec2(entry.at("pivot")),
                          .home = ToVec2(entry.at("home")),
                          .border = entry.at("border")};
        for (const auto& [label, point] : entry.at("points").items()) data.points[label] = ToVec2(point);
        sprites_.emplace(name, Sprite(std::move(data)));
    }
}

const Sprite& SpriteLibrary::Find(std::string_view name) const {
    const auto found = sprites_.find(name);
    if (found == sprites_.end()) throw ContentError(fmt::format("there is no sprite \"{}\"", name));
    return found->second;
}

void SpriteLibrary::DropTexels() {
    for (const auto& [name, sprite] : sprites_) sprite.GetTexture()->DropTexels();
}
