// Any bytes as the text of a number field: the parse never fails, a value is whole and not
// negative, the canonical text is canonical, stays as it is when normalized again, and agrees
// with the exact reference (or with the neighbour a double may honestly round to).

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/calculator_state.h"
#include "core/field_text.h"
#include "fuzz/require.h"
#include "tests/support/escape.h"
#include "tests/support/exact_reference.h"
#include "tests/support/field_facts.h"

using namespace vendilo;
using test::Canonical;
using vendilo::fuzz::Require;

namespace {}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const double leading = LeadingNumber(text);
    Require(!std::isnan(leading), "LeadingNumber is not a number", text);
    const double value = FieldValue(text);
    Require(value >= 0 && value == std::floor(value),
            "FieldValue is not a whole number of at least 0", text);

    const std::string normalized = NormalizedText(text);
    Require(Canonical(normalized), "NormalizedText is not canonical", text);
    Require(NormalizedText(normalized) == normalized, "NormalizedText is not idempotent", text);
    Require(std::to_string(FieldInt(text)) == normalized, "FieldInt differs from NormalizedText",
            text);
    const test::FieldValues expected = test::ExpectedValues(text);
    Require(normalized == std::to_string(expected.exact) ||
                normalized == std::to_string(expected.rounded),
            "NormalizedText differs from the exact reference", text);

    // A whole number written canonically reads back as itself.
    if (size >= 8) {
        std::uint64_t bits;
        std::memcpy(&bits, data, sizeof bits);
        const auto n = static_cast<std::int64_t>(bits >> (1 + bits % 63));
        const std::string written = NumberText(n);
        Require(written.find_first_not_of("0123456789") == std::string::npos &&
                    (written.size() == 1 || written[0] != '0'),
                "NumberText is not plain digits", written);
        if (n < (std::int64_t{1} << 53))
            Require(FieldValue(written) == static_cast<double>(n), "NumberText does not read back",
                    written);
        Require(NormalizedText(written) == std::to_string(n < kMaxNumber ? n : kMaxNumber),
                "NumberText normalizes wrongly", written);
    }

    // The same text written into a field by code: the field ends canonical, a denominator at
    // least 1.
    CalculatorState calc;
    calc.Load();
    const auto field = static_cast<Field>(size % kFieldCount);
    calc.SetText(field, text);
    const std::string& shown = calc.Text(field);
    Require(shown == text || Canonical(shown), "a field is left with a text that is not canonical",
            text);
    if (field == Field::txt1D || field == Field::txt2D)
        Require(FieldValue(shown) >= 1, "a denominator below 1", text);
    return 0;
}
