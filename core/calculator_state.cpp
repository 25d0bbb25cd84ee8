#include "core/calculator_state.h"

#include <numeric>

#include "core/field_text.h"
#include "i18n/string_table.h"
#include "i18n/too_large_text.h"

namespace vendilo {

namespace {

constexpr std::string_view kStartText = "0\r\n";

bool Fits(std::int64_t v) { return v <= kMaxNumber; }

std::int64_t ValueOf(std::string_view text) { return FieldInt(text); }

bool IsNumerator(Field f) { return f == Field::txt1U || f == Field::txt2U; }
bool IsDenominator(Field f) { return f == Field::txt1D || f == Field::txt2D; }
bool IsFirst(Field f) { return f == Field::txt1U || f == Field::txt1D || f == Field::txt1F; }

// Greatest common divisor as the downward search from d would find it: for u = 0 it is d.
std::int64_t CommonDivisor(std::int64_t u, std::int64_t d) { return std::gcd(u, d); }

std::size_t CharCount(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

// The controls of one operand, so that every procedure is written once for both.
struct CalculatorState::Operand {
    Field num, den, whole;
    bool& wholeVisible;
    bool& negative;
    bool& compound;
    ButtonPair& buttons;
    MenuItem &pos, &neg, &fra, &com;
    Toolbar& bar;
    std::int32_t& n;
    std::int32_t& d;
};

CalculatorState::Operand CalculatorState::First() {
    return {Field::txt1U, Field::txt1D,
            Field::txt1F, txt1F_Visible,
            S1_Visible,   FirstCompound,
            Cmd1,         mnuNOFP,
            mnuNOFN,      mnuNOFF,
            mnuNOFC,      NOFT,
            N1,           D1};
}

CalculatorState::Operand CalculatorState::Second() {
    return {Field::txt2U, Field::txt2D,
            Field::txt2F, txt2F_Visible,
            S2_Visible,   SecondCompound,
            Cmd2,         mnuNOSP,
            mnuNOSN,      mnuNOSF,
            mnuNOSC,      NOST,
            N2,           D2};
}

namespace {

Toolbar OptionToolbar(const std::string& head) {
    return Toolbar({{"tbrPos", 8, head + ": Positive", true},
                    {"tbrNeg", 6, head + ": Negative"},
                    {"", 0, "", false, true},
                    {"tbrFra", 15, head + ": Fraction", true},
                    {"tbrCom", 16, head + ": Compround"}});
}

}  // namespace

CalculatorState::CalculatorState()
    : NOFT(OptionToolbar("First Number")),
      NOST(OptionToolbar("Second Number")),
      texts_{std::string(kStartText), "1", std::string(kStartText), "0", "1",
             std::string(kStartText)} {}

void CalculatorState::SetText(Field f, std::string_view text) {
    std::string& stored = texts_[static_cast<std::size_t>(f)];
    if (stored == text) return;
    stored.assign(text);
    values_[static_cast<std::size_t>(f)] = FieldInt(stored);
    Change(f);
}

void CalculatorState::Load() {
    Operation = 1;
    Lang = 1;
    N1 = 0;
    D1 = 1;
    N2 = 0;
    D2 = 1;
}

std::string_view CalculatorState::LangText(std::string_view code) const {
    return vendilo::LangText(Lang, code);
}

void CalculatorState::SetStatus(std::string_view code) {
    Status = LangText(code);
    if (StatusShown) StatusShown(Status);
}

// Entry fields.

void CalculatorState::Change(Field f) {
    SetText(f, NumberText(Value(f)));
    if (!IsNumerator(f) && !IsDenominator(f)) return;  // a whole part only normalizes
    if (IsDenominator(f) && Value(f) == 0) SetText(f, "1");
    Operand op = IsFirst(f) ? First() : Second();
    TestOperand(op);
    (IsNumerator(f) ? op.n : op.d) = static_cast<std::int32_t>(Value(f));
}

void CalculatorState::GotFocus(Field f, int& selStart, int& selLength) const {
    selStart = 0;
    selLength = static_cast<int>(CharCount(Text(f)));
}

// Availability tests.

void CalculatorState::TestOperand(const Operand& op) {
    SetStatus("037");
    op.buttons.Enabled[0] = false;
    if (!op.wholeVisible) op.buttons.Enabled[1] = false;
    std::int64_t u = Value(op.num), d = Value(op.den);
    if (d >= 2 && CommonDivisor(u, d) >= 2) op.buttons.Enabled[0] = true;
    if (d <= u) op.buttons.Enabled[1] = true;
    SetStatus("036");
}

void CalculatorState::TestFirst() { TestOperand(First()); }
void CalculatorState::TestSecond() { TestOperand(Second()); }

void CalculatorState::TestResult() {
    SetStatus("037");
    cmdR.Enabled[0] = false;
    if (!lblRF_Visible) cmdR.Enabled[1] = false;
    std::int64_t u = ValueOf(lblRU_Caption), d = ValueOf(lblRD_Caption), w = ValueOf(lblRF_Caption);
    if (d >= 2 && CommonDivisor(u, d) >= 2) cmdR.Enabled[0] = true;
    if (u == 0 && w == 0) SR_Visible = false;
    if (d <= u && u != 0) cmdR.Enabled[1] = true;
    if (LeadingNumber(lblRD_Caption) == 0) lblRD_Caption = "1";
    SetStatus("036");
}

// Number options.

void CalculatorState::SetSign(const Operand& op, bool negative) {
    op.pos.checked = !negative;
    op.neg.checked = negative;
    op.bar.Press(negative ? 2 : 1);
    op.negative = negative;
}

void CalculatorState::SetForm(const Operand& op, bool compound) {
    op.fra.checked = !compound;
    op.com.checked = compound;
    op.bar.PressKey(compound ? "tbrCom" : "tbrFra");
    if (compound) {
        op.wholeVisible = true;
        op.compound = true;
        op.buttons.Enabled[1] = true;
        op.buttons.Caption[1] = LangText("023");
    } else {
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

void CalculatorState::OperandClick(const Operand& op, int index) {
    if (index == 0) {
        ReduceOperand(op);
        op.buttons.Enabled[0] = false;
    } else {
        ConvertOperand(op, !op.wholeVisible);
    }
}

void CalculatorState::Cmd1_Click(int index) { OperandClick(First(), index); }
void CalculatorState::Cmd2_Click(int index) { OperandClick(Second(), index); }

void CalculatorState::cmdR_Click(int index) {
    if (index == 0) {
        ReduceResult();
        cmdR.Enabled[0] = false;
    } else {
        ConvertResult(!lblRF_Visible);
    }
}

// Denominator first, then numerator: the test raised by the first write sees the new
// denominator with the old numerator, the second write reruns it on the final pair.
void CalculatorState::ReduceOperand(const Operand& op) {
    SetStatus("038");
    std::int64_t u = Value(op.num), d = Value(op.den);
    if (d >= 1) {
        std::int64_t g = CommonDivisor(u, d);
        SetText(op.den, NumberText(d / g));
        SetText(op.num, NumberText(u / g));
    }
    SetStatus("036");
}

void CalculatorState::ReduceFirst() { ReduceOperand(First()); }
void CalculatorState::ReduceSecond() { ReduceOperand(Second()); }

void CalculatorState::ReduceResult() {
    SetStatus("038");
    std::int64_t u = ValueOf(lblRU_Caption), d = ValueOf(lblRD_Caption);
    if (d >= 1) {
        std::int64_t g = CommonDivisor(u, d);
        lblRD_Caption = NumberText(d / g);
        lblRU_Caption = NumberText(u / g);
    }
    SetStatus("036");
}

void CalculatorState::ConvertOperand(const Operand& op, bool toCompound) {
    SetStatus("038");
    if (toCompound) {
        SetForm(op, true);
        std::int64_t d = Value(op.den);
        SetText(op.whole, NumberText(Value(op.num) / d));
        SetText(op.num, NumberText(Value(op.num) % d));
    } else {
        std::int64_t v = Value(op.den) * Value(op.whole) + Value(op.num);
        if (!Fits(v)) {
            RefuseTooLarge();
            SetStatus("036");
            return;
        }
        SetText(op.num, NumberText(v));
        SetText(op.whole, "0");
        SetForm(op, false);
    }
    SetStatus("036");
}

void CalculatorState::ConvertFirst(bool toCompound) { ConvertOperand(First(), toCompound); }
void CalculatorState::ConvertSecond(bool toCompound) { ConvertOperand(Second(), toCompound); }

void CalculatorState::ConvertResult(bool toCompound) {
    SetStatus("038");
    std::int64_t u = ValueOf(lblRU_Caption), d = ValueOf(lblRD_Caption);
    if (toCompound) {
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
    SetStatus("036");
}

// Calculate command.

void CalculatorState::CmdCalculate_Click() {
    SetStatus("038");
    // Kept so that a refused calculation folds the old whole part back instead of dropping it.
    std::string previousWhole = lblRF_Caption;
    lblRF_Caption = "0";
    refused_ = false;
    switch (Operation) {
    case 1: CalcSum(); break;
    case 2: CalcDifference(); break;
    case 3: CalcProduct(); break;
    case 4: CalcQuotient(); break;
    default: break;
    }
    if (refused_) lblRF_Caption = previousWhole;
    if (lblRF_Visible) cmdR_Click(1);
    SetStatus("038");
    TestResult();
}

bool CalculatorState::CompoundToNumerator(int k, Work& w) const {
    if (k != 1 && k != 2) return true;
    const bool first = k == 1;
    std::int64_t v =
        Value(first ? Field::txt1U : Field::txt2U) +
        Value(first ? Field::txt1D : Field::txt2D) * Value(first ? Field::txt1F : Field::txt2F);
    (first ? w.n1 : w.n2) = v;
    return Fits(v);
}

bool CalculatorState::LoadOperands(Work& w) const {
    w.d1 = Value(Field::txt1D);
    bool ok = true;
    if (mnuNOFC.checked)
        ok = CompoundToNumerator(1, w);
    else
        w.n1 = Value(Field::txt1U);
    w.d2 = Value(Field::txt2D);
    if (mnuNOSC.checked)
        ok = CompoundToNumerator(2, w) && ok;
    else
        w.n2 = Value(Field::txt2U);
    return ok;
}

bool CalculatorState::BringToCommonDenominator(Work& w) {
    if (w.d1 == w.d2) return true;
    const std::int64_t d1 = w.d1, d2 = w.d2;
    w.n1 *= d2;
    w.n2 *= d1;
    w.d1 = w.d2 = d1 * d2;
    return Fits(w.n1) && Fits(w.n2) && Fits(w.d1);
}

void CalculatorState::Keep(const Work& w) {
    N1 = static_cast<std::int32_t>(w.n1);
    D1 = static_cast<std::int32_t>(w.d1);
    N2 = static_cast<std::int32_t>(w.n2);
    D2 = static_cast<std::int32_t>(w.d2);
}

// Sign cases: 2 a + b, -2 -(a + b), 1 a - b, -1 b - a.
void CalculatorState::AddOrSubtract(bool subtract) {
    int sign;
    if (!S1_Visible)
        sign = (S2_Visible != subtract) ? 1 : 2;
    else
        sign = (S2_Visible != subtract) ? -2 : -1;
    Work w;
    bool ok = LoadOperands(w) && BringToCommonDenominator(w);
    if (ok && (sign == 2 || sign == -2)) ok = Fits(w.n1 + w.n2);
    if (!ok) return RefuseTooLarge();
    Keep(w);
    ShowSignedResult(sign);
}

void CalculatorState::CalcSum() { AddOrSubtract(false); }
void CalculatorState::CalcDifference() { AddOrSubtract(true); }

void CalculatorState::ShowSignedResult(int sign) {
    const std::int64_t n1 = N1, n2 = N2;
    const bool greater = n1 > n2;
    switch (sign) {
    case 2:
        lblRU_Caption = NumberText(n1 + n2);
        SR_Visible = false;
        break;
    case -2:
        lblRU_Caption = NumberText(n1 + n2);
        SR_Visible = true;
        break;
    case 1:
        lblRU_Caption = NumberText(greater ? n1 - n2 : n2 - n1);
        SR_Visible = !greater;
        break;
    case -1:
        lblRU_Caption = NumberText(greater ? n1 - n2 : n2 - n1);
        SR_Visible = greater;
        break;
    default: break;
    }
    lblRD_Caption = NumberText(D1);
}

void CalculatorState::SetProductSign() { SR_Visible = S1_Visible != S2_Visible; }

void CalculatorState::CalcProduct() {
    SetStatus("038");
    Work w;
    if (!LoadOperands(w) || !Fits(w.n2 * w.n1) || !Fits(w.d2 * w.d1)) return RefuseTooLarge();
    SetProductSign();
    Keep(w);
    lblRU_Caption = NumberText(std::int64_t{N2} * N1);
    lblRD_Caption = NumberText(std::int64_t{D2} * D1);
    SetStatus("036");
}

void CalculatorState::CalcQuotient() {
    Work w;
    if (!CompoundToNumerator(2, w)) return RefuseTooLarge();
    N2 = static_cast<std::int32_t>(w.n2);
    if (N2 == 0) {
        refused_ = true;
        if (Port) Port->ShowMessage(LangText("042"), LangText("041"), MessageIcon::Error);
        return;
    }
    SetStatus("038");
    if (!LoadOperands(w) || !Fits(w.n1 * w.d2) || !Fits(w.d1 * w.n2)) return RefuseTooLarge();
    SetProductSign();
    Keep(w);
    lblRU_Caption = NumberText(std::int64_t{N1} * D2);
    lblRD_Caption = NumberText(std::int64_t{D1} * N2);
    SetStatus("036");
}

void CalculatorState::RefuseTooLarge() {
    refused_ = true;
    if (Port) Port->ShowMessage(TooLargeText(Lang), LangText("041"), MessageIcon::Error);
}

}  // namespace vendilo
