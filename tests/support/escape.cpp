/*
 * Copies a text byte by byte, writing control characters, quotes and backslashes as escapes;
 * Quoted adds the outer quotes.
 */
#include "tests/support/escape.h"

namespace vendilo::test {

std::string Escaped(std::string_view s, Bytes bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (char c : s) {
        // Where char is signed, 0xC3 would be negative: below 0x20 in the test, and outside kHex
        // as an index. As unsigned it gives \xc3.
        const auto b = static_cast<unsigned char>(c);
        switch (c) {
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default:
            if (b < 0x20 || b == 0x7f || (b >= 0x80 && bytes == Bytes::Hex)) {
                out += "\\x";
                out += kHex[b >> 4];
                out += kHex[b & 15];
            } else {
                out += c;
            }
        }
    }
    return out;
}

std::string Quoted(std::string_view s, Bytes bytes) { return '"' + Escaped(s, bytes) + '"'; }

}  // namespace vendilo::test
