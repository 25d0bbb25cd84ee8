#pragma once
// Reads a number pasted into an operand: what Copy writes and what people type elsewhere
// ("3/4", "-1 3/4", "1 1/2", "7", "0.75", "-2.5"), and fractions as typeset ("½", "1½",
// "-2 ¾", "3⁄4" with the fraction or the division slash, "1³⁄₄"). A decimal becomes its
// fraction in lowest terms, and keeps its digits as written for the fraction it stands for when
// that does not fit; a written fraction is kept as written.

#include <optional>
#include <string_view>

#include "core/fraction_for_decimal.h"
#include "core/working.h"

namespace vendilo {

enum class PasteError {
    None,
    Empty,
    NotANumber,
    ZeroDenominator,
    OutOfRange,             // the number, or its improper numerator, passes the calculator's range
    DenominatorOutOfRange,  // its denominator does
    AmbiguousComma,         // "1,234" where a comma marks no decimals: a thousand or one and a bit
    AmbiguousPoint,         // "1.234" where a comma marks them: the same the other way round
};

// What may mark the decimals: English writes a point; the other languages write a comma, and a
// point pasted from elsewhere is read as one too, unless it may group thousands.
enum class DecimalMarks { Point, PointOrComma };

struct PastedNumber {
    PasteError error = PasteError::None;
    Term term;  // when error is None
    // A text read as a decimal, as it was written, whether or not its value is in range.
    std::optional<WrittenDecimal> decimal;
};

PastedNumber ReadPastedNumber(std::string_view text, DecimalMarks marks);

}  // namespace vendilo
