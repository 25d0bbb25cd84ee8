// Any bytes as pasted text, read as both decimal-mark rules: an accepted number is in the
// calculator's range and in its documented form (a decimal in lowest terms with its exact value,
// a written number reading back to its value), a refusal carries no number, a decimal goes in as
// the fraction the search of every denominator finds, and a text without a comma reads alike
// under both rules, but for a point that may group thousands.

#include <gmpxx.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/entry_fit.h"
#include "core/field_text.h"
#include "core/pasted_number.h"
#include "fuzz/require.h"
#include "tests/support/escape.h"
#include "tests/support/fraction_search.h"

using namespace vendilo;
using vendilo::fuzz::Require;

namespace {

mpq_class ValueOf(const Term& t) {
    mpq_class v(mpz_class(static_cast<long>(ImproperOf(t))),
                mpz_class(static_cast<long>(t.denominator)));
    v.canonicalize();
    return t.negative ? mpq_class(-v) : v;
}

bool Blank(std::string_view s, std::size_t& i) {
    if (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n')) {
        ++i;
        return true;
    }
    if (s.substr(i, 2) == "\u00a0") {
        i += 2;
        return true;
    }
    return false;
}

// The exact value of a text written as a decimal (blanks, a sign, digits, the mark, digits,
// blanks, with a digit somewhere), read here on its own; none for any other text.
std::optional<mpq_class> DecimalValue(std::string_view s, char mark) {
    std::size_t i = 0;
    while (Blank(s, i)) {
    }
    bool negative = false;
    if (s.substr(i, 1) == "-" || s.substr(i, 1) == "+") {
        negative = s[i] == '-';
        ++i;
    } else if (s.substr(i, 3) == "\u2212") {
        negative = true;
        i += 3;
    }
    while (Blank(s, i)) {
    }
    std::string whole, fraction;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') whole += s[i++];
    if (i == s.size() || (s[i] != mark && s[i] != '.')) return std::nullopt;
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') fraction += s[i++];
    while (Blank(s, i)) {
    }
    if (i != s.size() || (whole.empty() && fraction.empty())) return std::nullopt;
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, fraction.size());
    mpq_class v(mpz_class(whole.empty() ? "0" : whole, 10) * scale +
                    mpz_class(fraction.empty() ? "0" : fraction, 10),
                scale);
    v.canonicalize();
    return negative ? mpq_class(-v) : v;
}

// Blanks, a sign, one to three digits of which the first is not 0, a point and three digits,
// blanks: what might be a number of thousands.
bool PointGroups(std::string_view s) {
    std::size_t i = 0;
    while (Blank(s, i)) {
    }
    if (s.substr(i, 1) == "-" || s.substr(i, 1) == "+")
        ++i;
    else if (s.substr(i, 3) == "\u2212")
        i += 3;
    while (Blank(s, i)) {
    }
    auto digits = [&] {
        std::size_t n = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++n;
        return n;
    };
    const std::size_t from = i, before = digits();
    if (before < 1 || before > 3 || s[from] == '0' || s.substr(i, 1) != ".") return false;
    ++i;
    if (digits() != 3) return false;
    while (Blank(s, i)) {
    }
    return i == s.size();
}

// A decimal's digits as written keep its value, and what goes in of it is never farther from it,
// nor less simple, than the search of every denominator to 999 finds.
void CheckFraction(std::string_view text, const WrittenDecimal& d,
                   const std::optional<mpq_class>& decimal) {
    const std::string written = (d.negative ? "-" : "") + d.whole + "." + d.fraction;
    const std::optional<mpq_class> value = DecimalValue(written, '.');
    Require(value.has_value() && (!decimal || *value == *decimal),
            "the digits as written are another decimal", text);
    const FittedEntry e = FitToFields(d);
    if (mpz_class("0" + d.whole, 10) > LargestInField()) {
        Require(e.fit == EntryFit::TooLong, "a whole part past the fields goes in", text);
        return;
    }
    const test::SearchedFraction found = test::SearchFraction(written, LargestInField());
    const EntryFit expected = found.found == test::Found::Exact        ? EntryFit::AsItStands
                              : found.found == test::Found::RoundsToIt ? EntryFit::RoundsToDecimal
                                                                       : EntryFit::NearestToDecimal;
    Require(e.fit == expected, "another rule than the search", text);
    const Term& t = e.term;
    Require(!t.compound && t.numerator <= LargestInField() && t.denominator <= LargestInField(),
            "a fraction past the fields", text);
    const mpq_class entered = ValueOf(t);
    const mpq_class off = abs(entered - *value);
    if (expected == EntryFit::RoundsToDecimal)
        Require(t.denominator <= found.value.get_den(), "less simple than the search", text);
    Require(off <= found.off, "farther than the search", text);
    Require(entered == found.value && t.denominator == found.value.get_den(),
            "another fraction than the search", text);
    Require(std::pair(e.off.digits, e.off.exponent) == test::TwoDigits(off),
            "the offset is not the distance", text);
}

void Check(std::string_view text, DecimalMarks marks) {
    const PastedNumber p = ReadPastedNumber(text, marks);
    const Term& t = p.term;
    const std::optional<mpq_class> decimal =
        DecimalValue(text, marks == DecimalMarks::Point ? '.' : ',');
    if (p.decimal) CheckFraction(text, *p.decimal, decimal);
    if (p.error != PasteError::None) {
        Require(t == Term{}, "a refusal carries a number", text);
        // A decimal is refused only when its lowest terms leave the range, or when its point may
        // group thousands where a comma marks the decimals.
        if (p.error == PasteError::AmbiguousPoint)
            Require(marks == DecimalMarks::PointOrComma && PointGroups(text),
                    "a point refused as grouping", text);
        else if (decimal)
            Require(abs(decimal->get_num()) > kMaxNumber || decimal->get_den() > kMaxNumber,
                    "a decimal in range is refused", text);
        return;
    }
    Require(t.whole >= 0 && t.numerator >= 0 && t.denominator >= 1, "a part below its least", text);
    Require(t.whole <= kMaxNumber && t.numerator <= kMaxNumber && t.denominator <= kMaxNumber,
            "a part past the range", text);
    Require(ImproperOf(t) <= kMaxNumber, "an improper numerator past the range", text);
    Require(t.compound || t.whole == 0, "a whole part in fraction form", text);
    Require(!t.negative || ImproperOf(t) != 0, "a negative zero", text);
    if (decimal) {
        Require(!t.compound, "a decimal read as a compound number", text);
        Require(gcd(mpz_class(static_cast<long>(t.numerator)),
                    mpz_class(static_cast<long>(t.denominator))) == 1,
                "a decimal not in lowest terms", text);
        Require(ValueOf(t) == *decimal, "a decimal read as another value", text);
    } else {
        const PastedNumber again = ReadPastedNumber(PlainText(t), marks);
        Require(again.error == PasteError::None && ValueOf(again.term) == ValueOf(t),
                "the number as Copy writes it reads as another value", text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(text, DecimalMarks::Point);
    Check(text, DecimalMarks::PointOrComma);
    if (text.find(',') == std::string_view::npos) {
        const PastedNumber a = ReadPastedNumber(text, DecimalMarks::Point);
        const PastedNumber b = ReadPastedNumber(text, DecimalMarks::PointOrComma);
        // Only a point that may group thousands reads otherwise where a comma marks decimals.
        if (b.error == PasteError::AmbiguousPoint)
            Require(a.error == PasteError::None && PointGroups(text), "a point refused", text);
        else
            Require(a.error == b.error && a.term == b.term, "the marks differ without a comma",
                    text);
    }
    return 0;
}
