/*
 * Runs user actions against the form and compares what happened with a prediction made from the
 * state before. Step takes a snapshot, Run performs the action through its handler, and the
 * matching check edits a copy of that snapshot into the expected one; after that CheckInvariants
 * holds the menus, toolbars, captions and other mirrors against the records. What must be
 * remembered between steps is kept in changed_, fresh_ and languageChosen_, so steps have to run
 * in order on one checker. The first failure is kept as text, and an empty answer means that the
 * step passed.
 */
#include "tests/support/model_checker.h"

#include <array>
#include <numeric>
#include <sstream>

#include "core/working.h"
#include "i18n/string_table.h"
#include "i18n/too_large_text.h"
#include "tests/support/escape.h"
#include "tests/support/exact_reference.h"
#include "tests/support/expected_texts.h"
#include "tests/support/field_facts.h"
#include "tests/support/working_reference.h"

namespace vendilo::test {

namespace {

constexpr std::array<std::string_view, 4> kLgtKeys{"En", "Ru", "Lt", "De"};
constexpr std::array<std::string_view, 4> kFlagKeys{"EN", "RU", "LT", "DE"};

std::size_t At(Field f) { return static_cast<std::size_t>(f); }
Field Num(int k) { return k == 0 ? Field::txt1U : Field::txt2U; }
Field Den(int k) { return k == 0 ? Field::txt1D : Field::txt2D; }
Field Whole(int k) { return k == 0 ? Field::txt1F : Field::txt2F; }
// Relies on the order of Field: the first number's three fields come before the second's.
int OperandOf(Field f) { return At(f) < 3 ? 0 : 1; }
bool IsNumerator(Field f) { return f == Field::txt1U || f == Field::txt2U; }
bool IsDenominator(Field f) { return f == Field::txt1D || f == Field::txt2D; }
// Index into the cache N1, D1, N2, D2 of a numerator or denominator field.
std::size_t CacheOf(Field f) {
    // txt2D gives 2 * 1 + 1 = 3, the place of D2. A whole-part field would land on the numerator's
    // entry, so callers test the kind of field first.
    return 2 * static_cast<std::size_t>(OperandOf(f)) + (IsDenominator(f) ? 1 : 0);
}

std::string Str(std::int64_t v) { return std::to_string(v); }
std::string Str(const mpz_class& v) { return v.get_str(); }

std::string_view Text(int lang, std::string_view code) { return ExpectedText(lang, code); }

}  // namespace

Counts& Counts::operator+=(const Counts& o) {
    // A counter added to the struct needs a line here too, or sums would drop it.
    actions += o.actions;
    skipped += o.skipped;
    calculations += o.calculations;
    divideByZero += o.divideByZero;
    tooLarge += o.tooLarge;
    reductions += o.reductions;
    conversions += o.conversions;
    refusedConversions += o.refusedConversions;
    workingSteps += o.workingSteps;
    return *this;
}

std::string CheckedSummary(const Counts& c) {
    using std::to_string;
    return "calculations checked against the reference " + to_string(c.calculations) +
           ", refused: divide by zero " + to_string(c.divideByZero) + ", too large " +
           to_string(c.tooLarge) + "\nreductions " + to_string(c.reductions) + ", conversions " +
           to_string(c.conversions) + ", refused conversions " + to_string(c.refusedConversions) +
           "\n" +
           // Counted where the working is followed step by step.
           (c.workingSteps
                ? "steps of the working checked exactly " + to_string(c.workingSteps) + "\n"
                : std::string());
}

// The calculator's records, enabled flags, cache and status: what an action may change. The
// mirrors are not here; the invariants check them against these records after every action.
struct ModelChecker::Snapshot {
    std::array<std::string, kFieldCount> text;
    std::array<bool, 2> negative{}, wholeVisible{};
    bool SR = false, lblRF_Visible = false;
    std::string lblRU, lblRD, lblRF;
    // First index Cmd1, Cmd2, cmdR; second index 0 for the reduce button and 1 for the convert
    // button.
    std::array<std::array<bool, 2>, 3> enabled{};
    // In the order N1, D1, N2, D2, the one CacheOf counts by.
    std::array<std::int64_t, 4> cache{};
    int lang = 0, operation = 0;
    std::string status;

    // Compares all members, so a new one is checked at once; it also needs a line in Take to be
    // filled and one in Diff, or a mismatch would be reported without saying where.
    bool operator==(const Snapshot&) const = default;

