#include "engine/storage/key_value_store.h"

#include <sqlite3.h>

#include <climits>
#include <utility>

#include "engine/core/log.h"
#include "engine/runtime.h"
#include "engine/storage/saving_trouble.h"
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

/// A whole number too large for an int, a fraction or bytes come as text, for the game to judge.
KeyValueStore::Value ValueAt(const Statement& row, int column) {
    switch (sqlite3_column_type(row.get(), column)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER: {
            const sqlite3_int64 number = sqlite3_column_int64(row.get(), column);
            if (number >= INT_MIN && number <= INT_MAX) return static_cast<int>(number);
            return std::to_string(number);
        }
        default:
            return TextAt(row, column);
    }
}

/// The path as a file name in an SQLite address.
std::string AsUri(const std::filesystem::path& file) {
    std::string uri;
    for (const char letter : file.string()) {
        if (letter == '%' || letter == '?' || letter == '#') {
            uri += fmt::format("%{:02x}", letter);
        } else {
            uri += letter;
        }
    }
    return uri;
}

KeyValueStore& TheStore() { return *Engine::Current().store; }

}  // namespace

KeyValueStore::KeyValueStore(const std::filesystem::path& file, Access access) : database_(nullptr, sqlite3_close) {
    if (file.empty()) return;
    if (access == Access::ReadOnly) {
        ReadWithoutWriting(file);
        return;
    }
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    const bool existed = std::filesystem::exists(file, ignored);
    int result = Open(file);
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        database_.reset();
        values_.clear();
        SetAside(file);
        result = Open(file);
    }
    if (result == SQLITE_OK) return;
    database_.reset();
    values_.clear();
    SavingTrouble::Tell(file.parent_path(), sqlite3_errstr(result));
    if (existed) {
        ReadWithoutWriting(file);
    } else {
        // There was no saved game: none is read, and what a full disk let be made of a new one goes.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, ignored);
    }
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
    if ((result = ReadAll()) != SQLITE_OK) return result;
    return sqlite3_db_readonly(database, "main") ? SQLITE_READONLY : SQLITE_OK;
}

void KeyValueStore::ReadWithoutWriting(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return;
    int result = ReadOpened(fmt::format("file:{}?mode=ro", AsUri(file)));
    if (result == SQLITE_OK) return;
    // A folder that cannot be written has no room for the files that share the log of the last changes: a copy
    // elsewhere reads them, and without such room the file is taken as it stands.
    std::string copy = (std::filesystem::temp_directory_path(ignored) / "pamper-store-XXXXXX").string();
    if (mkdtemp(copy.data())) {
        for (const char* suffix : {"", "-wal"}) {
            std::filesystem::copy_file(file.string() + suffix, copy + "/store.sqlite" + suffix, ignored);
        }
        result = ReadOpened(fmt::format("file:{}/store.sqlite", AsUri(copy)));
        std::filesystem::remove_all(copy, ignored);
    }
    if (result != SQLITE_OK) result = ReadOpened(fmt::format("file:{}?immutable=1", AsUri(file)));
    if (result != SQLITE_OK) {
        Log::Warning("the saved game in {} cannot be read ({}); play starts afresh", file.string(),
                     sqlite3_errstr(result));
    }
}

int KeyValueStore::ReadOpened(const std::string& uri) {
    sqlite3* database = nullptr;
    int result = sqlite3_open_v2(uri.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    database_.reset(database);
    if (result == SQLITE_OK) result = ReadAll();
    if (result != SQLITE_OK) values_.clear();
    database_.reset();
    return result;
}

int KeyValueStore::ReadAll() {
    const Statement rows = Prepare(database_.get(), "SELECT key, value FROM store");
    if (!rows) return sqlite3_errcode(database_.get());
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        Value value = ValueAt(rows, 1);
        if (value != Value()) values_[TextAt(rows, 0)] = std::move(value);
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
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

std::vector<std::string> KeyValueStore::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_) {
        if (value != Value()) keys.push_back(key);
    }
    return keys;
}

std::filesystem::path KeyValueStore::Folder() const {
    return std::filesystem::path(sqlite3_db_filename(database_.get(), "main")).parent_path();
}

void KeyValueStore::Commit() {
    if (!std::exchange(changed_, false) || !database_) return;
    if (WriteChanges()) {
        if (std::exchange(failing_, false)) {
            SavingTrouble::Mended(Folder());
            Log::Info("the game is saved again");
        }
        return unsaved_.clear();
    }
    // They are tried again together with the next change; the trouble is told once, not with every change.
    if (!std::exchange(failing_, true)) SavingTrouble::Tell(Folder(), sqlite3_errmsg(database_.get()));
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
bool Store::HoldsInt(std::string_view key) { return std::holds_alternative<int>(TheStore().Get(key)); }
std::vector<std::string> Store::Keys() { return TheStore().Keys(); }
