#pragma once
// The calculator's state: the form variables and every fact the window keeps in its controls,
// with the handlers that change them. Runs without any window.
//
// Names are those of the controls: 1, 2 and R are the first number, the second and the result;
// U, D and F its numerator, denominator and whole part (txt1U is the first numerator's field,
// lblRF the result's whole-part label); S is a minus bar, Cmd1/Cmd2/cmdR a reduce (0) and convert
// (1) button pair, mnuNO... a number-option menu item. docs/architecture.md has the whole list.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculator_wiring.h"
#include "core/controls.h"
#include "core/fraction_arithmetic.h"
#include "core/working.h"

namespace vendilo {

enum class Field { txt1U, txt1D, txt1F, txt2U, txt2D, txt2F };
inline constexpr int kFieldCount = 6;

// The operation in force; None only before the load handler has run.
enum class Operation : std::int16_t {
    None = 0,
    Addition = 1,
    Subtraction = 2,
    Multiplication = 3,
    Division = 4
};

// The buttons of NOFT and NOST that the number options press: the sign buttons by position, the
// form buttons by key.
inline constexpr int kPositiveButton = 1, kNegativeButton = 2;
inline constexpr std::string_view kFractionKey = "tbrFra", kCompoundKey = "tbrCom";

// A pair of reduce (index 0) and convert (index 1) buttons.
struct ButtonPair {
    std::array<bool, 2> Enabled{false, false};
    std::array<std::string, 2> Caption{"Cancel.", "Convent to compround"};

    bool operator==(const ButtonPair&) const = default;
};

class CalculatorState {
public:
    CalculatorState();

    // Form variables.
    std::int16_t Lang = 0;
    vendilo::Operation Operation = vendilo::Operation::None;
    bool FirstCompound = false;
    bool SecondCompound = false;
    std::int32_t N1 = 0, D1 = 0, N2 = 0, D2 = 0;
    std::uint8_t AboutClicks = 0;

    // Result labels (written only by code, always canonical).
    std::string lblRU_Caption = "0";
    std::string lblRD_Caption = "1";
    std::string lblRF_Caption = "0";

    // Records of sign and form.
    bool S1_Visible = false, S2_Visible = false, SR_Visible = false;
    bool txt1F_Visible = false, txt2F_Visible = false, lblRF_Visible = false;

    ButtonPair Cmd1, Cmd2, cmdR;

    // Number-option menu items: their check marks mirror sign and form.
    MenuItem mnuNOFP{"&Positive", true}, mnuNOFN{"&Negative", false};
    MenuItem mnuNOFF{"&Fraction", true}, mnuNOFC{"&Compound", false};
    MenuItem mnuNOSP{"&Positive", true}, mnuNOSN{"&Negative", false};
    MenuItem mnuNOSF{"&Fraction", true}, mnuNOSC{"&Compound", false};
    Toolbar NOFT, NOST;

    // Codes of the status texts in the string table.
    static constexpr std::string_view kReady = "036", kTesting = "037", kCalculating = "038";
    // Text of status panel 1: one of the string table's texts, or a note of our own on a paste,
    // which may carry a number.
    std::string Status = "Ready";

    // The working of the result as it now stands: its calculation first, then the reductions and
    // conversions of it since (the latest few). Every finished working also goes to the sink.
    std::vector<Working> ResultWorking;
    std::uint64_t ResultWorkingRevision = 0;  // changes whenever ResultWorking does
    static constexpr std::size_t kResultWorkingLines = 4;

    // Wires the calculator to its owner's port and status observer and to the sink of its
    // workings. A copy of the calculator is wired to nothing, and an assignment keeps the wiring
    // the target had: a copy holds the calculation alone.
    void Wire(const CalculatorWiring* wiring, WorkingSink* sink);

    // Every fact and text alike; not the wiring, nor what a calculation uses while it runs.
    bool operator==(const CalculatorState&) const = default;

    // The result and the operands (1 or 2) as they are shown.
    Term ResultTerm() const;
    Term OperandTerm(int k) const;

    // Writes a number into operand k (1 or 2) the way a user would enter it: sign and form
    // through the number options, then whole part, numerator and denominator through the text
    // rule, so the operand's test runs as it does for typing.
    void EnterOperand(int k, const Term& t);
    // Shows a number as the result, in its form, as a calculation would leave it; the number
    // alone is its working.
    void ShowResult(const Term& t);

