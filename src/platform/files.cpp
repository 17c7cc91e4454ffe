#include "platform/files.h"

#include <fstream>
#include <stdexcept>

namespace platform {

std::string ReadFile(const std::filesystem::path& file, std::size_t maxBytes) {
    const auto size = std::filesystem::file_size(file);
    if (size > maxBytes) throw std::runtime_error(file.string() + " is too large");

    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());

    const auto draft = std::filesystem::path(file) += ".new";
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + draft.string());
    std::filesystem::rename(draft, file);
}

}  // namespace platform
