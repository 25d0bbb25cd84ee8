#include "core/pasted_number.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/field_text.h"

namespace vendilo {

namespace {

// Beyond the calculator's range, so that one test covers every too-large count of digits.
constexpr std::uint64_t kTooLarge = static_cast<std::uint64_t>(kMaxNumber) + 1;

class Reader {
public:
    explicit Reader(std::string_view s) : s_(s) {}

    bool AtEnd() const { return i_ == s_.size(); }
    bool Take(std::string_view what) {
        if (s_.substr(i_, what.size()) != what) return false;
        i_ += what.size();
        return true;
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
    bool Digit() const { return !AtEnd() && s_[i_] >= '0' && s_[i_] <= '9'; }
    // Digits as a number, held at kTooLarge once it passes the range; digits counts them.
    std::uint64_t Number(int& digits) {
        std::uint64_t v = 0;
        digits = 0;
        while (Digit()) {
            v = std::min<std::uint64_t>(v * 10 + static_cast<std::uint64_t>(s_[i_] - '0'),
                                        kTooLarge);
            ++i_;
            ++digits;
        }
        return v;
    }
    std::size_t Position() const { return i_; }

private:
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
        PastedNumber p = FromDecimal(negative, first, fraction);
        p.decimal = WrittenDecimal{negative, std::string(text.substr(wholeFrom, digits)),
                                   std::string(fraction)};
        return p;
    }
    if (digits == 0) return Refused(PasteError::NotANumber);

    Term t{negative, false, 0, static_cast<std::int64_t>(first), 1};
    const bool blank = r.SkipBlanks();
    if (r.AtEnd()) {
        if (first >= kTooLarge) return Refused(PasteError::OutOfRange);
        t.negative = negative && first != 0;
        return {PasteError::None, t, std::nullopt};
    }
    std::uint64_t numerator = first;
    if (blank && r.Digit()) {  // a whole part, then the fraction
        t.compound = true;
        t.whole = static_cast<std::int64_t>(first);
        numerator = r.Number(digits);
        r.SkipBlanks();
    }
    if (!r.Take("/")) return Refused(PasteError::NotANumber);
    r.SkipBlanks();
    const std::uint64_t denominator = r.Number(digits);
    r.SkipBlanks();
    if (digits == 0 || !r.AtEnd()) return Refused(PasteError::NotANumber);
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
