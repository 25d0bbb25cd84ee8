/*
 * Turns a stream of small numbers into simulated user actions. NextAction draws a kind first and
 * then the arguments that kind needs, all through Choices, so the seeded generator and a byte
 * string drive the same code. The order and the ranges of the draws are the replay format:
 * changing one gives existing seeds and byte inputs another meaning.
 */
#include "tests/support/action_source.h"

#include <array>
#include <string_view>

namespace vendilo::test {

namespace {

constexpr std::array<std::string_view, 31> kAlphabet{
    "0", "1", "2", "3", "4", "5",  "6",  "7",  "8", "9", "+", "-", ".", "e",        "E",       "d",
    "D", "&", "H", "O", " ", "\t", "\r", "\n", "x", "F", "b", "h", "o", "\xD0\xB6", "\xC3\xA9"};

// Texts that reach the corners of the parse within the three characters a user can type.
constexpr std::array<std::string_view, 20> kCorners{
    "9e9",   "1e9", "&HF", "&O7", "-.5", "1d2",   "999", "0",   "",     "1 2",
    " \t\n", "2.9", "e5",  "&H",  "-0",  "0\r\n", "1e",  "&o8", "5E-1", "-9d"};

// Style 0 takes a corner, 1 to 6 give digits only, 7 to 9 draw from the alphabet. A length of 0
// gives the empty text; a two-byte letter counts as one of the three.
std::string Text(Choices& c) {
    std::uint32_t style = c.Below(10);
    if (style == 0) return std::string(kCorners[c.Below(kCorners.size())]);
    std::string s;
    std::uint32_t length = c.Below(4);
    for (std::uint32_t i = 0; i < length; ++i)
        s += style <= 6 ? std::string(1, static_cast<char>('0' + c.Below(10)))
                        : std::string(kAlphabet[c.Below(kAlphabet.size())]);
    return s;
}

Field AnyField(Choices& c) { return static_cast<Field>(c.Below(kFieldCount)); }

}  // namespace

std::uint64_t Rng::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t ByteChoices::Below(std::uint32_t n) {
    // Zeros let an action that began on the last byte finish: the input of one byte 0 decodes to a
    // paste of "9e9" into the first field.
    if (at_ >= bytes_.size()) return 0;
    // With n = 100 the remainders 0 to 55 come up for three byte values and 56 to 99 for two.
    return bytes_[at_++] % n;
}

Action NextAction(Choices& c) {
    Action a;
    std::uint32_t kind = c.Below(100);
    if (kind < 30) {
        a.kind = ActionKind::Paste;
        a.field = AnyField(c);
        a.text = Text(c);
    } else if (kind < 42) {
        a.kind = ActionKind::Key;
        a.field = AnyField(c);
        a.position = static_cast<int>(c.Below(4));
        a.text = c.Below(2) ? std::string(1, static_cast<char>('0' + c.Below(10)))
                            : std::string(kAlphabet[c.Below(kAlphabet.size())]);
    } else if (kind < 48) {
        a.kind = ActionKind::Erase;
        a.field = AnyField(c);
        a.position = static_cast<int>(c.Below(8));
    } else if (kind < 62) {
        a.kind = ActionKind::Option;
        a.number = static_cast<int>(c.Below(8));
    } else if (kind < 76) {
        a.kind = ActionKind::Click;
        a.number = static_cast<int>(c.Below(3));
        a.index = static_cast<int>(c.Below(2));
    } else if (kind < 82) {
        a.kind = ActionKind::Operation;
        a.number = 1 + static_cast<int>(c.Below(4));
    } else if (kind < 96) {
        a.kind = ActionKind::Calculate;
    } else {
        a.kind = ActionKind::Language;
        a.number = 1 + static_cast<int>(c.Below(4));
    }
    return a;
}

std::vector<Action> DecodeActions(std::span<const std::uint8_t> bytes) {
    // Each pass uses at least one byte, for the kind, so the loop ends; no bytes give no actions.
    ByteChoices c(bytes);
    std::vector<Action> actions;
    while (!c.Exhausted()) actions.push_back(NextAction(c));
    return actions;
}

}  // namespace vendilo::test
