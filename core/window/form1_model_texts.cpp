/*
 * Writes the window's captions and tooltips, each fetched by a code through calc.LangText.
 * ApplyLanguage rewrites them together, using ShowOperationTexts for those that depend on the
 * current operation. SelectOperation reaches that same function through the handlers named for
 * each operation, so a new operation changes its own texts without the rest being written again.
 */
#include <array>
#include <string>
#include <string_view>

#include "core/window/commands.h"
#include "core/window/form1_model.h"

namespace vendilo {

namespace {

// Per operation: tooltip of CmdCalculate, then the captions of fraAll(0), (1), (2).
constexpr std::array<std::array<std::string_view, 4>, 4> kOperationTextCodes{{
    {"001", "010", "011", "012"},
    {"002", "013", "014", "015"},
    {"003", "016", "017", "018"},
    {"004", "019", "020", "021"},
}};

struct TooltipCode {
    Command command;
    std::string_view code;
};

// These stay the same whichever operation is chosen, unlike the tooltip of CmdCalculate, so only
// ApplyLanguage sets them.
constexpr std::array<TooltipCode, 4> kMotTooltips{{{Command::Addition, "005"},
                                                   {Command::Subtraction, "006"},
                                                   {Command::Multiplication, "007"},
                                                   {Command::Division, "008"}}};

// Each option's tooltip text, for the first number's button and for the second's.
struct OptionTooltipCode {
    Command first, second;
    std::string_view code;
};

constexpr std::array<OptionTooltipCode, 4> kOptionTooltips{{
    {Command::FirstPositive, Command::SecondPositive, "025"},
    {Command::FirstNegative, Command::SecondNegative, "026"},
    {Command::FirstFraction, Command::SecondFraction, "027"},
    {Command::FirstCompound, Command::SecondCompound, "028"},
}};

// Nothing is put between the two texts, so any space there must come with the texts themselves.
std::string Joined(const CalculatorState& calc, std::string_view code, std::string_view tail) {
    return std::string(calc.LangText(code)) + std::string(calc.LangText(tail));
}

}  // namespace

void Form1Model::SetToolTip(Command c, std::string text) {
    const CommandInfo& info = Info(c);
    Toolbar& bar = ToolbarOf(info.toolbar);
    // An index of 0 means the toolbar has no button with that key; the text is then dropped.
    if (int index = bar.IndexOf(info.toolKey)) bar.Button(index).tooltip = std::move(text);
}

// Subtraction, the second operation, takes row 1: tooltip "002" and frame captions "013", "014"
// and "015". None has no row and at() throws std::out_of_range, so an operation must be chosen
// before ApplyLanguage runs.
void Form1Model::ShowOperationTexts(Operation operation) {
    const auto& codes = kOperationTextCodes.at(static_cast<std::size_t>(operation) - 1);
    win.CmdCalculate_ToolTip = calc.LangText(codes[0]);
    for (std::size_t i = 0; i < win.fraAll_Caption.size(); ++i)
        win.fraAll_Caption[i] = calc.LangText(codes[i + 1]);
}

void Form1Model::ShowAdditionTexts() { ShowOperationTexts(Operation::Addition); }
void Form1Model::ShowSubtractionTexts() { ShowOperationTexts(Operation::Subtraction); }
void Form1Model::ShowMultiplicationTexts() { ShowOperationTexts(Operation::Multiplication); }
void Form1Model::ShowDivisionTexts() { ShowOperationTexts(Operation::Division); }

// Later steps read captions that earlier ones wrote, so the order stays as it is.
void Form1Model::ApplyLanguage() {
    win.mnuMO.caption = calc.LangText("10");
    win.mnuMOA.caption = calc.LangText("11");
    win.mnuMOS.caption = calc.LangText("12");
    win.mnuMOM.caption = calc.LangText("13");
    win.mnuMOD.caption = calc.LangText("14");

    win.mnuNO.caption = calc.LangText("20");
    win.mnuNOF.caption = calc.LangText("21");
    win.mnuNOS.caption = calc.LangText("22");

    calc.mnuNOFP.caption = calc.LangText("211");
    calc.mnuNOFN.caption = calc.LangText("212");
    calc.mnuNOFF.caption = calc.LangText("213");
    calc.mnuNOFC.caption = calc.LangText("214");

    win.Panels[2].tooltip = calc.LangText("035");
    win.Panels[0].tooltip = calc.LangText("039");

    ShowOperationTexts(calc.Operation);

    for (const TooltipCode& t : kMotTooltips)
        SetToolTip(t.command, std::string(calc.LangText(t.code)));

    // Caption 1 follows the present state of its number: with FirstCompound set it is text "023",
    // otherwise "024". cmdR goes by lblRF_Visible instead.
    calc.Cmd1.Caption[1] = calc.LangText(calc.FirstCompound ? "023" : "024");
    calc.Cmd1.Caption[0] = calc.LangText("022");
    calc.Cmd2.Caption[1] = calc.LangText(calc.SecondCompound ? "023" : "024");
    calc.cmdR.Caption[1] = calc.LangText(calc.lblRF_Visible ? "023" : "024");

    // The submenu's caption as written, a colon, and the option.
    for (const OptionTooltipCode& t : kOptionTooltips)
        SetToolTip(t.first, win.mnuNOF.caption + ": " + std::string(calc.LangText(t.code)));
    // Both tooltip loops need the captions of mnuNOF and mnuNOS written above; run earlier, they
    // would join the previous language's caption to the new option text.
    for (const OptionTooltipCode& t : kOptionTooltips)
        SetToolTip(t.second, win.mnuNOS.caption + ": " + std::string(calc.LangText(t.code)));

    win.mnuVMenu.caption = calc.LangText("030");
    win.mnuVSBar.caption = calc.LangText("040");
    win.mnuVMOT.caption = Joined(calc, "031", "029");
    win.mnuVLGT.caption = Joined(calc, "032", "029");
    win.mnuVNOFT.caption = Joined(calc, "033", "029");
    win.mnuVNOST.caption = Joined(calc, "034", "029");

    // The second number's options share the first's captions, so they are copied once those are
    // written.
    calc.mnuNOSP.caption = calc.mnuNOFP.caption;
    calc.mnuNOSN.caption = calc.mnuNOFN.caption;
    calc.mnuNOSF.caption = calc.mnuNOFF.caption;
    calc.mnuNOSC.caption = calc.mnuNOFC.caption;

    // mnuLg.caption is only read here, so it must hold its new text before ApplyLanguage is
    // called.
    win.mnuVLg.caption = win.mnuLg.caption;
    win.Panels[3].tooltip = win.mnuLg.caption;

    calc.SetStatus(CalculatorState::kReady);

    // Copies of text "022", written to Cmd1 above.
    calc.Cmd2.Caption[0] = calc.Cmd1.Caption[0];
    calc.cmdR.Caption[0] = calc.Cmd1.Caption[0];
}

}  // namespace vendilo
