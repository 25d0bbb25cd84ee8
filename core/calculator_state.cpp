/*
 * Keeps the state of a two-operand fraction calculator and runs its commands. A write to an entry
 * field goes through SetText into Change, which normalizes the text, retests the operand's buttons
 * and caches its number. The calculate command reloads the operands from the fields, checks ranges
 * in 64 bits, and then writes the result captions. Reductions, conversions and calculations build
 * a Working of steps, kept for the result and passed to the sink if one is wired. The flags in
 * running_ tell the shared helpers whether a calculation is under way and whether it was refused.
 */
#include "core/calculator_state.h"

#include "core/field_text.h"
#include "i18n/string_table.h"
#include "i18n/too_large_text.h"

namespace vendilo {

namespace {

// The constructor puts this straight into texts_, so Change does not run and the line break stays
// until a different text is written.
constexpr std::string_view kStartText = "0\r\n";

// The result lives in its captions alone, so its numbers are parsed from the text again at each
// use.
std::int64_t ValueOf(std::string_view text) { return FieldInt(text); }

// A whole part is neither numerator nor denominator, which is how Change tells it apart.
bool IsNumerator(Field f) { return f == Field::txt1U || f == Field::txt2U; }
bool IsDenominator(Field f) { return f == Field::txt1D || f == Field::txt2D; }
bool IsFirst(Field f) { return f == Field::txt1U || f == Field::txt1D || f == Field::txt1F; }

}  // namespace

// The controls of one operand, so that every procedure is written once for both.
struct CalculatorState::Operand {
    // The fields are copied enumerators, but the rest are references: writing through a const
    // Operand still changes the calculator, and an Operand must not outlive it.
    Field num, den, whole;
    bool& wholeVisible;
    bool& negative;
    bool& compound;
    ButtonPair& buttons;
    MenuItem &pos, &neg, &fra, &com;
    Toolbar& bar;
    Subject subject;
};

// Binds the shared procedures to the first operand's controls. The references stay live, so a flag
// changed after this call is seen through the same Operand.
CalculatorState::Operand CalculatorState::First() {
    return {.num = Field::txt1U,
            .den = Field::txt1D,
            .whole = Field::txt1F,
            .wholeVisible = txt1F_Visible,
            .negative = S1_Visible,
            .compound = FirstCompound,
            .buttons = Cmd1,
            .pos = mnuNOFP,
            .neg = mnuNOFN,
            .fra = mnuNOFF,
            .com = mnuNOFC,
            .bar = NOFT,
            .subject = Subject::First};
}

// The mirror of First(): a member added to Operand has to be bound in both, or one operand would
// act on the wrong control.
CalculatorState::Operand CalculatorState::Second() {
    return {.num = Field::txt2U,
            .den = Field::txt2D,
            .whole = Field::txt2F,
            .wholeVisible = txt2F_Visible,
            .negative = S2_Visible,
            .compound = SecondCompound,
            .buttons = Cmd2,
            .pos = mnuNOSP,
            .neg = mnuNOSN,
            .fra = mnuNOSF,
            .com = mnuNOSC,
            .bar = NOST,
            .subject = Subject::Second};
}

// The option toolbars NOFT and NOST are laid out by the window model; without them the number
// options only leave their buttons unpressed.
CalculatorState::CalculatorState()
    : texts_{std::string(kStartText), "1", std::string(kStartText), "0", "1",
             std::string(kStartText)} {
    // The working starts with one line for the initial result, so the list has a first entry
    // before any calculation.
    Working start = NewWorking(WorkingKind::Value, Subject::Result);
    start.Add(NumberStep(ResultTerm()));
    ResultWorking.push_back(start);
}

// Stores, parses and then runs Change, which may call back here with the normalized text. The
// early return on equal text ends that recursion, and also means that rewriting the same text
// raises no test.
void CalculatorState::SetText(Field f, std::string_view text) {
    std::string& stored = texts_[static_cast<std::size_t>(f)];
    if (stored == text) return;
    stored.assign(text);
    // Updated before Change runs, so that the value and the text agree by the time the handlers
    // look at the field.
    values_[static_cast<std::size_t>(f)] = FieldInt(stored);
    Change(f);
}

// Resets the operation, the language and the cached numbers, but leaves the field texts and the
// result captions as they are.
void CalculatorState::Load() {
    Operation = vendilo::Operation::Addition;
    Lang = 1;
    N1 = 0;
    D1 = 1;
    N2 = 0;
    D2 = 1;
}

// The member hides the free function of the same name, so the call has to be qualified or it would
// look for an overload here.
std::string_view CalculatorState::LangText(std::string_view code) const {
    return vendilo::LangText(Lang, code);
}

// Takes a string code, resolved in the current language; ShowStatusText is for text that is
// already resolved.
void CalculatorState::SetStatus(std::string_view code) {
    Status = LangText(code);
    TellStatus();
}

void CalculatorState::ShowStatusText(std::string_view text) {
    Status = text;
    TellStatus();
}

// Both the wiring and its callback may be absent, in which case the status is still stored but
// nobody is told.
void CalculatorState::TellStatus() const {
    if (link_.wiring && link_.wiring->statusShown) link_.wiring->statusShown(Status);
}

// Without a port the message is dropped. Callers record the refusal in running_ or in a working as
// well, so the outcome does not depend on the message being shown.
void CalculatorState::ShowError(std::string_view text) const {
    if (link_.wiring && link_.wiring->port)
        link_.wiring->port->ShowMessage(text, LangText("041"), MessageIcon::Error);
}

// Keeps bare pointers without taking ownership, so both objects must outlive their use here. Null
// is accepted for either and turns off that channel.
void CalculatorState::Wire(const CalculatorWiring* wiring, WorkingSink* sink) {
    link_.wiring = wiring;
    link_.sink = sink;
}

// Entry fields.

void CalculatorState::Change(Field f) {
    // Normalizing comes first, so that the tests and the cached number below work on the final
    // text. If the text changes here, the nested call has already done the whole job once and the
    // rest merely repeats it.
    SetText(f, NumberText(Value(f)));
    if (!IsNumerator(f) && !IsDenominator(f)) return;  // a whole part only normalizes
    // A denominator of 0 is replaced by 1: the nested SetText stores "1", and the outer call then
    // caches 1 too. ConvertOperand relies on this when it divides by the denominator without a
    // test.
    if (IsDenominator(f) && Value(f) == 0) SetText(f, "1");
    const bool first = IsFirst(f);
    first ? TestFirst() : TestSecond();
    // Caches the plain numerator or denominator, without the whole part. A calculation later
    // overwrites these with the numbers it worked on, so they need not match the fields
    // afterwards.
    std::int32_t& cached = IsNumerator(f) ? (first ? N1 : N2) : (first ? D1 : D2);
    cached = static_cast<std::int32_t>(Value(f));
}

bool CalculatorState::HoldsStartText(Field f) const { return Text(f) == kStartText; }

// Selects the whole text, so that typing replaces what the field held.
void CalculatorState::GotFocus(Field f, int& selStart, int& selLength) const {
    selStart = 0;
    selLength = static_cast<int>(CharCount(Text(f)));
}

// Availability tests.

void CalculatorState::TestOperand(const Operand& op) {
    // Button 0 reduces and button 1 converts. For 6/4 both come on, since the common divisor is 2
    // and 4 <= 6; for 3/4 neither does.
    SetStatus(kTesting);
    op.buttons.Enabled[0] = false;
    // While the whole part is shown, button 1 is the way back to a fraction, so it must not be
    // turned off even when the numerator is below the denominator.
    if (!op.wholeVisible) op.buttons.Enabled[1] = false;
    std::int64_t u = Value(op.num), d = Value(op.den);
    if (d >= 2 && CommonDivisor(u, d) >= 2) op.buttons.Enabled[0] = true;
    if (d <= u) op.buttons.Enabled[1] = true;
    SetStatus(kReady);
}

void CalculatorState::TestFirst() { TestOperand(First()); }
void CalculatorState::TestSecond() { TestOperand(Second()); }

// Works like TestOperand but also tidies the result, so it has to run before a term is taken from
// the captions for the working.
void CalculatorState::TestResult() {
    SetStatus(kTesting);
    cmdR.Enabled[0] = false;
    if (!lblRF_Visible) cmdR.Enabled[1] = false;
    std::int64_t u = ValueOf(lblRU_Caption), d = ValueOf(lblRD_Caption), w = ValueOf(lblRF_Caption);
    if (d >= 2 && CommonDivisor(u, d) >= 2) cmdR.Enabled[0] = true;
    // A zero result carries no minus: -1/2 + 1/2 would otherwise be able to keep a sign. The whole
    // part is checked too, because a numerator of 0 beside a whole part of 2 is not zero.
    if (u == 0 && w == 0) SR_Visible = false;
    // Testing u as well keeps a pair of 0 and 0 from counting as convertible, since d <= u holds
    // there.
    if (d <= u && u != 0) cmdR.Enabled[1] = true;
    if (LeadingNumber(lblRD_Caption) == 0) lblRD_Caption = "1";
    SetStatus(kReady);
}

// Number options.

void CalculatorState::SetSign(const Operand& op, bool negative) {
    // Menu marks, toolbar and flag change together; the calculations read the flag, the others
    // just display it.
    op.pos.checked = !negative;
    op.neg.checked = negative;
    op.bar.Press(negative ? kNegativeButton : kPositiveButton);
    op.negative = negative;
}

// Sets the form without preserving the value: going to a fraction zeroes the whole part, so 2 1/3
// becomes 1/3. ConvertOperand folds the whole part into the numerator first, giving 7/3.
void CalculatorState::SetForm(const Operand& op, bool compound) {
    op.fra.checked = !compound;
    op.com.checked = compound;
    op.bar.PressKey(compound ? kCompoundKey : kFractionKey);
    if (compound) {
        op.wholeVisible = true;
        op.compound = true;
        op.buttons.Enabled[1] = true;
        op.buttons.Caption[1] = LangText("023");
    } else {
        // Writing a whole part runs no availability test, so button 1 keeps the state it had
        // before the form changed.
        SetText(op.whole, "0");
        op.wholeVisible = false;
        op.compound = false;
        op.buttons.Caption[1] = LangText("024");
    }
}

void CalculatorState::mnuNOFP_Click() { SetSign(First(), false); }
void CalculatorState::mnuNOFN_Click() { SetSign(First(), true); }
void CalculatorState::mnuNOFF_Click() { SetForm(First(), false); }
void CalculatorState::mnuNOFC_Click() { SetForm(First(), true); }
void CalculatorState::mnuNOSP_Click() { SetSign(Second(), false); }
void CalculatorState::mnuNOSN_Click() { SetSign(Second(), true); }
void CalculatorState::mnuNOSF_Click() { SetForm(Second(), false); }
void CalculatorState::mnuNOSC_Click() { SetForm(Second(), true); }

// Reduction and conversion.

void CalculatorState::Cmd1_Click(int index) {
    // Index 0 reduces; any other index switches the form, with the visible whole part telling
    // which way to go.
    if (index == 0) {
        ReduceFirst();
        Cmd1.Enabled[0] = false;
    } else {
        ConvertFirst(!txt1F_Visible);
    }
}

void CalculatorState::Cmd2_Click(int index) {
    if (index == 0) {
        ReduceSecond();
        Cmd2.Enabled[0] = false;
    } else {
        ConvertSecond(!txt2F_Visible);
    }
}

void CalculatorState::cmdR_Click(int index) {
    if (index == 0) {
        ReduceResult();
        // The result captions raise no test when written, so the button has to be turned off here.
        cmdR.Enabled[0] = false;
    } else {
        ConvertResult(!lblRF_Visible);
    }
}

// Denominator first, then numerator: the test raised by the first write sees the new
// denominator with the old numerator, the second write reruns it on the final pair.
void CalculatorState::ReduceOperand(const Operand& op) {
    // For 6/8 the divisor is 2: the first write leaves 6/4, which briefly enables both buttons of
    // a plain fraction, and the second leaves 3/4, whose test turns them off again.
    SetStatus(kCalculating);
    Working w = NewWorking(WorkingKind::Reduction, op.subject);
    // The term reads the fields as they are now, so the "before" step must be taken ahead of the
    // writes.
    w.Add(NumberStep(OperandTerm(op)));
    std::int64_t u = Value(op.num), d = Value(op.den);
    if (d >= 1) {
        std::int64_t g = CommonDivisor(u, d);
        w.divisor = g;
        SetText(op.den, NumberText(d / g));
        SetText(op.num, NumberText(u / g));
    }
    w.Add(NumberStep(OperandTerm(op)));
    Record(w);
    SetStatus(kReady);
}

void CalculatorState::ReduceFirst() { ReduceOperand(First()); }
void CalculatorState::ReduceSecond() { ReduceOperand(Second()); }

void CalculatorState::ReduceResult() {
    SetStatus(kCalculating);
    Working w = NewWorking(WorkingKind::Reduction, Subject::Result);
    w.Add(NumberStep(ResultTerm()));
    // Both numbers are read before either caption is written, so here the order of the two writes
    // does not matter.
    std::int64_t u = ValueOf(lblRU_Caption), d = ValueOf(lblRD_Caption);
    if (d >= 1) {
        std::int64_t g = CommonDivisor(u, d);
        w.divisor = g;
        lblRD_Caption = NumberText(d / g);
        lblRU_Caption = NumberText(u / g);
    }
    w.Add(NumberStep(ResultTerm()));
    Record(w);
    SetStatus(kReady);
}

void CalculatorState::ConvertOperand(const Operand& op, bool toCompound) {
    SetStatus(kCalculating);
    Working w =
        NewWorking(toCompound ? WorkingKind::ToCompound : WorkingKind::ToFraction, op.subject);
    w.Add(NumberStep(OperandTerm(op)));
    if (toCompound) {
        // The form changes first, so that the whole part is visible when the numerator write below
        // raises its test; otherwise that test would turn off the button for converting back.
        SetForm(op, true);
        std::int64_t d = Value(op.den);
        // The whole part must be written before the numerator, which both lines read. For 7/3 this
        // gives 2 and then 1; the other way round, the remainder 1 would yield a whole part of 0.
        SetText(op.whole, NumberText(Value(op.num) / d));
        SetText(op.num, NumberText(Value(op.num) % d));
    } else {
        // Whole part times denominator plus numerator: 2 1/3 gives 7. It is computed before any
        // write, so a refusal leaves the operand untouched, and its working holds just the
        // starting number and the reason.
        const std::int64_t v = Improper(op.num, op.den, op.whole);
        if (!InRange(v)) {
            w.kind = WorkingKind::NotConverted;
            w.what = w.subject == Subject::First ? RangeValue::FirstImproper
                                                 : RangeValue::SecondImproper;
            w.value = v;
            w.kept = OperandTerm(op);
            RefuseTooLarge(w.what, v);
            Record(w);
            SetStatus(kReady);
            return;
        }
        // Written while the whole part is still visible, so that the test it raises does not turn
        // off button 1.
        SetText(op.num, NumberText(v));
        SetText(op.whole, "0");
        SetForm(op, false);
    }
    w.Add(NumberStep(OperandTerm(op)));
    Record(w);
    SetStatus(kReady);
}

void CalculatorState::ConvertFirst(bool toCompound) { ConvertOperand(First(), toCompound); }
void CalculatorState::ConvertSecond(bool toCompound) { ConvertOperand(Second(), toCompound); }

void CalculatorState::ConvertResult(bool toCompound) {
    SetStatus(kCalculating);
    Working w =
        NewWorking(toCompound ? WorkingKind::ToCompound : WorkingKind::ToFraction, Subject::Result);
    w.Add(NumberStep(ResultTerm()));
    std::int64_t u = ValueOf(lblRU_Caption), d = ValueOf(lblRD_Caption);
    if (toCompound) {
        // No range test or refusal is needed in this direction, because the quotient and remainder
        // are no larger than the numerator being split.
        lblRF_Visible = true;
        if (d >= 1) {
            lblRF_Caption = NumberText(u / d);
            lblRU_Caption = NumberText(u % d);
        }
        cmdR.Caption[1] = LangText("023");
    } else {
        // A compound result came from a proper split of an in-range numerator, so this fits.
        lblRU_Caption = NumberText(d * ValueOf(lblRF_Caption) + u);
        lblRF_Caption = "0";
        cmdR.Caption[1] = LangText("024");
        lblRF_Visible = false;
    }
    // Inside the calculate command this only returns the result to fraction form: the
    // calculation's own working covers it.
    if (!running_.calculating) {
        w.Add(NumberStep(ResultTerm()));
        Record(w);
    }
    SetStatus(kReady);
}

// Calculate command.

void CalculatorState::CmdCalculate_Click() {
    // Calculate has already kept the working for the result, so it goes straight to the sink;
    // calling Record would keep it twice.
    Calculate();
    if (link_.sink) link_.sink->Record(running_.pending);
}

void CalculatorState::Calculate() {
    SetStatus(kCalculating);
    // Kept so that a refused calculation folds the old whole part back instead of dropping it.
    std::string previousWhole = lblRF_Caption;
    // With the whole part at 0, the later return to fraction form leaves a new numerator alone:
    // 5/4 gives 4 * 0 + 5 = 5.
    lblRF_Caption = "0";
    // A refused conversion outside the command also sets this flag, so a stale value must be
    // cleared before the operations run.
    running_.refused = false;
    running_.calculating = true;
    // The fields do not change while the command runs, so this is the exercise each operation
    // loads.
    running_.pending = NewWorking(WorkingKind::Calculation, Subject::Result);
    // Indexed by the numeric value of Operation, so reordering or adding enumerators requires the
    // same change here.
    const Sign signs[] = {Sign::Plus, Sign::Plus, Sign::Minus, Sign::Times, Sign::Divide};
    running_.pending.Add(PairStep(Entered(1), signs[static_cast<int>(Operation)], Entered(2)));
    switch (Operation) {
    case vendilo::Operation::Addition: CalcSum(); break;
    case vendilo::Operation::Subtraction: CalcDifference(); break;
    case vendilo::Operation::Multiplication: CalcProduct(); break;
    case vendilo::Operation::Division: CalcQuotient(); break;
    case vendilo::Operation::None: break;
    }
    // Must come before the conversion below. If the old result was 2 1/3 and the calculation is
    // refused, the 2 is restored and folded in, so the old value stays on show as 7/3.
    if (running_.refused) lblRF_Caption = previousWhole;
    if (lblRF_Visible) cmdR_Click(1);
    // The steps above may have ended with the ready status, so the calculating one is set again
    // until TestResult finishes.
    SetStatus(kCalculating);
    TestResult();
    running_.calculating = false;
    if (running_.refused) {
        // Drops steps added before the refusal, such as the improper form, and keeps the unchanged
        // old result beside the exercise.
        running_.pending.count = 1;  // the exercise alone
        running_.pending.kept = ResultTerm();
    } else {
        running_.pending.Add(NumberStep(ResultTerm()));
    }
    KeepResultWorking(running_.pending);
}

std::int64_t CalculatorState::Improper(Field num, Field den, Field whole) const {
    return ImproperNumerator(Value(num), Value(den), Value(whole));
}

// A compound operand takes part as an improper fraction.
bool CalculatorState::LoadOperands(OperandPair& w) const {
    // Fills the pair even when a numerator is out of range, so that LoadedInRange can report the
    // offending value. For 2 1/3 it loads 7 over 3.
    w.d1 = Value(Field::txt1D);
    w.n1 =
        mnuNOFC.checked ? Improper(Field::txt1U, Field::txt1D, Field::txt1F) : Value(Field::txt1U);
    w.d2 = Value(Field::txt2D);
    w.n2 =
        mnuNOSC.checked ? Improper(Field::txt2U, Field::txt2D, Field::txt2F) : Value(Field::txt2U);
    return InRange(w.n1) && InRange(w.n2);
}

bool CalculatorState::LoadedInRange(const OperandPair& w) {
    // Stops at the first numerator out of range, so one calculation raises one message even if
    // both are too large.
    if (!InRange(w.n1))
        RefuseTooLarge(RangeValue::FirstImproper, w.n1);
    else if (!InRange(w.n2))
        RefuseTooLarge(RangeValue::SecondImproper, w.n2);
    else
        return true;
    return false;
}

void CalculatorState::Keep(const OperandPair& w) {
    // The casts narrow from 64 bits, so the pair may be kept only once the range tests have
    // passed.
    N1 = static_cast<std::int32_t>(w.n1);
    D1 = static_cast<std::int32_t>(w.d1);
    N2 = static_cast<std::int32_t>(w.n2);
    D2 = static_cast<std::int32_t>(w.d2);
}

void CalculatorState::AddImproperStep(const OperandPair& w, Sign op) {
    // With two plain fractions this step would repeat the exercise as entered.
    if (!mnuNOFC.checked && !mnuNOSC.checked) return;
    running_.pending.Add(
        PairStep({S1_Visible, false, 0, w.n1, w.d1}, op, {S2_Visible, false, 0, w.n2, w.d2}));
}

// 1/2 + 1/3 becomes 3/6 + 2/6, which gives 5/6. The tests all come before Keep and the captions,
// so a refusal leaves the old result in place.
void CalculatorState::AddOrSubtract(bool subtract) {
    const int sign = SignCase(S1_Visible, S2_Visible, subtract);
    const Sign op = subtract ? Sign::Minus : Sign::Plus;
    OperandPair w;
    LoadOperands(w);
    if (!LoadedInRange(w)) return;
    AddImproperStep(w, op);
    // Has to be noted before the pair is overwritten; it decides whether the common-denominator
    // step is worth showing.
    const bool scaled = w.d1 != w.d2;
    w = ToCommonDenominator(w);
    if (!InRange(w.n1)) return RefuseTooLarge(RangeValue::FirstOverCommon, w.n1);
    if (!InRange(w.n2)) return RefuseTooLarge(RangeValue::SecondOverCommon, w.n2);
    // Both denominators are equal by now, so testing one covers the other.
    if (!InRange(w.d1)) return RefuseTooLarge(RangeValue::CommonDenominator, w.d1);
    if ((sign == 2 || sign == -2) && !InRange(w.n1 + w.n2))
        return RefuseTooLarge(RangeValue::ResultNumerator, w.n1 + w.n2);
    if (scaled)
        running_.pending.Add(
            PairStep({S1_Visible, false, 0, w.n1, w.d1}, op, {S2_Visible, false, 0, w.n2, w.d2}));
    // ShowSignedResult takes its numbers from N1, N2 and D1, so they must be stored first.
    Keep(w);
    ShowSignedResult(sign);
}

void CalculatorState::CalcSum() { AddOrSubtract(false); }
void CalculatorState::CalcDifference() { AddOrSubtract(true); }

void CalculatorState::ShowSignedResult(int signCase) {
    const SignedNumerator result = ApplySignCase(signCase, N1, N2);
    // The caption holds the magnitude alone; the minus is shown through SR_Visible.
    lblRU_Caption = NumberText(result.magnitude);
    SR_Visible = result.negative;
    lblRD_Caption = NumberText(D1);
}

// Serves the quotient too, since taking a reciprocal does not change the divisor's sign. Call it
// after the range tests, or a refusal would put a new sign on the old result.
void CalculatorState::SetProductSign() { SR_Visible = ProductIsNegative(S1_Visible, S2_Visible); }

void CalculatorState::CalcProduct() {
    SetStatus(kCalculating);
    OperandPair w;
    LoadOperands(w);
    if (!LoadedInRange(w)) return;
    AddImproperStep(w, Sign::Times);
    // Multiplied in 64 bits, so that a product beyond the range can still be tested and reported.
    // The result is not reduced: 2/3 times 3/4 shows 6/12, and TestResult then enables the reduce
    // button.
    const std::int64_t numerator = w.n2 * w.n1, denominator = w.d2 * w.d1;
    if (!InRange(numerator)) return RefuseTooLarge(RangeValue::ResultNumerator, numerator);
    if (!InRange(denominator)) return RefuseTooLarge(RangeValue::ResultDenominator, denominator);
    SetProductSign();
    Keep(w);
    // The sign goes in front of the whole product and the factors are written without one, so
    // SR_Visible must already be set.
    running_.pending.Add(
        ProductStep(SR_Visible, {false, false, 0, w.n1, w.d1}, {false, false, 0, w.n2, w.d2}));
    lblRU_Caption = NumberText(numerator);
    lblRD_Caption = NumberText(denominator);
    SetStatus(kReady);
}

// The divisor is tested as an improper numerator whatever its form, and kept in N2 as tested.
void CalculatorState::CalcQuotient() {
    const std::int64_t divisor = Improper(Field::txt2U, Field::txt2D, Field::txt2F);
    if (!InRange(divisor)) return RefuseTooLarge(RangeValue::SecondImproper, divisor);
    N2 = static_cast<std::int32_t>(divisor);
    // Tested before multiplying, because a divisor numerator of 0 would become the result's
    // denominator. The reason is recorded here, as RefuseTooLarge is for range failures.
    if (N2 == 0) {
        running_.refused = true;
        running_.pending.kind = WorkingKind::DivisionByZero;
        ShowError(LangText("042"));
        return;
    }
    SetStatus(kCalculating);
    OperandPair w;
    LoadOperands(w);
    if (!LoadedInRange(w)) return;
    AddImproperStep(w, Sign::Divide);
    // Cross multiplication: 1/2 divided by 3/4 gives 1 * 4 over 2 * 3, which is 4/6.
    const std::int64_t numerator = w.n1 * w.d2, denominator = w.d1 * w.n2;
    if (!InRange(numerator)) return RefuseTooLarge(RangeValue::ResultNumerator, numerator);
    if (!InRange(denominator)) return RefuseTooLarge(RangeValue::ResultDenominator, denominator);
    SetProductSign();
    Keep(w);
    // Dividing is multiplying by the reciprocal of the divisor.
    running_.pending.Add(PairStep({S1_Visible, false, 0, w.n1, w.d1}, Sign::Times,
                                  {S2_Visible, false, 0, w.d2, w.n2}));
    lblRU_Caption = NumberText(numerator);
    lblRD_Caption = NumberText(denominator);
    SetStatus(kReady);
}

// Marks and reports the refusal but does not stop the caller, which has to return before writing
// any result. Outside a calculation the pending working is left alone, and ConvertOperand fills in
// its own.
void CalculatorState::RefuseTooLarge(RangeValue what, std::int64_t value) {
    running_.refused = true;
    if (running_.calculating) {
        running_.pending.kind = WorkingKind::TooLarge;
        running_.pending.what = what;
        running_.pending.value = value;
    }
    ShowError(TooLargeText(Lang));
}

// Working.

Term CalculatorState::ResultTerm() const {
    return {SR_Visible, lblRF_Visible, ValueOf(lblRF_Caption), ValueOf(lblRU_Caption),
            ValueOf(lblRD_Caption)};
}

// Takes the form from the visible whole part; a hidden one is recorded as 0.
Term CalculatorState::OperandTerm(const Operand& op) const {
    return {op.negative, op.wholeVisible, op.wholeVisible ? Value(op.whole) : 0, Value(op.num),
            Value(op.den)};
}

// Operand 1 is the first, and any other number means the second. The caller picks the form,
// because visibility and the menu check marks are separate pieces of state.
Term CalculatorState::OperandTerm(int k, bool compound) const {
    const bool first = k == 1;
    return {first ? S1_Visible : S2_Visible, compound,
            compound ? Value(first ? Field::txt1F : Field::txt2F) : 0,
            Value(first ? Field::txt1U : Field::txt2U), Value(first ? Field::txt1D : Field::txt2D)};
}

Term CalculatorState::OperandTerm(int k) const {
    return OperandTerm(k, k == 1 ? txt1F_Visible : txt2F_Visible);
}

// The operations read the form from the check marks.
Term CalculatorState::Entered(int k) const {
    return OperandTerm(k, (k == 1 ? mnuNOFC : mnuNOSC).checked);
}

void CalculatorState::Record(const Working& w) {
    KeepResultWorking(w);
    if (link_.sink) link_.sink->Record(w);
}

void CalculatorState::KeepResultWorking(const Working& w) {
    // Workings about an operand are not kept here; they reach the sink alone.
    if (w.subject == Subject::Result) {
        if (w.kind == WorkingKind::Calculation || w.kind == WorkingKind::DivisionByZero ||
            w.kind == WorkingKind::TooLarge)
            ResultWorking.clear();
        // The calculation stays first; of the later steps the latest are kept.
        if (ResultWorking.size() == kResultWorkingLines)
            ResultWorking.erase(ResultWorking.begin() + 1);
        ResultWorking.push_back(w);
        // At the limit one line is dropped as another is added, so the size stays the same and
        // just the revision shows that the list changed.
        ++ResultWorkingRevision;
    }
}

// Goes through the same handlers as the menus. The form is set before the numbers, because
// choosing a fraction clears the whole part and the tests raised by the later writes depend on
// whether it is visible.
void CalculatorState::EnterOperand(int k, const Term& t) {
    const Operand op = k == 1 ? First() : Second();
    if (k == 1) {
        t.negative ? mnuNOFN_Click() : mnuNOFP_Click();
        t.compound ? mnuNOFC_Click() : mnuNOFF_Click();
    } else {
        t.negative ? mnuNOSN_Click() : mnuNOSP_Click();
        t.compound ? mnuNOSC_Click() : mnuNOSF_Click();
    }
    if (t.compound) SetText(op.whole, NumberText(t.whole));
    SetText(op.num, NumberText(t.numerator));
    // Whichever number is written last raises the test that sees the final pair. A denominator of
    // 0 ends up as 1 here too.
    SetText(op.den, NumberText(t.denominator));
}

void CalculatorState::ShowResult(const Term& t) {
    SR_Visible = t.negative;
    lblRF_Visible = t.compound;
    // A hidden whole part must be 0, because converting back to a fraction adds it into the
    // numerator.
    lblRF_Caption = NumberText(t.compound ? t.whole : 0);
    lblRU_Caption = NumberText(t.numerator);
    lblRD_Caption = NumberText(t.denominator);
    cmdR.Caption[1] = LangText(t.compound ? "023" : "024");
    // May clear the sign or replace a zero denominator, so the term for the working is taken
    // afterwards.
    TestResult();
    // A compound result can always go back to fraction form.
    if (t.compound) cmdR.Enabled[1] = true;
    Working w = NewWorking(WorkingKind::Value, Subject::Result);
    w.Add(NumberStep(ResultTerm()));
    // Replaces the whole working with this single line; unlike Record, nothing is sent to the
    // sink.
    ResultWorking.assign(1, w);
    ++ResultWorkingRevision;
}

}  // namespace vendilo
