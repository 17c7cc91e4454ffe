#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

/// What the file of a store's last changes (its write-ahead log, beside it with "-wal") holds, checked frame by frame
/// as SQLite checks it when it opens the store.
struct JournalScan {
    std::uintmax_t bytes = 0;
    /// Some of its bytes belong to it as it stands but do not check out: it was damaged, or cut off in a write.
    bool damaged = false;
    /// The store's count of its commits as the log's last whole commit leaves it, if that commit holds it.
    std::optional<std::uint32_t> commits;
};

JournalScan ScanJournal(const std::filesystem::path& journal);

/// The store's count of its commits as its main file holds it, without what its log holds since.
std::optional<std::uint32_t> CommitsInMainFile(const std::filesystem::path& store);
