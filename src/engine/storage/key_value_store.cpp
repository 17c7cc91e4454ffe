#include "engine/storage/key_value_store.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <utility>

#include "engine/core/log.h"
#include "engine/runtime.h"
#include "engine/storage/journal.h"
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

/// A name for a damaged file to be kept under beside it, which no file holds yet.
std::string FreeName(const std::string& base) {
    std::error_code ignored;
    std::string name = base;
    for (int i = 2; std::filesystem::exists(name, ignored) || std::filesystem::exists(name + "-wal", ignored); ++i) {
        name = fmt::format("{}{}", base, i);
    }
    return name;
}

/// Moves the file and those of its last changes aside, and returns the name they are kept under.
std::string SetAside(const std::filesystem::path& file) {
    std::error_code ignored;
    const std::string aside = FreeName(file.string() + ".damaged");
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::rename(file.string() + suffix, aside + suffix, ignored);
    return aside;
}

void Remove(const std::filesystem::path& file) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, ignored);
}

/// Waits until what was written to the file, or to the folder's list of files, is on the disk.
bool Sync(const std::filesystem::path& path, bool folder = false) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (descriptor < 0) return false;
    const bool synced = (folder ? fsync(descriptor) : fdatasync(descriptor)) == 0;
    close(descriptor);
    return synced;
}

/// When the file was last written, in the player's time.
std::string WrittenAt(const std::filesystem::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return "an earlier start";
    return fmt::format("{:%Y-%m-%d %H:%M}", fmt::localtime(status.st_mtime));
}

// Room kept on the disk for the store, so that a disk that something else fills still takes the changes: the log's
// blocks, which SQLite writes over from the start, the file's own, which it takes a chunk at a time, and a file that
// holds room for the index of the log, which SQLite makes anew when a game opens the store.
constexpr off_t kJournalRoom = 32 << 10, kIndexRoom = 32 << 10;
constexpr int kFileChunk = 16 << 10;

std::filesystem::path RoomOf(const std::filesystem::path& file) { return file.string() + ".room"; }

void HoldRoom(const std::filesystem::path& file, off_t size, bool grow) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CLOEXEC | (grow ? O_CREAT : 0), 0644);
    if (descriptor < 0) return;
    const bool held = fallocate(descriptor, grow ? 0 : FALLOC_FL_KEEP_SIZE, 0, size) == 0;
    close(descriptor);
    std::error_code ignored;
    if (!held && grow) std::filesystem::remove(file, ignored);
}

bool IsDamage(int result) { return result == SQLITE_CORRUPT || result == SQLITE_NOTADB; }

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
    std::string why;
    int result = SQLITE_OK;
    switch (Open(file, why, result)) {
        case Opened::Sound:
            if (!why.empty()) Log::Warning("{}", why);
            KeepGoodCopy(file);
            return;
        case Opened::Fresh:
            return;
        case Opened::Empty:
            if (OpenGoodCopy(file)) {
                Log::Warning("the saved game {} was empty; play goes on from the copy kept at {}", file.string(),
                             WrittenAt(GoodCopyOf(file)));
                return;
            }
            Log::Warning("the saved game {} was empty; play starts afresh", file.string());
            break;
        case Opened::Damaged: {
            Close();
            const std::string aside = SetAside(file);
            if (OpenGoodCopy(file)) {
                Log::Warning(
                    "the saved game was damaged ({}); it is kept as {}, and play goes on from the copy kept at {}", why,
                    aside, WrittenAt(GoodCopyOf(file)));
                return;
            }
            Log::Warning("the saved game was damaged ({}); it is kept as {}, and play starts afresh", why, aside);
            break;
        }
        case Opened::Unwritable:
            break;
    }
    if (database_ && result == SQLITE_OK) return;
    if (!database_ && result == SQLITE_OK && Open(file, why, result) == Opened::Fresh) return;
    Close();
    // What this game made itself, it takes away again: it holds nothing.
    if (!existed) Remove(file);
    SavingTrouble::Tell(file.parent_path(), sqlite3_errstr(result));
    if (existed) ReadWithoutWriting(file);
}

std::filesystem::path KeyValueStore::GoodCopyOf(const std::filesystem::path& file) {
    return file.string() + ".last-good";
}

void KeyValueStore::Close() {
    database_.reset();
    values_.clear();
    commits_ = 0;
}

