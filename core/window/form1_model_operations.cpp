/*
 * Makes one arithmetic operation current and brings the menu checks, picture, pressed toolbar
 * button and texts into line with it. The four menu handlers and a recalled tape entry all meet in
 * SelectOperation. It takes its row from kOperations, as CommandOf does.
 */
#include "core/window/commands.h"
#include "core/window/form1_model.h"

namespace vendilo {

namespace {

// Indexed by Operation - 1; the picture of CmdCalculate is ilMain image Operation.
struct OperationRow {
    Command command;
    void (Form1Model::*showTexts)();
};

constexpr OperationRow kOperations[] = {
    {Command::Addition, &Form1Model::ShowAdditionTexts},
    {Command::Subtraction, &Form1Model::ShowSubtractionTexts},
    {Command::Multiplication, &Form1Model::ShowMultiplicationTexts},
    {Command::Division, &Form1Model::ShowDivisionTexts},
};

}  // namespace

Command CommandOf(Operation operation) {
    // None has no row, so it is answered before an index is formed.
    if (operation == Operation::None) return Command::Addition;
    return kOperations[static_cast<std::size_t>(operation) - 1].command;
}

// The operation must have a row: None would index outside the table.
void Form1Model::SelectOperation(Operation operation) {
    const auto k = static_cast<std::size_t>(operation) - 1;
    // Compared before the assignment below, so choosing the same operation again refreshes the
    // window but announces nothing.
    const bool changed = calc.Operation != operation;
    calc.Operation = operation;
    for (std::size_t i = 0; i < std::size(kOperations); ++i)
        Item(Info(kOperations[i].command).item).checked = i == k;
    win.CmdCalculate_Picture = static_cast<int>(operation);
    win.MOT.PressKey(Info(kOperations[k].command).toolKey);
    (this->*kOperations[k].showTexts)();
    if (changed) AnnounceChoice(kOperations[k].command);
}

void Form1Model::mnuMOA_Click() { SelectOperation(Operation::Addition); }
void Form1Model::mnuMOS_Click() { SelectOperation(Operation::Subtraction); }
void Form1Model::mnuMOM_Click() { SelectOperation(Operation::Multiplication); }
void Form1Model::mnuMOD_Click() { SelectOperation(Operation::Division); }

}  // namespace vendilo
