#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

/// Values in memory, backed by a SQLite file. A damaged file is set aside; if none can be written, what it holds is
/// read, and the changes last as long as the program.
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

private:
    int Open(const std::filesystem::path& file);
    std::filesystem::path Folder() const;
    void ReadWithoutWriting(const std::filesystem::path& file);
    /// Reads the file at an SQLite address, and closes it again.
    int ReadOpened(const std::string& uri);
    int ReadAll();
    bool WriteChanges();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string> unsaved_;
    bool changed_ = false;
    bool failing_ = false;
};
