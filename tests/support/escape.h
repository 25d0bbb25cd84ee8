#pragma once
// Texts as a failure report prints them: line breaks, tabs and other control characters made
// visible, so that "1\r\n" and "1" never read alike.

#include <string>
#include <string_view>

namespace vendilo::test {

enum class Bytes {
    Utf8,  // letters beyond ASCII stay as they are (the texts of the four languages)
    Hex,   // every byte outside printable ASCII as \xNN (arbitrary input)
};

// \r, \n, \t, \", \\ and \xNN; the rest as it is.
std::string Escaped(std::string_view s, Bytes bytes = Bytes::Utf8);

// Escaped, in double quotes.
std::string Quoted(std::string_view s, Bytes bytes = Bytes::Utf8);

}  // namespace vendilo::test
