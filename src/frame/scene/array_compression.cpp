/*
 * Packs text as gzip data in Base64 letters and unpacks it again. A grid goes through CBOR, Base64
 * and then `Compress`, so it is put into Base64 twice, and loading undoes the steps in reverse
 * order. Packing and unpacking share one zlib loop, which is given the step and close functions to
 * call.
 */
#include "frame/scene/array_compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>

namespace {

constexpr size_t kChunk = 32768;
constexpr size_t kGridSide = 200;
// Adding 16 to the window bits makes zlib use a gzip header and trailer instead of its own.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ToBase64(std::string_view bytes) {
    std::string text;
    unsigned pending = 0;
    int bits = 0;
    for (const unsigned char byte : bytes) {
        pending = pending << 8 | byte;
        // Byte 77 brings 8 bits: the top six are 19, the letter T, and two wait for the next byte.
        // Bits already used stay in `pending`, and the mask of 63 drops them.
        for (bits += 8; bits >= 6; bits -= 6) text += kBase64[pending >> (bits - 6) & 63];
    }
    if (bits > 0) text += kBase64[pending << (6 - bits) & 63];
    // One byte gives two letters and two signs; the outer remainder keeps a full group of four
    // from gaining four more.
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes;
    unsigned pending = 0;
    int bits = 0;
    // For empty text, or text of nothing but padding, the search returns `npos`, and adding 1
    // wraps it to 0, so nothing is decoded.
    for (const char letter : text.substr(0, text.find_last_not_of('=') + 1)) {
        const size_t value = kBase64.find(letter);
        if (value == std::string_view::npos) throw std::runtime_error("The text is not Base64");
        pending = pending << 6 | static_cast<unsigned>(value);
        if ((bits += 6) >= 8) bytes += static_cast<char>(pending >> (bits -= 8));
    }
    return bytes;
}

// Runs all of `input` through an opened stream, and closes it.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int flush,
                 int (*close)(z_streamp)) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::array<char, kChunk> chunk;
    int status = Z_OK;
    // Input that is cut short lets zlib make no more progress; it then returns `Z_BUF_ERROR`,
    // which ends the loop.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = kChunk;
        status = step(&stream, flush);
        output.append(chunk.data(), kChunk - stream.avail_out);
    }
    // Closing comes before the check so that zlib's memory is released on failure too.
    close(&stream);
    if (status != Z_STREAM_END) throw std::runtime_error("The compressed data is damaged");
    return output;
}

}  // namespace

// The last read usually comes up short and fails, yet `gcount` still tells how much arrived, so
// the tail is written as well.
void HowToSaveLoadAnArrayWithCompression::CopyStream(std::istream& input, std::ostream& output) {
    std::array<char, kChunk> chunk;
    while (input.read(chunk.data(), kChunk).gcount() > 0) output.write(chunk.data(), input.gcount());
}

std::string HowToSaveLoadAnArrayWithCompression::Compress(std::string_view text) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    return ToBase64(Pump(stream, text, deflate, Z_FINISH, deflateEnd));
}

std::string HowToSaveLoadAnArrayWithCompression::Decompress(std::string_view text) {
    const std::string packed = FromBase64(text);
    z_stream stream{};
    inflateInit2(&stream, kGzipWindow);
    return Pump(stream, packed, inflate, Z_NO_FLUSH, inflateEnd);
}

std::string HowToSaveLoadAnArrayWithCompression::generateAStringFromAnArray() {
    std::string bytes;
    nlohmann::json::to_cbor(Grid(kGridSide, std::vector<int>(kGridSide)), bytes);
    return Compress(ToBase64(bytes));
}

std::optional<HowToSaveLoadAnArrayWithCompression::Grid> HowToSaveLoadAnArrayWithCompression::loadAnArrayFromString(
    std::string_view text) {
    // This stands outside the `try`: bad Base64 or gzip data throws `std::runtime_error`, and only
    // bytes that are not a CBOR grid give an empty result.
    const std::string bytes = FromBase64(Decompress(text));
    try {
        return nlohmann::json::from_cbor(bytes).get<Grid>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}
