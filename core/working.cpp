/*
 * Builds the records of a working and writes them out as text. NewWorking and the step builders
 * make plain values that hold numbers and no words; WorkingText later picks a layout by the
 * working's kind and looks the phrases up in the language asked for, so one record can be written
 * in several languages. The Put helpers append to one string, and the closing decimal comes from
 * the number the working ends in.
 */
#include "core/working.h"

#include "core/fraction_arithmetic.h"
#include "i18n/working_texts.h"

namespace vendilo {

namespace {

// The typographic minus takes several bytes in UTF-8, hence a string and not a char; PlainText
// writes the ASCII one.
constexpr std::string_view kMinus = "\u2212";

std::string_view SignText(Sign op) {
    switch (op) {
    case Sign::Plus: return " + ";
    case Sign::Minus: return " \u2212 ";
    case Sign::Times: return " \u00d7 ";
    case Sign::Divide: return " : ";
    }
    return " ";
}

// The compound flag alone decides whether the whole part is written, so a compound 0 3/4 keeps its
// 0. Brackets keep two signs apart, as in "1/2 − (−1/4)".
void PutTerm(std::string& out, const Term& t, bool bracketNegative) {
    const bool brackets = bracketNegative && t.negative;
    if (brackets) out += '(';
    if (t.negative) out += kMinus;
    if (t.compound) {
        out += std::to_string(t.whole);
        out += ' ';
    }
    out += std::to_string(t.numerator);
    out += '/';
    out += std::to_string(t.denominator);
    if (brackets) out += ')';
}

void PutStep(std::string& out, const Step& s) {
    switch (s.kind) {
    case StepKind::Number: PutTerm(out, s.a, false); break;
    case StepKind::Pair:
        PutTerm(out, s.a, false);
        out += SignText(s.op);
        PutTerm(out, s.b, true);
        break;
    // Only numerators and denominators are written: the sign comes from the step, and a whole part
    // must already be folded into the numerator. A negative product of 3/2 and 5/7 gives "−(3 ×
    // 5)/(2 × 7)".
    case StepKind::Product:
        if (s.negative) out += kMinus;
        out += '(' + std::to_string(s.a.numerator) + " \u00d7 " + std::to_string(s.b.numerator) +
               ")/(" + std::to_string(s.a.denominator) + " \u00d7 " +
               std::to_string(s.b.denominator) + ')';
        break;
    }
}

void PutChain(std::string& out, const Working& w) {
    for (std::uint8_t i = 0; i < w.count; ++i) {
        if (i) out += " = ";
        PutStep(out, w.steps[i]);
    }
}

void PutDecimal(std::string& out, const Working& w, int lang) {
    out += " = ";
    out += DecimalText(DecimalOf(w), PhraseText(lang, Phrase::DecimalSeparator));
}

// For refusals only: the term written is w.kept, and the decimal after it matches because End()
// returns kept when the working is refused.
void PutKept(std::string& out, const Working& w, int lang, Phrase kept) {
    out += "; ";
    out += PhraseText(lang, kept);
    out += ": ";
    PutTerm(out, w.kept, false);
    PutDecimal(out, w, lang);
}

}  // namespace

Phrase RangePhrase(RangeValue v) {
    switch (v) {
    case RangeValue::FirstImproper: return Phrase::FirstImproper;
    case RangeValue::SecondImproper: return Phrase::SecondImproper;
    case RangeValue::FirstOverCommon: return Phrase::FirstOverCommon;
    case RangeValue::SecondOverCommon: return Phrase::SecondOverCommon;
    case RangeValue::CommonDenominator: return Phrase::CommonDenominator;
    case RangeValue::ResultNumerator: return Phrase::ResultNumerator;
    case RangeValue::None:
    case RangeValue::ResultDenominator: return Phrase::ResultDenominator;
    }
    return Phrase::ResultDenominator;
}

Phrase SubjectPhrase(Subject s) {
    switch (s) {
    case Subject::First: return Phrase::FirstNumber;
    case Subject::Second: return Phrase::SecondNumber;
    case Subject::Result: return Phrase::Result;
    }
    return Phrase::Result;
}

// The rest keeps its defaults: no steps, and 0/1 as the kept number. The caller adds what the kind
// needs, such as the divisor or the kept term.
Working NewWorking(WorkingKind kind, Subject subject) {
    Working w;
    w.kind = kind;
    w.subject = subject;
    return w;
}

// Plus is not written for a single number, but steps are compared field by field, so a fixed value
// keeps equal numbers equal.
Step NumberStep(const Term& t) { return {StepKind::Number, Sign::Plus, false, t, {}}; }

Step PairStep(const Term& a, Sign op, const Term& b) { return {StepKind::Pair, op, false, a, b}; }

Step ProductStep(bool negative, const Term& a, const Term& b) {
    return {StepKind::Product, Sign::Times, negative, a, b};
}

// The sign is left out, and a whole part counts only when the term is compound: −1 3/4 gives 7.
std::int64_t ImproperOf(const Term& t) {
    return ImproperNumerator(t.numerator, t.denominator, t.compound ? t.whole : 0);
}

// End() takes the first term of the last step, so a working that is not refused has to finish with
// a Number step for this to be its result.
DecimalExpansion DecimalOf(const Working& w) {
    const Term& t = w.End();
    return Expand(t.negative, static_cast<std::uint64_t>(ImproperOf(t)),
                  static_cast<std::uint64_t>(t.denominator));
}

std::string TermText(const Term& t) {
    std::string out;
    PutTerm(out, t, false);
    return out;
}

std::string PlainText(const Term& t) {
    const std::int64_t whole = t.compound ? t.whole : 0;
    // Tested before the sign is written, so zero never comes out as "-0".
    if (whole == 0 && t.numerator == 0) return "0";
    std::string out = t.negative ? "-" : "";
    if (whole != 0) {
        out += std::to_string(whole);
        if (t.numerator == 0) return out;
        out += ' ';
    }
    out += std::to_string(t.numerator);
    // Only without a whole part may the denominator 1 be dropped: 5/1 becomes "5", but 1 3/1 cut
    // short would read "1 3".
    if (whole == 0 && t.denominator == 1) return out;
    out += '/';
    out += std::to_string(t.denominator);
    return out;
}

std::string WorkingText(const Working& w, int lang) {
    std::string out;
    out.reserve(160);
    auto subject = [&](Phrase what, std::string_view value = {}) {
        out += PhraseText(lang, SubjectPhrase(w.subject));
        out += ", ";
        out += PhraseWith(lang, what, value);
        out += ": ";
    };
    auto range = [&] {
        out += PhraseWith(lang, Phrase::WouldLeaveRange, PhraseText(lang, RangePhrase(w.what)),
                          std::to_string(w.value));
    };
    switch (w.kind) {
    case WorkingKind::Value:
    case WorkingKind::Calculation:
        PutChain(out, w);
        PutDecimal(out, w, lang);
        break;
    case WorkingKind::Reduction:
        subject(Phrase::ReducedBy, std::to_string(w.divisor));
        PutChain(out, w);
        PutDecimal(out, w, lang);
        break;
    case WorkingKind::ToCompound:
    case WorkingKind::ToFraction:
        subject(w.kind == WorkingKind::ToCompound ? Phrase::ToCompound : Phrase::ToFraction);
        PutChain(out, w);
        PutDecimal(out, w, lang);
        break;
    // A refused exercise has no result, so a dash and the reason follow the chain in place of a
    // last " = ".
    case WorkingKind::DivisionByZero:
        PutChain(out, w);
        out += " \u2014 ";
        out += PhraseText(lang, Phrase::DivisionByZero);
        PutKept(out, w, lang, Phrase::ResultKept);
        break;
    case WorkingKind::TooLarge:
        PutChain(out, w);
        out += " \u2014 ";
        range();
        PutKept(out, w, lang, Phrase::ResultKept);
        break;
    // No chain is written here, even if steps were recorded; the operand itself stays in place,
    // hence NumberKept and not ResultKept.
    case WorkingKind::NotConverted:
        out += PhraseText(lang, SubjectPhrase(w.subject));
        out += ", ";
        out += PhraseText(lang, Phrase::NotConverted);
        out += ": ";
        range();
        PutKept(out, w, lang, Phrase::NumberKept);
        break;
    }
    return out;
}

}  // namespace vendilo
