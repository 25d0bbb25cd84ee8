#include "core/pasted_number.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/field_text.h"

namespace vendilo {

namespace {

// Beyond the calculator's range, so that one test covers every too-large count of digits.
constexpr std::uint64_t kTooLarge = static_cast<std::uint64_t>(kMaxNumber) + 1;

// Digits as they may be written: plain, or raised and lowered around a fraction's slash ("³⁄₄").
enum class Script { Plain, Super, Sub };

constexpr std::array<std::string_view, 10> kSuperscripts{"\u2070", "\u00b9", "\u00b2", "\u00b3",
                                                         "\u2074", "\u2075", "\u2076", "\u2077",
                                                         "\u2078", "\u2079"};
constexpr std::array<std::string_view, 10> kSubscripts{"\u2080", "\u2081", "\u2082", "\u2083",
                                                       "\u2084", "\u2085", "\u2086", "\u2087",
                                                       "\u2088", "\u2089"};

// The fraction bar as typed, the fraction slash and the division slash.
constexpr std::array<std::string_view, 3> kSlashes{"/", "\u2044", "\u2215"};

struct VulgarFraction {
    std::string_view text;
    std::uint64_t numerator, denominator;
};

// Unicode's fractions of one character.
constexpr std::array<VulgarFraction, 19> kVulgarFractions{{
    {"\u00bd", 1, 2}, {"\u2153", 1, 3}, {"\u2154", 2, 3},  {"\u00bc", 1, 4}, {"\u00be", 3, 4},
    {"\u2155", 1, 5}, {"\u2156", 2, 5}, {"\u2157", 3, 5},  {"\u2158", 4, 5}, {"\u2159", 1, 6},
    {"\u215a", 5, 6}, {"\u2150", 1, 7}, {"\u215b", 1, 8},  {"\u215c", 3, 8}, {"\u215d", 5, 8},
    {"\u215e", 7, 8}, {"\u2151", 1, 9}, {"\u2152", 1, 10}, {"\u2189", 0, 3},
}};

class Reader {
public:
    explicit Reader(std::string_view s) : s_(s) {}