    // The number fields, with the text rule: a write that changes the text runs the field's change
    // handler before it returns; writing the same text runs nothing.
    const std::string& Text(Field f) const { return texts_[static_cast<std::size_t>(f)]; }
    void SetText(Field f, std::string_view text);

    // Load handler, the steps that belong to the core.
    void Load();

    // Text lookup in the current language.
    std::string_view LangText(std::string_view code) const;
    void SetStatus(std::string_view code);
    // Shows a text that has no code in the string table (it must outlive the status).
    void ShowStatusText(std::string_view text);

    // Entry fields.
    void Change(Field f);
    void GotFocus(Field f, int& selStart, int& selLength) const;
    // Whether the field still holds its start text, "0" and a line break: the program's own text,
    // and three characters, so that nothing can be typed beside it.
    bool HoldsStartText(Field f) const;

    // Availability tests.
    void TestFirst();
    void TestSecond();
    void TestResult();

    // Number options.
    void mnuNOFP_Click();
    void mnuNOFN_Click();
    void mnuNOFF_Click();
    void mnuNOFC_Click();
    void mnuNOSP_Click();
    void mnuNOSN_Click();
    void mnuNOSF_Click();
    void mnuNOSC_Click();

    // Reduction and conversion.
    void Cmd1_Click(int index);
    void Cmd2_Click(int index);
    void cmdR_Click(int index);
    void ReduceFirst();
    void ReduceSecond();
    void ReduceResult();
    void ConvertFirst(bool toCompound);
    void ConvertSecond(bool toCompound);
    void ConvertResult(bool toCompound);

    // Calculate command and the operations.
    void CmdCalculate_Click();
    // The command's steps, for a calculation that is on the tape already: its working becomes
    // the result's and goes to no sink.
    void Calculate();
    void CalcSum();
    void CalcDifference();
    void CalcProduct();
    void CalcQuotient();

private:
    struct Operand;  // one operand's controls, so each procedure is written once for both
    Operand First();
    Operand Second();
    void TestOperand(const Operand& op);
    void SetSign(const Operand& op, bool negative);
    void SetForm(const Operand& op, bool compound);
    void ReduceOperand(const Operand& op);
    void ConvertOperand(const Operand& op, bool toCompound);

    std::int64_t Improper(Field num, Field den, Field whole) const;
    bool LoadOperands(OperandPair& w) const;  // false when a numerator leaves the range
    void Keep(const OperandPair& w);
    void AddOrSubtract(bool subtract);
    void SetProductSign();
    void ShowSignedResult(int signCase);
    void RefuseTooLarge(RangeValue what, std::int64_t value);
    bool LoadedInRange(const OperandPair& w);  // refuses the first improper numerator too large

    Term OperandTerm(const Operand& op) const;
    Term OperandTerm(int k, bool compound) const;
    Term Entered(int k) const;  // an operand as the operations load it
    void AddImproperStep(const OperandPair& w, Sign op);
    void Record(const Working& w);  // as the result's working if it is, and to the sink
    void KeepResultWorking(const Working& w);
    void TellStatus() const;
    void ShowError(std::string_view text) const;  // a message box, if there is a port

    // The value of each field, read once when its text is written: every handler and test reads
    // the fields afresh, several times per keystroke.
    std::int64_t Value(Field f) const { return values_[static_cast<std::size_t>(f)]; }

    std::array<std::string, kFieldCount> texts_;
    std::array<std::int64_t, kFieldCount> values_{0, 1, 0, 0, 1, 0};
    // What a calculation uses while it runs; nothing of what the calculator holds between
    // actions, so no comparison sees it.
    struct Running {
        bool refused = false;      // set when the running calculation was refused
        bool calculating = false;  // inside the calculate command: its steps are one working
        Working pending;           // the calculation's working while it runs

        bool operator==(const Running& /*other*/) const { return true; }
    };
    Running running_;

    // Where Wire put the calculator: no part of its state, so copied and assigned as nothing.
    class Link {
    public:
        Link() = default;
        Link(const Link& /*other*/) {}
        // Keeps its own ends whatever the other, so a self-assignment changes nothing either.
        // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
        Link& operator=(const Link& /*other*/) { return *this; }
        ~Link() = default;

        bool operator==(const Link& /*other*/) const { return true; }

        const CalculatorWiring* wiring = nullptr;
        WorkingSink* sink = nullptr;
    };
    Link link_;
};

}  // namespace vendilo
