#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

/// Values in memory, backed by a SQLite file. Each commit is on the disk when `Commit` returns, and folded into the
/// main file at once, so that the file of the last changes beside it holds nothing that the main file lacks. A copy of
/// the file is kept at each sound start: a damaged file is set aside and play goes on from that copy. If no file can
/// be written, what it holds is read, and the changes last as long as the program.
class KeyValueStore {
public:
    /// The first kind is no value at all. A stored value of another kind, or a whole number beyond an int, is read
    /// as text.
    using Value = std::variant<std::monostate, int, std::string>;
    enum class Access {
        ReadWrite,
        /// The folder is known not to be writable, and the caller has said so: the file is read, quietly.
        ReadOnly,
    };

    /// An empty path keeps it in memory.
    explicit KeyValueStore(const std::filesystem::path& file, Access access = Access::ReadWrite);

    const Value& Get(std::string_view key) const;
    void Set(std::string_view key, Value value);
    std::vector<std::string> Keys() const;
    /// Writes all changes since the last call, or none of them.
    void Commit();

    /// The copy of the file kept at its last sound start, beside it.
    static std::filesystem::path GoodCopyOf(const std::filesystem::path& file);

private:
    enum class Opened { Sound, Fresh, Empty, Damaged, Unwritable };
    /// Opens the file for writing and checks it whole; `why` says what is wrong with a damaged one, and `result` is
    /// SQLite's answer when it cannot be written.
    Opened Open(const std::filesystem::path& file, std::string& why, int& result);
    /// Opens it again from the copy kept at the last sound start, if there is one that is sound itself.
    bool OpenGoodCopy(const std::filesystem::path& file);
    void KeepGoodCopy(const std::filesystem::path& file);
    void Close();
    std::filesystem::path Folder() const;
    void ReadWithoutWriting(const std::filesystem::path& file);
    /// Reads the file at an SQLite address, and closes it again.
    int ReadOpened(const std::string& uri);
    int ReadAll();
    bool WriteChanges();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string> unsaved_;
    /// Counted in the file itself, so that a log of changes older than the file it belongs to is known as such.
    std::uint32_t commits_ = 0;
    bool changed_ = false;
    bool failing_ = false;
};