    // Names and values of the members that differ from another snapshot.
    std::string Diff(const Snapshot& actual) const {
        std::ostringstream out;
        auto put = [&out](const std::string& name, const std::string& want,
                          const std::string& got) {
            if (want != got)
                out << ' ' << name << " is \"" << Escaped(got) << "\", expected \"" << Escaped(want)
                    << '"';
        };
        for (std::size_t i = 0; i < text.size(); ++i)
            put(std::string(kFieldNames[i]), text[i], actual.text[i]);
        for (int k = 0; k < 2; ++k) {
            std::string n = std::to_string(k + 1);
            put("S" + n + "_Visible", Str(negative[k]), Str(actual.negative[k]));
            put("txt" + n + "F_Visible", Str(wholeVisible[k]), Str(actual.wholeVisible[k]));
        }
        put("SR_Visible", Str(SR), Str(actual.SR));
        put("lblRF_Visible", Str(lblRF_Visible), Str(actual.lblRF_Visible));
        put("lblRU", lblRU, actual.lblRU);
        put("lblRD", lblRD, actual.lblRD);
        put("lblRF", lblRF, actual.lblRF);
        const char* buttons[3] = {"Cmd1", "Cmd2", "cmdR"};
        for (int b = 0; b < 3; ++b)
            for (int i = 0; i < 2; ++i)
                put(std::string(buttons[b]) + "(" + Str(i) + ").Enabled", Str(enabled[b][i]),
                    Str(actual.enabled[b][i]));
        const char* cacheNames[4] = {"N1", "D1", "N2", "D2"};
        for (int i = 0; i < 4; ++i) put(cacheNames[i], Str(cache[i]), Str(actual.cache[i]));
        put("Lang", Str(lang), Str(actual.lang));
        put("Operation", Str(operation), Str(actual.operation));
        put("Status", status, actual.status);
        return out.str();
    }

