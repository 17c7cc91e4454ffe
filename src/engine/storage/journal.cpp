#include "engine/storage/journal.h"

#include <array>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The layout of SQLite's files, which is fixed: a log's header of 32 bytes and a header of 24 before each page, and
// the user's version of the store at 60 in its first page.
constexpr std::size_t kHeader = 32, kFrameHeader = 24, kCountAt = 60;
constexpr std::uint32_t kMagic = 0x377f0682;

std::uint32_t BigEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

/// SQLite's running checksum over words of eight bytes, read in the byte order that the log's magic number names.
struct Checksum {
    bool bigEndian = false;
    std::uint32_t first = 0, second = 0;

    void Add(const unsigned char* bytes, std::size_t size) {
        for (std::size_t at = 0; at + 8 <= size; at += 8) {
            first += Word(bytes + at) + second;
            second += Word(bytes + at + 4) + first;
        }
    }
    std::uint32_t Word(const unsigned char* bytes) const {
        if (bigEndian) return BigEndian(bytes);
        return std::uint32_t{bytes[3]} << 24 | std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[1]} << 8 | bytes[0];
    }
    bool Matches(const unsigned char* bytes) const {
        return BigEndian(bytes) == first && BigEndian(bytes + 4) == second;
    }
};

std::vector<unsigned char> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

JournalScan ScanJournal(const std::filesystem::path& journal) {
    JournalScan scan;
    const std::vector<unsigned char> bytes = ReadAll(journal);
    scan.bytes = bytes.size();
    if (bytes.empty()) return scan;
    scan.damaged = true;
    if (bytes.size() < kHeader || (BigEndian(bytes.data()) & ~1u) != kMagic) return scan;
    const std::uint32_t pageSize = BigEndian(&bytes[8]);
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return scan;
    Checksum sum{.bigEndian = (BigEndian(bytes.data()) & 1) != 0};
    sum.Add(bytes.data(), 24);
    if (!sum.Matches(&bytes[24])) return scan;
    scan.damaged = false;

    std::optional<std::uint32_t> commits;
    for (std::size_t at = kHeader; at < bytes.size(); at += kFrameHeader + pageSize) {
        const unsigned char* frame = &bytes[at];
        const std::size_t left = bytes.size() - at;
        // A frame of an earlier round of the log, which SQLite wrote over from the start, has other salts: the log
        // ends before it. A frame of this round that does not check out is damage.
        const bool thisRound = left >= 16 && BigEndian(frame + 8) == BigEndian(&bytes[16]) &&
                               BigEndian(frame + 12) == BigEndian(&bytes[20]);
        if (left < 16 || (thisRound && left < kFrameHeader + pageSize)) {
            scan.damaged = true;
            break;
        }
        if (!thisRound) break;
        Checksum next = sum;
        next.Add(frame, 8);
        next.Add(frame + kFrameHeader, pageSize);
        if (BigEndian(frame) == 0 || !next.Matches(frame + 16)) {
            scan.damaged = true;
            break;
        }
        sum = next;
        if (BigEndian(frame) == 1) commits = BigEndian(frame + kFrameHeader + kCountAt);
        // A frame that ends a commit gives the size of the store after it.
        if (BigEndian(frame + 4) != 0) scan.commits = commits;
    }
    return scan;
}

std::optional<std::uint32_t> CommitsInMainFile(const std::filesystem::path& store) {
    std::ifstream in(store, std::ios::binary);
    std::array<unsigned char, 100> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    if (std::string(header.begin(), header.begin() + 16) != std::string("SQLite format 3", 16)) return std::nullopt;
    return BigEndian(&header[kCountAt]);
}
