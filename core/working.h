#pragma once
// The working of a calculation, reduction or conversion: the steps in school notation with the
// very numbers the calculator used, recorded as it runs, and turned into text on demand in the
// language in force at that moment.

#include <array>
#include <cstdint>
#include <string>

#include "core/decimal_expansion.h"
#include "i18n/working_texts.h"

namespace vendilo {

// One number as written in a step: a sign, an optional whole part and a fraction.
struct Term {
    bool negative = false;
    bool compound = false;  // the whole part is written
    std::int64_t whole = 0, numerator = 0, denominator = 1;

    bool operator==(const Term&) const = default;
};

enum class Sign : std::uint8_t { Plus, Minus, Times, Divide };

// Number: "a". Pair: "a op b". Product: "(a.n × b.n)/(a.d × b.d)", minus in front when negative.
enum class StepKind : std::uint8_t { Number, Pair, Product };

struct Step {
    StepKind kind = StepKind::Number;
    Sign op = Sign::Plus;
    bool negative = false;  // of a Product
    Term a, b;

    bool operator==(const Step&) const = default;
};

enum class WorkingKind : std::uint8_t {
    Value,           // the number as it stands, nothing computed (the result at start)
    Calculation,     // exercise = ... = result
    Reduction,       // before = after, with the divisor
    ToCompound,      // before = after
    ToFraction,      // before = after
    DivisionByZero,  // the exercise, refused; kept is the result left
    TooLarge,        // the exercise, refused: what would leave the range; kept is the result left
    NotConverted,    // an operand's conversion to fraction form, refused the same way
};

enum class Subject : std::uint8_t { First, Second, Result };

// Its name: "First number", "Second number", "Result".
Phrase SubjectPhrase(Subject s);

// Which value would have left the range of the calculator.
enum class RangeValue : std::uint8_t {
    None,
    FirstImproper,
    SecondImproper,
    FirstOverCommon,
    SecondOverCommon,
    CommonDenominator,
    ResultNumerator,
    ResultDenominator,
};

// Its name: "the improper numerator of the first number".
Phrase RangePhrase(RangeValue v);

inline constexpr int kMaxSteps = 5;

struct Working {
    WorkingKind kind = WorkingKind::Value;
    Subject subject = Subject::Result;
    std::array<Step, kMaxSteps> steps{};
    std::uint8_t count = 0;
    std::int64_t divisor = 0;  // of a reduction
    RangeValue what = RangeValue::None;
    std::int64_t value = 0;  // the value that would have left the range
    Term kept;               // what a refusal left in place

    bool operator==(const Working&) const = default;

    bool Refused() const {
        return kind == WorkingKind::DivisionByZero || kind == WorkingKind::TooLarge ||
               kind == WorkingKind::NotConverted;
    }
    void Add(const Step& s) {
        if (count < kMaxSteps) steps[count++] = s;
    }
    // The number the working ends in: the last step, or for a refusal what was kept.
    const Term& End() const { return Refused() || count == 0 ? kept : steps[count - 1].a; }
};

Working NewWorking(WorkingKind kind, Subject subject);
Step NumberStep(const Term& t);
Step PairStep(const Term& a, Sign op, const Term& b);
Step ProductStep(bool negative, const Term& a, const Term& b);

// The exact decimal value of the number the working ends in; worked out when it is written.
DecimalExpansion DecimalOf(const Working& w);

// A term in school notation: "−1 3/4", "2/3".
std::string TermText(const Term& t);

// A term as plain text for other programs: "-1 3/4", "-1/4", "5", with an ASCII minus.
std::string PlainText(const Term& t);

// The whole working in a language (1 to 4), on one line.
std::string WorkingText(const Working& w, int lang);

// Improper numerator of a term: its value as numerator over its denominator.
std::int64_t ImproperOf(const Term& t);

// Receives each working once it is finished.
class WorkingSink {
public:
    virtual ~WorkingSink() = default;
    virtual void Record(const Working& w) = 0;
};

}  // namespace vendilo