    std::string Shown() const {
        std::ostringstream out;
        for (int k = 0; k < 2; ++k) {
            out << (k ? " | 2nd " : "1st ") << (negative[k] ? "-" : "");
            if (wholeVisible[k]) out << Escaped(text[At(Whole(k))]) << ' ';
            out << Escaped(text[At(Num(k))]) << '/' << Escaped(text[At(Den(k))])
                << (wholeVisible[k] ? "" : " (whole \"" + Escaped(text[At(Whole(k))]) + "\")");
            out << " buttons " << enabled[k][0] << enabled[k][1];
        }
        out << " | result " << (SR ? "-" : "") << (lblRF_Visible ? lblRF + " " : "") << lblRU << '/'
            << lblRD << " buttons " << enabled[2][0] << enabled[2][1];
        out << " | cache " << cache[0] << '/' << cache[1] << ' ' << cache[2] << '/' << cache[3];
        out << " | Operation " << operation << " Lang " << lang;
        return out.str();
    }
};

ModelChecker::ModelChecker() : calc_(form_.calc) {
    // The log is attached after loading, so it receives nothing from the load handler.
    form_.Form_Load();
    form_.SetPort(&log_);
    for (bool& f : fresh_) f = true;  // the load handler set 0/1 0/1, matching the start texts
}

ModelChecker::Snapshot ModelChecker::Take() const {
    Snapshot s;
    for (std::size_t i = 0; i < kFieldCount; ++i) s.text[i] = calc_.Text(static_cast<Field>(i));
    s.negative = {calc_.S1_Visible, calc_.S2_Visible};
    s.wholeVisible = {calc_.txt1F_Visible, calc_.txt2F_Visible};
    s.SR = calc_.SR_Visible;
    s.lblRF_Visible = calc_.lblRF_Visible;
    s.lblRU = calc_.lblRU_Caption;
    s.lblRD = calc_.lblRD_Caption;
    s.lblRF = calc_.lblRF_Caption;
    s.enabled = {calc_.Cmd1.Enabled, calc_.Cmd2.Enabled, calc_.cmdR.Enabled};
    s.cache = {calc_.N1, calc_.D1, calc_.N2, calc_.D2};
    s.lang = calc_.Lang;
    s.operation = static_cast<int>(calc_.Operation);
    s.status = std::string(calc_.Status);
    return s;
}

void ModelChecker::Fail(const std::string& what) {
    // Checks go on after a failure, and what they find next may only follow from it; the first one
    // is the most useful to report.
    if (failure_.empty()) failure_ = what;
}

void ModelChecker::Expect(const Snapshot& expected, const Snapshot& actual,
                          const std::string& what) {
    if (!(expected == actual)) Fail(what + ":" + expected.Diff(actual));
}

namespace {

// Values of texts that the fields and labels hold; these are canonical or start texts, which
// the reference always reads exactly.
std::int64_t V(std::string_view text) { return ExpectedValue(text).value_or(-1); }

Entry EntryOf(const std::array<std::string, kFieldCount>& text, bool negative, bool compound,
              int k) {
    return {negative, compound, V(text[At(Num(k))]), V(text[At(Den(k))]), V(text[At(Whole(k))])};
}

}  // namespace

std::string ModelChecker::Step(const Action& a) {
    failure_.clear();
    log_.Clear();
    // Taken before Run, as both the prediction and the failure report start from it.
    const Snapshot before = Take();
    ++counts_.actions;
    // CheckWorking adds one to workings_ for each working that the action should leave. Comparing
    // the revision with that catches a missing working as well as one recorded by an action, such
    // as typing, that should leave none.
    const std::uint64_t revision = form_.tape.Revision();
    workings_ = 0;
    Run(a, before);
    if (form_.tape.Revision() != revision + static_cast<std::uint64_t>(workings_))
        Fail("the tape gained " + Str(static_cast<std::int64_t>(form_.tape.Revision() - revision)) +
             " workings, expected " + Str(workings_));
    if (failure_.empty()) CheckInvariants();
    if (failure_.empty()) return {};
    return failure_ + "\n  action: " + Describe(a) + "\n  before: " + before.Shown() +
           "\n  after:  " + Take().Shown();
}

void ModelChecker::CheckMessages(std::size_t expected, std::string_view text) {
    // The count is tested first: with a wrong number there may be no first message to look at.
    if (log_.messages.size() != expected) {
        Fail("messages: " + Str(static_cast<std::int64_t>(log_.messages.size())) +
             " shown, expected " + Str(static_cast<std::int64_t>(expected)) +
             (log_.messages.empty() ? "" : " (first: \"" + log_.messages[0].text + "\")"));
        return;
    }
    if (expected == 0) return;
    const ShownMessage& m = log_.messages[0];
    // The text alone is not enough: the title, "041" in the language now chosen, and the icon must
    // match too.
    if (m.text != text || m.title != Text(calc_.Lang, "041") || m.icon != MessageIcon::Error)
        Fail("message: \"" + m.text + "\" titled \"" + m.title + "\", expected \"" +
             std::string(text) + "\" titled \"" + std::string(Text(calc_.Lang, "041")) +
             "\" with the error icon");
}

void ModelChecker::Run(const Action& a, const Snapshot& before) {
    // For actions a user could not carry out. No handler is called, so the state must be exactly
    // as before and no message may appear.
    auto unchanged = [&] {
        ++counts_.skipped;
        Expect(before, Take(), "skipped action changed");
        CheckMessages(0, {});
    };
    switch (a.kind) {
    case ActionKind::Paste:
    case ActionKind::Key:
    case ActionKind::Erase: {
        const int k = OperandOf(a.field);
        if (a.field == Whole(k) && !before.wholeVisible[k]) return unchanged();  // hidden field
        std::optional<std::string> typed = EditedText(a, calc_.Text(a.field));
        // No text means that the edit can't be made, so the action is skipped like one on a hidden
        // field.
        if (!typed) return unchanged();
        calc_.SetText(a.field, *typed);
        CheckTyping(a, *typed, before);
        break;
    }
    case ActionKind::Option: {
        // Ordered so that number / 4 is the operand and number % 4 the option, as CheckOption
        // splits it: 6 is mnuNOSF_Click, operand 1 and option 2.
        void (CalculatorState::*handlers[8])() = {
            &CalculatorState::mnuNOFP_Click, &CalculatorState::mnuNOFN_Click,
            &CalculatorState::mnuNOFF_Click, &CalculatorState::mnuNOFC_Click,
            &CalculatorState::mnuNOSP_Click, &CalculatorState::mnuNOSN_Click,
            &CalculatorState::mnuNOSF_Click, &CalculatorState::mnuNOSC_Click};
        (calc_.*handlers[a.number])();
        CheckOption(a, before);
        break;
    }
    case ActionKind::Click: {
        if (!before.enabled[static_cast<std::size_t>(a.number)][static_cast<std::size_t>(a.index)])
            return unchanged();  // the window does not let a disabled button be clicked
        // The numbers 0, 1 and 2 are also the rows of enabled and the subjects of CheckWorking.
        if (a.number == 0) calc_.Cmd1_Click(a.index);
        if (a.number == 1) calc_.Cmd2_Click(a.index);
        if (a.number == 2) calc_.cmdR_Click(a.index);
        CheckClick(a, before);
        break;
    }
    case ActionKind::Operation: {
        void (Form1Model::*handlers[4])() = {&Form1Model::mnuMOA_Click, &Form1Model::mnuMOS_Click,
                                             &Form1Model::mnuMOM_Click, &Form1Model::mnuMOD_Click};
        (form_.*handlers[a.number - 1])();
        // Choosing an operation computes nothing: the old result, its sign and the cache stay
        // until the next calculation.
        Snapshot expected = before;
        expected.operation = a.number;
        Expect(expected, Take(), "operation choice");
        CheckMessages(0, {});
        break;
    }
    case ActionKind::Calculate:
        calc_.CmdCalculate_Click();
        CheckCalculation(before);
        // Runs after a refusal too: the tape must then hold a working that tells the kind of
        // refusal.
        CheckWorking(before, Take(), 3);
        break;
    case ActionKind::Language: {
        void (Form1Model::*handlers[4])() = {&Form1Model::mnuEn_Click, &Form1Model::mnuRu_Click,
                                             &Form1Model::mnuLt_Click, &Form1Model::mnuDE_Click};
        (form_.*handlers[a.number - 1])();
        // From here on the view menu must mark the language; before the first choice none of its
        // language entries may be checked.
        languageChosen_ = true;
        Snapshot expected = before;
        expected.lang = a.number;
        // The status is rewritten in the new language. The captions are not part of the snapshot;
        // CheckInvariants looks at them.
        expected.status = std::string(Text(a.number, "036"));
        Expect(expected, Take(), "language choice");
        CheckMessages(0, {});
        break;
    }
    }
}

void ModelChecker::CheckTyping(const Action& a, const std::string& typed, const Snapshot& before) {
    CheckMessages(0, {});
    Snapshot expected = before;
    const Snapshot after = Take();
    // A text equal to the one already there must change nothing at all, not even the status or the
    // cache. Typing 1 over 1 is such a case, while typing 2.9 over 2 differs as text though the
    // field ends as 2.
    if (typed != before.text[At(a.field)]) {
        changed_[At(a.field)] = true;
        std::optional<std::int64_t> v = ExpectedValue(typed);
        // A zero denominator is turned into 1, so typing 0 leaves 1 in the field and in the cache.
        if (v && IsDenominator(a.field) && *v == 0) v = 1;
        // Where a double may round either way, the field is only held to be canonical.
        expected.text[At(a.field)] = v ? Str(*v) : after.text[At(a.field)];
        // A change of the whole part leaves buttons, cache and status as they were.
        if (IsNumerator(a.field) || IsDenominator(a.field)) {
            const int k = OperandOf(a.field);
            const std::int64_t u = V(expected.text[At(Num(k))]), d = V(expected.text[At(Den(k))]);
            // With 4 as the denominator, typing 6 as the numerator turns both buttons on: 6 and 4
            // share 2, and 6/4 holds a whole unit. In compound form the second button is on
            // whatever the fraction.
            expected.enabled[k][0] = Reducible(u, d);
            expected.enabled[k][1] = before.wholeVisible[k] || d <= u;
            // Only the edited field's entry is refreshed; the other one may still hold a working
            // value from a calculation.
            expected.cache[CacheOf(a.field)] = IsNumerator(a.field) ? u : d;
            fresh_[CacheOf(a.field)] = true;
            expected.status = std::string(Text(calc_.Lang, "036"));
        }
    }
    Expect(expected, after, "typing");
}

void ModelChecker::CheckOption(const Action& a, const Snapshot& before) {
    CheckMessages(0, {});
    const int k = a.number / 4, option = a.number % 4;
    Snapshot expected = before;
    // A sign choice moves the minus bar and nothing else, even for a zero.
    if (option == 0 || option == 1) expected.negative[k] = option == 1;
    if (option == 3) {
        expected.wholeVisible[k] = true;
        // The whole part appears with the text it already has, and converting back must be
        // possible at once.
        expected.enabled[k][1] = true;
    }
    // The convert button is left as it was, so in fraction form it can be on for a proper fraction
    // such as 1/3.
    if (option == 2) {
        expected.wholeVisible[k] = false;
        expected.text[At(Whole(k))] = "0";  // the whole part is dropped, not folded in
        // At the start the text is "0\r\n"; replacing it by "0" counts as a change, after which
        // the field must be canonical.
        if (before.text[At(Whole(k))] != "0") changed_[At(Whole(k))] = true;
    }
    Expect(expected, Take(), "number option");
}

void ModelChecker::CheckClick(const Action& a, const Snapshot& before) {
    if (a.number == 2)
        CheckResultClick(a.index, before);
    else
        CheckOperandClick(a.number, a.index, before);
    CheckWorking(before, Take(), a.number);
}

void ModelChecker::CheckOperandClick(int k, int index, const Snapshot& before) {
    const Snapshot after = Take();
    Snapshot expected = before;
    const std::int64_t u = V(before.text[At(Num(k))]), d = V(before.text[At(Den(k))]),
                       w = V(before.text[At(Whole(k))]);
    const bool compound = before.wholeVisible[k];
    // Each write that changes a text runs the field's handler, which refreshes its cache entry.
    auto write = [&](Field f, std::int64_t value) {
        expected.text[At(f)] = Str(value);
        // Writing the same text runs no handler, so the cache entry keeps whatever it held,
        // perhaps a working value.
        if (expected.text[At(f)] == before.text[At(f)]) return;
        changed_[At(f)] = true;
        if (IsNumerator(f) || IsDenominator(f)) {
            expected.cache[CacheOf(f)] = value;
            fresh_[CacheOf(f)] = true;
        }
    };
    std::size_t messages = 0;
    if (index == 0) {
        ++counts_.reductions;
        // The button was on, so d is at least 2 and g too: 6/4 has g = 2 and becomes 3/2.
        const std::int64_t g = std::gcd(u, d);
        write(Den(k), d / g);
        write(Num(k), u / g);
        expected.enabled[k][0] = false;
        expected.enabled[k][1] = compound || d / g <= u / g;
        // A second look at the real texts, without the predicted numbers: the fraction must be in
        // lowest terms and equal to the old one by cross-multiplication.
        const std::int64_t u2 = V(after.text[At(Num(k))]), d2 = V(after.text[At(Den(k))]);
        if (d2 < 1 || std::gcd(u2, d2) != 1 || mpz_class(u2) * d != mpz_class(u) * d2)
            Fail("reduction of " + Str(u) + "/" + Str(d) + " gave " + Str(u2) + "/" + Str(d2));
    } else if (!compound) {
        ++counts_.conversions;
        expected.wholeVisible[k] = true;
        // 7/3 becomes 2 and 1/3. With 6/3 the rest is 0/3, which still counts as reducible because
        // gcd(0, 3) is 3.
        write(Whole(k), u / d);
        write(Num(k), u % d);
        expected.enabled[k][0] = Reducible(u % d, d);
        expected.enabled[k][1] = true;
    } else {
        // 2 and 1/3 gives 3 * 2 + 1 = 7, so 7/3. Beyond kTop the click must show one message and
        // leave all records alone.
        const mpz_class v = mpz_class(d) * w + u;
        if (v > kTop) {
            ++counts_.refusedConversions;
            messages = 1;
        } else {
            ++counts_.conversions;
            write(Num(k), v.get_si());
            write(Whole(k), 0);
            expected.wholeVisible[k] = false;
            expected.enabled[k][0] = Reducible(v.get_si(), d);
            expected.enabled[k][1] = true;  // the test ran while still compound, so it stays on
        }
    }
    CheckMessages(messages, TooLargeText(calc_.Lang));
    Expect(expected, after, std::string(index == 0 ? "reduction" : "conversion"));
    // Signs are left out; Expect has already compared the minus bar, and the magnitude is what a
    // click could spoil.
    const Entry was = EntryOf(before.text, false, compound, k);
    const Entry is = EntryOf(after.text, false, after.wholeVisible[k], k);
    if (messages == 0 && Value(was) != Value(is))
        Fail("value changed from " + Value(was).get_str() + " to " + Value(is).get_str());
}

void ModelChecker::CheckResultClick(int index, const Snapshot& before) {
    CheckMessages(0, {});
    const Snapshot after = Take();
    Snapshot expected = before;
    // While lblRF is hidden it holds 0, so w adds nothing to the value below.
    const std::int64_t u = V(before.lblRU), d = V(before.lblRD), w = V(before.lblRF);
    if (index == 0) {
        ++counts_.reductions;
        const std::int64_t g = std::gcd(u, d);
        // The convert button needs no new state, as dividing both numbers by g does not change
        // whether d <= u.
        expected.lblRD = Str(d / g);
        expected.lblRU = Str(u / g);
        expected.enabled[2][0] = false;
    } else if (!before.lblRF_Visible) {
        ++counts_.conversions;
        expected.lblRF_Visible = true;
        expected.lblRF = Str(u / d);
        // The reduce button keeps its state: gcd(u % d, d) equals gcd(u, d). 10/4 becomes 2 and
        // 2/4, and both share 2.
        expected.lblRU = Str(u % d);
    } else {
        ++counts_.conversions;
        expected.lblRF_Visible = false;
        // No refusal is expected here: a compound result comes from splitting a fraction that
        // already fitted, and this puts it together again.
        expected.lblRU = Str(mpz_class(mpz_class(d) * w + u));
        expected.lblRF = "0";
    }
    Expect(expected, after, std::string(index == 0 ? "result reduction" : "result conversion"));
    const mpq_class was(mpz_class(u) + mpz_class(d) * w, d);
    const mpq_class is(mpz_class(V(after.lblRU)) + mpz_class(V(after.lblRD)) * V(after.lblRF),
                       V(after.lblRD));
    if (mpq_class(was - is) != 0)
        Fail("result value changed from " + was.get_str() + " to " + is.get_str());
}

void ModelChecker::CheckCalculation(const Snapshot& before) {
    const Snapshot after = Take();
    // Built from the fields, not from the cache, which may hold values of an earlier calculation.
    const Entry a = EntryOf(before.text, before.negative[0], before.wholeVisible[0], 0);
    const Entry b = EntryOf(before.text, before.negative[1], before.wholeVisible[1], 1);
    const SchoolResult r = School(before.operation, a, b);
    Snapshot expected = before;
    // All three outcomes leave the result in fraction form and the status ready.
    expected.lblRF = "0";
    expected.lblRF_Visible = false;
    expected.status = std::string(Text(calc_.Lang, "036"));
    if (r.outcome == Outcome::Shown) {
        ++counts_.calculations;
        expected.lblRU = Str(r.numerator);
        expected.lblRD = Str(r.denominator);
        expected.SR = r.negative;
        // The cache keeps the terms as worked with: after 1/2 + 1/3 it holds 3/6 and 2/6, not the
        // fields.
        expected.cache = {mpz_class(r.n1).get_si(), mpz_class(r.d1).get_si(),
                          mpz_class(r.n2).get_si(), mpz_class(r.d2).get_si()};
        CheckMessages(0, {});
        mpq_class shown(r.numerator, r.denominator);
        shown.canonicalize();
        if (r.negative) shown = -shown;
        // Tests the reference itself before the calculator's labels are judged, so a slip in
        // School is reported as such.
        if (shown != Exact(before.operation, a, b))
            Fail("reference: school result " + shown.get_str() + " is not the exact " +
                 Exact(before.operation, a, b).get_str());
        // A denominator below 1 is replaced by 1, because GMP stops on a zero denominator; the
        // snapshot comparison still reports the label.
        mpq_class got(mpz_class(V(after.lblRU)),
                      mpz_class(std::max<std::int64_t>(1, V(after.lblRD))));
        got.canonicalize();
        if (after.SR) got = -got;
        if (got != Exact(before.operation, a, b))
            Fail("calculation shows " + got.get_str() + ", exactly it is " +
                 Exact(before.operation, a, b).get_str());
    } else {
        // Refused: the previous result stays, folded into fraction form if it was compound.
        const std::int64_t u = V(before.lblRU), d = V(before.lblRD), w = V(before.lblRF);
        // 2 and 1/3 goes back to 7/3; a result that was a fraction has w = 0 and stays.
        expected.lblRU = Str(mpz_class(mpz_class(d) * w + u));
        if (r.outcome == Outcome::DivideByZero) {
            ++counts_.divideByZero;
            expected.cache[2] = 0;  // the divisor's numerator that was tested
            CheckMessages(1, Text(calc_.Lang, "042"));
        } else {
            ++counts_.tooLarge;
            // Copying the actual cache takes it out of the comparison.
            expected.cache = after.cache;  // left to the implementation
            CheckMessages(1, TooLargeText(calc_.Lang));
        }
    }
    const std::int64_t u = V(expected.lblRU), d = V(expected.lblRD);
    // For 0/6 the reduce button is on, as gcd(0, 6) is 6, and the convert button is off.
    expected.enabled[2] = {Reducible(u, d), d <= u && u != 0};
    if (u == 0) expected.SR = false;
    for (bool& f : fresh_) f = false;  // the cache now holds working values
    Expect(expected, after, "calculation");
}

namespace {

Term TermOf(const Entry& e) { return {e.negative, e.compound, e.compound ? e.w : 0, e.u, e.d}; }

}  // namespace

// subject: 0 first number, 1 second number, 2 result, 3 a calculation.
void ModelChecker::CheckWorking(const Snapshot& before, const Snapshot& after, int subject) {
    if (form_.tape.Count() == 0) return Fail("working: the tape is empty");
    ++workings_;
    // The last entry is taken as this action's; Step confirms through the revision that exactly
    // one was added.
    const Working& w = form_.tape.Entry(form_.tape.Count() - 1);
    counts_.workingSteps += w.count;

    // It ends in what is shown.
    Term shown;
    if (subject >= 2) {
        shown = {after.SR, after.lblRF_Visible, V(after.lblRF), V(after.lblRU), V(after.lblRD)};
        // The result keeps its own list of workings besides the tape; both must end in the same
        // term.
        if (calc_.ResultWorking.empty() || !(calc_.ResultWorking.back().End() == w.End()))
            Fail("working: the result's own working is not the latest");
    } else {
        shown = TermOf(EntryOf(after.text, after.negative[static_cast<std::size_t>(subject)],
                               after.wholeVisible[static_cast<std::size_t>(subject)], subject));
    }
    if (const std::string fault = WorkingFault(w, shown); !fault.empty()) Fail("working: " + fault);

    if (subject == 3) {
        const Entry a = EntryOf(before.text, before.negative[0], before.wholeVisible[0], 0);
        const Entry b = EntryOf(before.text, before.negative[1], before.wholeVisible[1], 1);
        const SchoolResult r = School(before.operation, a, b);
        const WorkingKind kind = r.outcome == Outcome::Shown          ? WorkingKind::Calculation
                                 : r.outcome == Outcome::DivideByZero ? WorkingKind::DivisionByZero
                                                                      : WorkingKind::TooLarge;
        if (w.kind != kind) Fail("working: of the wrong kind");
        // Operations count from 1, so slot 0 is only a filler.
        const Sign signs[] = {Sign::Plus, Sign::Plus, Sign::Minus, Sign::Times, Sign::Divide};
        const vendilo::Step& exercise = w.steps[0];
        // The first step must show the operands as entered, before any conversion to improper form
        // or a common denominator; that holds for refusals as well.
        if (w.count == 0 || exercise.kind != StepKind::Pair || !(exercise.a == TermOf(a)) ||
            !(exercise.b == TermOf(b)) || exercise.op != signs[before.operation])
            Fail("working: does not begin with the exercise as entered");
        else if (r.outcome == Outcome::Shown && ValueOf(exercise) != Exact(before.operation, a, b))
            Fail("working: the exercise is not worth its exact value");
        // The working has to carry the value that went over the top; one that would have fitted
        // does not explain the refusal.
        if (kind == WorkingKind::TooLarge && w.value <= kTop)
            Fail("working: the value that left the range is " + Str(w.value));
        return;
    }
    // The divisor must be the greatest common one of the numbers before the click: 12/8 has to be
    // divided by 4, not twice by 2.
    if (w.kind == WorkingKind::Reduction) {
        const std::int64_t u = subject < 2 ? V(before.text[At(Num(subject))]) : V(before.lblRU);
        const std::int64_t d = subject < 2 ? V(before.text[At(Den(subject))]) : V(before.lblRD);
        if (w.divisor != std::gcd(u, d)) Fail("working: divided by " + Str(w.divisor));
    }
}

void ModelChecker::CheckInvariants() {
    const Snapshot s = Take();
    const int lang = calc_.Lang;
    // Both numbers serve as indexes further down, so a bad one ends the check here.
    if (lang < 1 || lang > 4) return Fail("Lang " + Str(lang));
    if (static_cast<int>(calc_.Operation) < 1 || static_cast<int>(calc_.Operation) > 4)
        return Fail("Operation " + Str(static_cast<int>(calc_.Operation)));

    for (std::size_t i = 0; i < kFieldCount; ++i) {
        // Once a field has differed from its start text it stays marked, and from then on "0\r\n"
        // is not accepted there even if it comes back.
        if (s.text[i] != kStartTexts[i]) changed_[i] = true;
        if (changed_[i] && !Canonical(s.text[i]))
            Fail(std::string(kFieldNames[i]) + " holds \"" + Escaped(s.text[i]) +
                 "\", which is not canonical");
        // V would give -1 for such a text and the tests below would mislead.
        if (!ExpectedValue(s.text[i]))
            Fail(std::string(kFieldNames[i]) + " holds a text that does not read exactly");
    }

    const MenuItem* items[2][4] = {
        {&calc_.mnuNOFP, &calc_.mnuNOFN, &calc_.mnuNOFF, &calc_.mnuNOFC},
        {&calc_.mnuNOSP, &calc_.mnuNOSN, &calc_.mnuNOSF, &calc_.mnuNOSC}};
    const Toolbar* bars[2] = {&calc_.NOFT, &calc_.NOST};
    const bool compoundVars[2] = {calc_.FirstCompound, calc_.SecondCompound};
    const ButtonPair* pairs[3] = {&calc_.Cmd1, &calc_.Cmd2, &calc_.cmdR};
    for (int k = 0; k < 2; ++k) {
        const std::string who = k == 0 ? "first number: " : "second number: ";
        const bool neg = s.negative[k], com = s.wholeVisible[k];
        if (items[k][0]->checked == neg || items[k][1]->checked != neg)
            Fail(who + "sign check marks do not follow the minus bar");
        // Toolbar buttons count from 1 here; the two form buttons are looked up by key.
        if (bars[k]->Button(1).pressed == neg || bars[k]->Button(2).pressed != neg)
            Fail(who + "pressed sign button does not follow the minus bar");
        if (items[k][2]->checked == com || items[k][3]->checked != com)
            Fail(who + "form check marks do not follow the whole part's visibility");
        const Toolbar& bar = *bars[k];
        if (bar.Button(bar.IndexOf("tbrFra")).pressed == com ||
            bar.Button(bar.IndexOf("tbrCom")).pressed != com)
            Fail(who + "pressed form button does not follow the whole part's visibility");
        if (compoundVars[k] != com)
            Fail(who + "form variable does not follow the whole part's visibility");
        // The layout's caption is the English "024" text, and Lang changes only through a
        // language handler, which writes every caption again: so this holds from the start.
        if (pairs[k]->Caption[1] != Text(lang, com ? "023" : "024"))
            Fail(who + "convert caption \"" + pairs[k]->Caption[1] + "\"");
        if (pairs[k]->Caption[0] != Text(lang, "022"))
            Fail(who + "reduce caption \"" + pairs[k]->Caption[0] + "\"");

        const std::int64_t u = V(s.text[At(Num(k))]), d = V(s.text[At(Den(k))]),
                           w = V(s.text[At(Whole(k))]);
        if (d < 1) Fail(who + "denominator below 1");
        // Value adds the whole part without looking at the form, so a hidden one has to be 0.
        if (!com && w != 0) Fail(who + "hidden whole part has the value " + Str(w));
        if (s.enabled[k][0] != Reducible(u, d))
            Fail(who + "reduce button does not follow the divisor rule");
        if (com && !s.enabled[k][1]) Fail(who + "convert button disabled in compound form");
        // Tested in one direction only: after a switch from compound form the button may stay on
        // although the fraction is proper.
        if (d <= u && !s.enabled[k][1])
            Fail(who + "convert button disabled with a whole unit in the fraction");
        for (int j = 0; j < 2; ++j) {
            const std::size_t c = 2 * static_cast<std::size_t>(k) + static_cast<std::size_t>(j);
            const std::int64_t field = j == 0 ? u : d;
            // After a calculation the cache holds its working terms, so an entry is compared only
            // once its field has been written again.
            if (fresh_[c] && s.cache[c] != field)
                Fail(who + "cache " + Str(s.cache[c]) + " after a change, the field holds " +
                     Str(field));
        }
    }

    if (!Canonical(s.lblRU) || !Canonical(s.lblRD) || !Canonical(s.lblRF))
        Fail("result: label not canonical");
    const std::int64_t u = V(s.lblRU), d = V(s.lblRD), w = V(s.lblRF);
    if (d < 1) Fail("result: denominator below 1");
    if (!s.lblRF_Visible && s.lblRF != "0") Fail("result: hidden whole part \"" + s.lblRF + "\"");
    if (s.enabled[2][0] != Reducible(u, d))
        Fail("result: reduce button does not follow the divisor rule");
    if (s.lblRF_Visible && !s.enabled[2][1])
        Fail("result: convert button disabled in compound form");
    // Stricter than for the operands: the button must be off for a proper fraction and for zero.
    if (!s.lblRF_Visible && s.enabled[2][1] != (d <= u && u != 0))
        Fail("result: convert button does not follow the whole-unit rule");
    // Both parts are tested, because 6/3 converted shows 2 and 0/3, and -2 keeps its bar.
    if (u == 0 && w == 0 && s.SR) Fail("result: zero with a minus bar");
    if (calc_.cmdR.Caption[1] != Text(lang, s.lblRF_Visible ? "023" : "024"))
        Fail("result: convert caption \"" + calc_.cmdR.Caption[1] + "\"");
    if (calc_.cmdR.Caption[0] != Text(lang, "022"))
        Fail("result: reduce caption \"" + calc_.cmdR.Caption[0] + "\"");

    // The texts for testing and calculating may show only while an action runs.
    if (s.status != Text(lang, "036")) Fail("status \"" + s.status + "\" is not the ready text");

    const WindowState& win = form_.win;
    const MenuItem* operations[4] = {&win.mnuMOA, &win.mnuMOS, &win.mnuMOM, &win.mnuMOD};
    const MenuItem* languages[4] = {&win.mnuEn, &win.mnuRu, &win.mnuLt, &win.mnuDE};
    const MenuItem* viewLanguages[4] = {&win.mnuVEn, &win.mnuVRu, &win.mnuVLt, &win.mnuVDe};
    for (int i = 1; i <= 4; ++i) {
        const auto j = static_cast<std::size_t>(i - 1);
        if (operations[j]->checked != (i == s.operation))
            Fail("operation check marks do not follow Operation");
        if (win.MOT.Button(i).pressed != (i == s.operation))
            Fail("pressed operation button does not follow Operation");
        if (languages[j]->checked != (i == lang)) Fail("language check marks do not follow Lang");
        if (viewLanguages[j]->checked != (languageChosen_ && i == lang))
            Fail("view menu language check marks do not follow Lang");
        const ToolButton& lgt = win.LGT.Button(win.LGT.IndexOf(kLgtKeys[j]));
        if (lgt.pressed != (i == lang)) Fail("pressed language button does not follow Lang");
    }
    if (win.CmdCalculate_Picture != s.operation)
        Fail("calculate button picture does not follow Operation");
    if (win.Panels[3].text != kLgtKeys[static_cast<std::size_t>(lang - 1)] ||
        win.Panels[3].image != ImageIndex(kFlagKeys[static_cast<std::size_t>(lang - 1)]))
        Fail("language panel does not follow Lang");
    // The layout's texts with the sum, as at the start and after an undo of the first choice, or
    // the operation's texts in the language: what is shown, not whether a choice was made.
    const bool layoutTexts = s.operation == 1 && win.CmdCalculate_ToolTip == "Calculate sum" &&
                             win.fraAll_Caption[0] == "Sum" &&
                             win.fraAll_Caption[1] == "1st item." &&
                             win.fraAll_Caption[2] == "2nd item.";
    // The layout's captions for the two items end in full stops that the table's "011" and "012"
    // lack, so they are told apart here and not compared with the table.
    if (!layoutTexts) {
        if (win.CmdCalculate_ToolTip != Text(lang, TextCode(s.operation)))
            Fail("calculate tooltip \"" + win.CmdCalculate_ToolTip + "\"");
        // Subtraction, 2, gives 10 + 3 * 1 + i: the codes "013" to "015".
        for (int i = 0; i < 3; ++i)
            if (win.fraAll_Caption[static_cast<std::size_t>(i)] !=
                Text(lang, TextCode(10 + 3 * (s.operation - 1) + i)))
                Fail("frame caption \"" + win.fraAll_Caption[static_cast<std::size_t>(i)] + "\"");
    }
    if (!log_.popups.empty()) Fail("a popup was opened");
}

}  // namespace vendilo::test
