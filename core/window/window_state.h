#pragma once
// The window's own facts beyond the calculator: menus, the operation and language toolbars,
// band bars, frame captions, the calculate button, status panels, the caption and the timer.

#include <array>
#include <cstdint>
#include <string>

#include "core/calculator_state.h"
#include "core/controls.h"

namespace vendilo {

// What became of a number pasted or used as an operand.
enum class EntryOutcome {
    None,
    Entered,
    InLowestTerms,
    RoundsToDecimal,
    NearestToDecimal,
    Refused
};

struct NumberEntry {
    int operand = 0;  // 1 or 2
    EntryOutcome outcome = EntryOutcome::None;
    int count = 0;  // of entries so far, so that two alike in a row are still two
};

// What the window shows of the operation in force: an undo brings it back with the calculation.
struct OperationView {
    MenuItem mnuMOA{"&Addition", true}, mnuMOS{"&Subtraction"}, mnuMOM{"&Multiplication"},
        mnuMOD{"&Division"};
    Toolbar MOT;  // laid out by the window model from its table of commands

    // fraAll(0) result, (1) first number, (2) second number.
    std::array<std::string, 3> fraAll_Caption{"Sum", "1st item.", "2nd item."};

    std::string CmdCalculate_ToolTip = "Calculate sum";
    int CmdCalculate_Picture = 0;  // ilMain index, 0 for none
};

struct WindowState : OperationView {
    WindowState();

    std::string Caption = "Vendilo";

    // Menu bar.
    MenuItem mnuMO{"&Math Operation"};
    MenuItem mnuNO{"&Number's options"}, mnuNOF{"&First Number"}, mnuNOS{"&Second number"};
    MenuItem mnuLg{"&Language"};
    MenuItem mnuEn{"&English", true}, mnuRu{"&Русский"}, mnuLt{"&Lietuviu"}, mnuDE{"&Degutch"};

    // The view menu, shown only as a popup.
    MenuItem mnuView{"", false, false};
    MenuItem mnuV{"View", true};
    MenuItem mnuVMenu{"Menu", true}, mnuVSBar{"Status bar", true};
    MenuItem mnuVMOT{"Math Operations (Toolbar)", true}, mnuVLGT{"Languages (Toolbar)", true};
    MenuItem mnuVNOFT{"1st Number's options (Toolbar)", true},
        mnuVNOST{"2nd Number's options (Toolbar)", true};
    MenuItem mnuVLg{"&Language"};
    MenuItem mnuVEn, mnuVRu, mnuVLt, mnuVDe;  // captions padded in the constructor

    // Laid out by the window model from its table of commands.
    Toolbar LGT;
    BandBar CBar1, CBar2;

    bool SBar1_Visible = true;
    std::array<StatusPanel, 4> Panels;  // panel 1 is Panels[0]; its text is the calculator's Status

    bool Lint_Enabled = false;

    // The tape window, beside the main window.
    bool frmTape_Visible = false;
    int frmTape_Raised = 0;  // counts the requests to bring it to the front with the focus

    // The last paste into an operand or use of the result as one; the status says why a refused
    // one was refused.
    NumberEntry LastEntry;

    // Where a calculation typed as it is written sends the keyboard focus; the window moves it
    // once per move, and the field's visit (Text_GotFocus) says where its caret goes.
    Field Focus_Field = Field::txt1U;
    int Focus_Moves = 0;
    // Counts the requests to select the whole text of the field that has the focus (after an
    // undo or a redo), so that the next digit replaces it.
    int Focus_Selections = 0;

    // What a screen reader is told of the last change, without the focus moving there; counted,
    // so that the same news twice is told twice.
    std::string Announcement;
    std::uint64_t Announced = 0;
};

}  // namespace vendilo
