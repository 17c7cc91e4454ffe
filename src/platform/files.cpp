/*
 * Reads whole files up to a size limit and replaces files so that a failed write leaves the old
 * contents. ReplaceFile writes a draft and renames it over the target; KeepFile wraps it and turns
 * its exceptions into a message and a false result.
 */
#include "platform/files.h"

#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "engine/storage/saving_trouble.h"

namespace platform {

std::string ReadFile(const std::filesystem::path& file, std::size_t maxBytes) {
    // Throws for a missing file, with an exception that is a std::runtime_error too. The limit is
    // tested before any memory is taken.
    const auto size = std::filesystem::file_size(file);
    if (size > maxBytes) throw std::runtime_error(file.string() + " is too large");

    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // Also fails when the file has become shorter since its size was read.
    if (!stream.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());

    // The draft lies beside the target, "a.json.new" for "a.json", so the rename stays within one
    // file system.
    const auto draft = std::filesystem::path(file) += ".new";
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Buffered bytes may reach the disk only now, so the stream is tested after closing.
    stream.close();
    std::error_code failed;
    // The code must not be zero, or the rename below would go ahead with a broken draft.
    if (!stream) failed.assign(errno ? errno : EIO, std::generic_category());
    if (!failed) std::filesystem::rename(draft, file, failed);
    if (!failed) return;
    // Whatever of the draft was written goes, so that a full disk keeps nothing but the old contents.
    std::error_code ignored;
    std::filesystem::remove(draft, ignored);
    throw std::filesystem::filesystem_error("cannot write", file, failed);
}

bool KeepFile(const std::filesystem::path& file, std::string_view bytes, const std::filesystem::path& folder) {
    try {
        ReplaceFile(file, bytes);
        // Reached only when the rename has succeeded.
        return true;
    } catch (const std::system_error& error) {
        SavingTrouble::Tell(folder, error.code().message());
    } catch (const std::exception& error) {
        SavingTrouble::Tell(folder, error.what());
    }
    return false;
}

}  // namespace platform