KeyValueStore::Opened KeyValueStore::Open(const std::filesystem::path& file, std::string& why, int& result) {
    Close();
    std::error_code ignored;
    const bool existed = std::filesystem::exists(file, ignored);

    // The log of the last changes is read by SQLite as it stands; what it cannot take of it is lost without a word,
    // and a log older than the file would put older pages over newer ones.
    const std::string journal = file.string() + "-wal";
    const JournalScan scan = ScanJournal(journal);
    const std::optional<std::uint32_t> inMainFile = CommitsInMainFile(file);
    std::string aboutJournal;
    if (scan.commits && inMainFile && *scan.commits < *inMainFile) {
        const std::string aside = FreeName(journal + ".older");
        std::filesystem::rename(journal, aside, ignored);
        std::filesystem::remove(file.string() + "-shm", ignored);
        aboutJournal = fmt::format(
            "the last changes beside the saved game {} are older than it, and are not played; they are kept as {}",
            file.string(), aside);
    } else if (scan.damaged) {
        const std::string aside = FreeName(journal + ".damaged");
        std::filesystem::copy_file(journal, aside, ignored);
        aboutJournal = fmt::format(
            "the last changes beside the saved game {} were damaged; those that were whole are played, and a copy is "
            "kept as {}",
            file.string(), aside);
    }

    std::filesystem::remove(RoomOf(file), ignored);
    sqlite3* database = nullptr;
    result = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    database_.reset(database);
    if (result != SQLITE_OK) return Opened::Unwritable;
    // Each change is folded in as it is made; the last program to close the file does no more.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(database, 100);
    int chunk = kFileChunk;
    sqlite3_file_control(database, "main", SQLITE_FCNTL_CHUNK_SIZE, &chunk);
    const auto failed = [&](int code, std::string what = {}) {
        result = code;
        if (!IsDamage(code) && what.empty()) return Opened::Unwritable;
        why = what.empty() ? sqlite3_errstr(code) : std::move(what);
        result = SQLITE_OK;
        return Opened::Damaged;
    };
    // A commit is on the disk when it ends. The log of changes keeps its room on the disk for the next ones.
    result =
        Execute(database, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA journal_size_limit = 65536");
    if (result != SQLITE_OK) return failed(result);

    std::set<std::string> tables;
    {
        const Statement names = Prepare(database, "SELECT name FROM sqlite_schema WHERE type = 'table'");
        if (!names) return failed(sqlite3_errcode(database));
        while ((result = sqlite3_step(names.get())) == SQLITE_ROW) tables.insert(TextAt(names, 0));
        if (result != SQLITE_DONE) return failed(result);
    }
    if (!tables.empty() && !tables.contains("store")) return failed(SQLITE_ERROR, "it holds no saved values");
    {
        const Statement check = Prepare(database, "PRAGMA quick_check");
        if (!check) return failed(sqlite3_errcode(database));
        if ((result = sqlite3_step(check.get())) != SQLITE_ROW) return failed(result);
        if (const std::string verdict = TextAt(check, 0); verdict != "ok") return failed(SQLITE_CORRUPT, verdict);
    }
    if (tables.empty()) {
        result = Execute(database, "CREATE TABLE store (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        if (result != SQLITE_OK) return failed(result);
    } else if ((result = ReadAll()) != SQLITE_OK) {
        values_.clear();
        return failed(result == SQLITE_ERROR ? SQLITE_CORRUPT : result,
                      result == SQLITE_ERROR ? sqlite3_errmsg(database) : std::string());
    }
    {
        const Statement count = Prepare(database, "PRAGMA user_version");
        if (count && sqlite3_step(count.get()) == SQLITE_ROW) {
            commits_ = static_cast<std::uint32_t>(sqlite3_column_int64(count.get(), 0));
        }
    }
    if (sqlite3_db_readonly(database, "main")) return failed(SQLITE_READONLY);
    // What a killed game left in the log goes into the file now.
    sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    HoldRoom(journal, kJournalRoom, false);
    HoldRoom(RoomOf(file), kIndexRoom, true);
    result = SQLITE_OK;
    if (!existed) return Opened::Fresh;
    if (tables.empty()) return Opened::Empty;
    why = aboutJournal;
    return Opened::Sound;
}

bool KeyValueStore::OpenGoodCopy(const std::filesystem::path& file) {
    Close();
    Remove(file);
    std::error_code ignored;
    const std::filesystem::path good = GoodCopyOf(file);
    if (!std::filesystem::exists(good, ignored)) return false;
    std::string why;
    int result = SQLITE_OK;
    if (std::filesystem::copy_file(good, file, ignored) && Sync(file) && Open(file, why, result) == Opened::Sound) {
        return true;
    }
    Close();
    Remove(file);
    return false;
}

void KeyValueStore::KeepGoodCopy(const std::filesystem::path& file) {
    // Made apart and put in place whole, so that a copy that is cut short never stands in for the last good one.
    const std::filesystem::path good = GoodCopyOf(file), fresh = good.string() + ".new";
    std::error_code ignored;
    std::filesystem::remove(fresh, ignored);
    sqlite3* opened = nullptr;
    int result = sqlite3_open(fresh.c_str(), &opened);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> copy(opened, sqlite3_close);
    if (result == SQLITE_OK) result = Execute(opened, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF");
    if (result == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(opened, "main", database_.get(), "main");
        result = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(opened);
        if (result == SQLITE_DONE) result = SQLITE_OK;
        if (backup && sqlite3_backup_finish(backup) != SQLITE_OK && result == SQLITE_OK)
            result = sqlite3_errcode(opened);
    }
    if (result == SQLITE_OK) result = sqlite3_close(copy.release());
    copy.reset();
    const std::string failure = result != SQLITE_OK ? sqlite3_errstr(result) : "";
    if (result == SQLITE_OK && Sync(fresh)) {
        std::filesystem::rename(fresh, good, ignored);
        if (!ignored && Sync(file.parent_path(), true)) return;
    }
    std::filesystem::remove(fresh, ignored);
    Log::Info("the copy of the saved game in {} is not renewed ({}); the one before is kept", good.string(),
              failure.empty() ? "it cannot be written whole" : failure);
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
    const std::filesystem::path good = GoodCopyOf(file);
    if (result != SQLITE_OK && std::filesystem::exists(good, ignored) &&
        ReadOpened(fmt::format("file:{}?immutable=1", AsUri(good))) == SQLITE_OK) {
        Log::Warning("the saved game in {} cannot be read ({}); play goes on from the copy kept at {}", file.string(),
                     sqlite3_errstr(result), WrittenAt(good));
        return;
    }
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
    const std::string count = fmt::format("PRAGMA user_version = {}", commits_ + 1);
    if (Execute(database_.get(), count.c_str()) != SQLITE_OK) return false;
    if (Execute(database_.get(), "COMMIT") != SQLITE_OK) return false;
    ++commits_;
    // Folded into the file at once: a log of changes that is lost or damaged from now on loses nothing. One that
    // cannot be folded just now, as while another program reads the file, is folded with the next commit.
    sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return true;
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
