#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

/// Values in memory, backed by a SQLite file. A damaged file is set aside; if none can be written, the values last
/// as long as the program.
class KeyValueStore {
public:
    /// The first kind is no value at all.
    using Value = std::variant<std::monostate, int, std::string>;

    /// An empty path keeps it in memory.
    explicit KeyValueStore(const std::filesystem::path& file);

    const Value& Get(std::string_view key) const;
    void Set(std::string_view key, Value value);
    /// Writes all changes since the last call, or none of them.
    void Commit();

private:
    int Open(const std::filesystem::path& file);
    bool WriteChanges();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string> unsaved_;
    bool changed_ = false;
};
