/*
 * Reads back what the game left on disk, the key-value store and the event log, and recognises a
 * claim time among the stored values. IsAClaimMadeSince expects its text in the quoted form that
 * StoredInFile returns.
 */
#include "support/stored_file.h"

#include <sqlite3.h>

#include <clocale>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

std::map<std::string, std::string> StoredInFile(const std::filesystem::path& file) {
    std::map<std::string, std::string> stored;
    sqlite3* database = nullptr;
    // Opened read-only, so a missing file is an error and is not created.
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can hand out a handle even when opening fails, and it has to be closed all the
        // same.
        sqlite3_close(database);
        throw std::runtime_error("cannot open " + file.string());
    }
    sqlite3_stmt* query = nullptr;
    // quote() gives each value as an SQL literal, so the text '5' and the number 5 stay distinct.
    if (sqlite3_prepare_v2(database, "SELECT key, quote(value) FROM store", -1, &query, nullptr) != SQLITE_OK) {
        sqlite3_close(database);
        throw std::runtime_error("no store in " + file.string());
    }
    while (sqlite3_step(query) == SQLITE_ROW) {
        stored[reinterpret_cast<const char*>(sqlite3_column_text(query, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(query, 1));
    }
    sqlite3_finalize(query);
    sqlite3_close(database);
    return stored;
}

std::vector<std::string> EventsInFile(const std::filesystem::path& file) {
    std::vector<std::string> events;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) events.push_back(nlohmann::json::parse(line).at("event").get<std::string>());
    }
    return events;
}

std::string RegionalDateTime(std::time_t time) {
    locale_t region = newlocale(LC_TIME_MASK, "", nullptr);
    // When the environment names a locale that is not installed, the plain C formats serve
    // instead.
    if (!region) region = newlocale(LC_TIME_MASK, "C", nullptr);
    std::tm local{};
    localtime_r(&time, &local);
    char text[256];
    const std::size_t length = strftime_l(text, sizeof text, "%x %X", &local, region);
    freelocale(region);
    return {text, length};
}

bool IsAClaimMadeSince(std::time_t since, const std::string& stored) {
    const std::time_t now = std::time(nullptr);
    // The text is compared whole, so each second is tried, with one to spare at both ends: since
    // 100 and now 103 give 99 to 104.
    for (std::time_t moment = since - 1; moment <= now + 1; ++moment) {
        if (stored == "'" + RegionalDateTime(moment) + "'") return true;
    }
    return false;
}
