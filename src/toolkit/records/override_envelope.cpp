/*
 * Puts a text into the binary frame of an override file and takes it out again. Wrap writes the
 * header, the string record, the length, the text and the end mark. Unwrap goes through them in
 * the same order, with a view that shrinks from the front at each Take, so its steps cannot be
 * swapped.
 */
#include "toolkit/records/override_envelope.h"

#include "engine/core/data.h"

namespace Pelkor::OverrideEnvelope {

namespace {

using namespace std::string_view_literals;

/// Record type 0, root id 1, header id -1, version 1.0.
constexpr auto header = "\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00"sv;
/// Record type 6, object id 1.
constexpr auto stringRecord = "\x06\x01\x00\x00\x00"sv;
// The sv suffix keeps a literal's full length, which the two above need because they contain zero
// bytes.
constexpr auto messageEnd = "\x0B"sv;

// A length is written seven bits a byte, the lowest first.
constexpr int bitsPerByte = 7;
// Five bytes of seven bits carry 35 bits, enough for any 32-bit length.
constexpr int mostLengthBytes = 5;
constexpr unsigned moreFollows = 0x80;

// The size is checked before the cut, so a length larger than what is left ends in a DataError.
std::string_view Take(std::string_view& bytes, std::uint64_t count) {
    if (count > bytes.size()) throw Engine::DataError("the file is cut short");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

void Expect(std::string_view& bytes, std::string_view record) {
    if (Take(bytes, record.size()) != record) throw Engine::DataError("this is not an override file");
}

std::uint64_t TakeLength(std::string_view& bytes) {
    std::uint64_t length = 0;
    for (int i = 0; i < mostLengthBytes; ++i) {
        const std::uint64_t byte = static_cast<unsigned char>(Take(bytes, 1).front());
        // The low seven bits move to their place: for the bytes AC 02, the first gives 44 and the
        // second 2 << 7 = 256, together 300.
        length |= (byte % moreFollows) << (i * bitsPerByte);
        if (byte < moreFollows) return length;
    }
    throw Engine::DataError("the length of its text is too large");
}

}

std::string Wrap(std::string_view text) {
    std::string bytes(header);
    bytes += stringRecord;
    std::size_t length = text.size();
    // The cast keeps the low eight bits, the top one set because more follows: 300 is written as
    // AC 02. An empty text skips the loop and gets a single zero byte.
    for (; length >= moreFollows; length >>= bitsPerByte) bytes += static_cast<char>(length | moreFollows);
    bytes += static_cast<char>(length);
    return bytes.append(text).append(messageEnd);
}

std::string Unwrap(std::string_view bytes) {
    Expect(bytes, header);
    Expect(bytes, stringRecord);
    const std::uint64_t length = TakeLength(bytes);
    const std::string_view text = Take(bytes, length);
    Expect(bytes, messageEnd);
    return std::string(text);
}

}