    bool AtEnd() const { return i_ == s_.size(); }
    bool Take(std::string_view what) {
        if (s_.substr(i_, what.size()) != what) return false;
        i_ += what.size();
        return true;
    }
    bool TakeSlash() {
        return std::any_of(kSlashes.begin(), kSlashes.end(), [&](auto s) { return Take(s); });
    }
    const VulgarFraction* TakeVulgarFraction() {
        for (const VulgarFraction& v : kVulgarFractions)
            if (Take(v.text)) return &v;
        return nullptr;
    }
    // Blanks, tabs, line breaks and no-break spaces; true when any was skipped.
    bool SkipBlanks() {
        const std::size_t from = i_;
        while (!AtEnd()) {
            const char c = s_[i_];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
                ++i_;
            else if (!Take("\u00a0"))
                break;
        }
        return i_ != from;
    }
    bool Digit(Script script = Script::Plain) const { return DigitHere(script).has_value(); }
    // Digits as a number, held at kTooLarge once it passes the range; digits counts them.
    std::uint64_t Number(int& digits, Script script = Script::Plain) {
        std::uint64_t v = 0;
        digits = 0;
        while (const std::optional<std::pair<int, std::size_t>> d = DigitHere(script)) {
            v = std::min<std::uint64_t>(v * 10 + static_cast<std::uint64_t>(d->first), kTooLarge);
            i_ += d->second;
            ++digits;
        }
        return v;
    }
    std::size_t Position() const { return i_; }

private:
    // The digit that stands here and its length.
    std::optional<std::pair<int, std::size_t>> DigitHere(Script script) const {
        if (script == Script::Plain) {
            if (AtEnd() || s_[i_] < '0' || s_[i_] > '9') return std::nullopt;
            return std::pair{s_[i_] - '0', std::size_t{1}};
        }
        const auto& digits = script == Script::Super ? kSuperscripts : kSubscripts;
        for (std::size_t d = 0; d < digits.size(); ++d)
            if (s_.substr(i_, digits[d].size()) == digits[d])
                return std::pair{static_cast<int>(d), digits[d].size()};
        return std::nullopt;
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

PastedNumber Refused(PasteError e) { return {e, {}, std::nullopt}; }

// Divides a string of decimal digits by a small divisor when it divides exactly.
bool DivideExactly(std::string& digits, unsigned divisor) {
    std::string quotient;
    unsigned rest = 0;
    for (char c : digits) {
        rest = rest * 10 + static_cast<unsigned>(c - '0');
        quotient += static_cast<char>('0' + rest / divisor);
        rest %= divisor;
    }
    if (rest != 0) return false;
    digits = std::move(quotient);
    return true;
}

// The digits after a decimal point as a fraction in lowest terms together with the whole part.
// The denominator is 10^k over what cancels, 2^a 5^b, and never below 2^k: past 30 digits it
// cannot fit, up to 30 the cancelling is done on the digits, which may pass 64 bits.
PastedNumber FromDecimal(bool negative, std::uint64_t whole, std::string_view fraction) {
    while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
    if (whole >= kTooLarge) return Refused(PasteError::OutOfRange);
    constexpr std::size_t kMostDigits = 30;  // 2^31 passes the range
    if (fraction.size() > kMostDigits) return Refused(PasteError::DenominatorOutOfRange);
    std::string digits(fraction);
    int twos = static_cast<int>(digits.size()), fives = twos;
    while (twos > 0 && DivideExactly(digits, 2)) --twos;
    while (fives > 0 && DivideExactly(digits, 5)) --fives;
    std::uint64_t denominator = 1;
    for (int i = 0; i < twos; ++i) denominator = std::min(denominator * 2, kTooLarge);
    for (int i = 0; i < fives; ++i) denominator = std::min(denominator * 5, kTooLarge);
    if (denominator >= kTooLarge) return Refused(PasteError::DenominatorOutOfRange);
    std::uint64_t numerator = 0;  // below the denominator
    for (char c : digits) numerator = numerator * 10 + static_cast<std::uint64_t>(c - '0');
    numerator += whole * denominator;
    if (numerator >= kTooLarge) return Refused(PasteError::OutOfRange);
    const auto n = static_cast<std::int64_t>(numerator), d = static_cast<std::int64_t>(denominator);
    return {PasteError::None, {negative && n != 0, false, 0, n, d}, std::nullopt};
}

}  // namespace

PastedNumber ReadPastedNumber(std::string_view text, DecimalMarks marks) {
    Reader r(text);
    r.SkipBlanks();
    if (r.AtEnd()) return Refused(PasteError::Empty);
    const bool negative = r.Take("-") || r.Take("\u2212");
    if (!negative) r.Take("+");
    r.SkipBlanks();

    int digits = 0;
    const std::size_t wholeFrom = r.Position();
    const std::uint64_t first = r.Number(digits);
    const bool comma = r.Take(",");
    if (comma && marks == DecimalMarks::Point) return Refused(PasteError::AmbiguousComma);
    const bool point = comma || r.Take(".");
    if (point) {
        const std::size_t from = r.Position();
        int decimals = 0;
        r.Number(decimals);
        const std::string_view fraction = text.substr(from, r.Position() - from);
        r.SkipBlanks();
        if ((digits == 0 && decimals == 0) || !r.AtEnd()) return Refused(PasteError::NotANumber);
        // Where a comma marks the decimals a point groups thousands: one to three digits, the
        // first not 0, then three more.
        const bool grouping = digits >= 1 && digits <= 3 && text[wholeFrom] != '0' && decimals == 3;
        if (!comma && marks == DecimalMarks::PointOrComma && grouping)
            return Refused(PasteError::AmbiguousPoint);
        PastedNumber p = FromDecimal(negative, first, fraction);
        p.decimal = WrittenDecimal{negative, std::string(text.substr(wholeFrom, digits)),
                                   std::string(fraction)};
        return p;
    }
    // A whole number, or a whole part before the fraction as typed ("1 3/4"), or before one of
    // one character or of raised and lowered digits, with or without a blank ("1½", "1 ³⁄₄").
    Term t{negative, false, 0, static_cast<std::int64_t>(first), 1};
    const bool blank = r.SkipBlanks();
    std::uint64_t numerator = first, denominator = 0;
    int below = 0;  // digits of the denominator
    if (const VulgarFraction* v = r.TakeVulgarFraction()) {
        t.compound = digits > 0;
        numerator = v->numerator;
        denominator = v->denominator;
        below = 1;
    } else if (r.Digit(Script::Super)) {
        t.compound = digits > 0;
        int above = 0;
        numerator = r.Number(above, Script::Super);
        r.SkipBlanks();
        if (!r.TakeSlash()) return Refused(PasteError::NotANumber);
        r.SkipBlanks();
        denominator = r.Number(below, Script::Sub);
    } else {
        if (digits == 0) return Refused(PasteError::NotANumber);
        if (r.AtEnd()) {
            if (first >= kTooLarge) return Refused(PasteError::OutOfRange);
            t.negative = negative && first != 0;
            return {PasteError::None, t, std::nullopt};
        }
        if (blank && r.Digit()) {
            t.compound = true;
            numerator = r.Number(digits);
            r.SkipBlanks();
        }
        if (!r.TakeSlash()) return Refused(PasteError::NotANumber);
        r.SkipBlanks();
        denominator = r.Number(below);
    }
    if (t.compound) t.whole = static_cast<std::int64_t>(first);
    r.SkipBlanks();
    if (below == 0 || !r.AtEnd()) return Refused(PasteError::NotANumber);
    if (denominator == 0) return Refused(PasteError::ZeroDenominator);
    if (first >= kTooLarge || numerator >= kTooLarge) return Refused(PasteError::OutOfRange);
    if (denominator >= kTooLarge) return Refused(PasteError::DenominatorOutOfRange);
    t.numerator = static_cast<std::int64_t>(numerator);
    t.denominator = static_cast<std::int64_t>(denominator);
    // The operand's improper numerator must fit too, or the calculation would refuse it.
    if (ImproperOf(t) > kMaxNumber) return Refused(PasteError::OutOfRange);
    t.negative = negative && ImproperOf(t) != 0;
    return {PasteError::None, t, std::nullopt};
}

}  // namespace vendilo
