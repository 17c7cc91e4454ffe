#include "engine/storage/key_value_store.h"

#include <sqlite3.h>

#include <utility>

#include "engine/core/log.h"
#include "engine/runtime.h"
#include "engine/storage/store.h"

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

int Execute(sqlite3* database, const char* sql) { return sqlite3_exec(database, sql, nullptr, nullptr, nullptr); }

std::string TextAt(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

void SetAside(const std::string& file) {
    std::error_code ignored;
    std::string aside = file + ".damaged";
    for (int i = 2; std::filesystem::exists(aside, ignored); ++i) aside = fmt::format("{}.damaged{}", file, i);
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::rename(file + suffix, aside + suffix, ignored);
    Log::Warning("the saved game was damaged; it is kept as {}, and play starts afresh", aside);
}

KeyValueStore& TheStore() { return *Engine::Current().store; }

}  // namespace

KeyValueStore::KeyValueStore(const std::filesystem::path& file) : database_(nullptr, sqlite3_close) {
    if (file.empty()) return;
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    int result = Open(file);
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        database_.reset();
        values_.clear();
        SetAside(file);
        result = Open(file);
    }
    if (result == SQLITE_OK) return;
    Log::Warning("cannot save to {} ({}); progress will be lost on quitting", file.string(), sqlite3_errstr(result));
    database_.reset();
}

int KeyValueStore::Open(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    int result = sqlite3_open(file.c_str(), &database);
    database_.reset(database);
    if (result != SQLITE_OK) return result;
    sqlite3_busy_timeout(database, 100);
    result = Execute(database,
                     "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                     "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    if (result != SQLITE_OK) return result;

    const Statement rows = Prepare(database, "SELECT key, value FROM store");
    if (!rows) return sqlite3_errcode(database);
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const bool isNumber = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
        values_[TextAt(rows, 0)] = isNumber ? Value(sqlite3_column_int(rows.get(), 1)) : Value(TextAt(rows, 1));
    }
    if (result != SQLITE_DONE) return result;
    return sqlite3_db_readonly(database, "main") ? SQLITE_READONLY : SQLITE_OK;
}

const KeyValueStore::Value& KeyValueStore::Get(std::string_view key) const {
    static const Value kNothing;
    const auto found = values_.find(key);
    return found == values_.end() ? kNothing : found->second;
}

void KeyValueStore::Set(std::string_view key, Value value) {
    if (Get(key) == value) return;
    values_[std::string(key)] = std::move(value);
    unsaved_.emplace(key);
    changed_ = true;
}

void KeyValueStore::Commit() {
    if (!std::exchange(changed_, false) || !database_) return;
    if (WriteChanges()) return unsaved_.clear();
    // They are tried again together with the next change.
    Log::Warning("cannot save the game: {}", sqlite3_errmsg(database_.get()));
    Execute(database_.get(), "ROLLBACK");
}

bool KeyValueStore::WriteChanges() {
    if (Execute(database_.get(), "BEGIN IMMEDIATE") != SQLITE_OK) return false;
    for (const std::string& key : unsaved_) {
        const Value& value = Get(key);
        const Statement write = Prepare(
            database_.get(), value == Value() ? "DELETE FROM store WHERE key = ?" : "REPLACE INTO store VALUES (?, ?)");
        if (!write) return false;
        sqlite3_bind_text(write.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const int* number = std::get_if<int>(&value)) sqlite3_bind_int(write.get(), 2, *number);
        if (const auto* text = std::get_if<std::string>(&value)) {
            sqlite3_bind_text(write.get(), 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
        }
        if (sqlite3_step(write.get()) != SQLITE_DONE) return false;
    }
    return Execute(database_.get(), "COMMIT") == SQLITE_OK;
}

int Store::GetInt(std::string_view key, int fallback) {
    const int* number = std::get_if<int>(&TheStore().Get(key));
    return number ? *number : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) {
    const auto* text = std::get_if<std::string>(&TheStore().Get(key));
    return text ? *text : std::string(fallback);
}

void Store::SetInt(std::string_view key, int value) { TheStore().Set(key, value); }
void Store::SetString(std::string_view key, std::string_view value) { TheStore().Set(key, std::string(value)); }
bool Store::Has(std::string_view key) { return TheStore().Get(key) != KeyValueStore::Value(); }
void Store::Remove(std::string_view key) { TheStore().Set(key, {}); }
