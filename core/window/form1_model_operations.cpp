#include <array>
#include <string_view>

#include "core/window/form1_model.h"
#include "core/window/key_routes.h"

namespace vendilo {

namespace {

struct OperationRow {
    MenuItem WindowState::*item;
    std::string_view motKey;
};

// Indexed by Operation - 1; the picture of CmdCalculate is ilMain image Operation.
constexpr std::array<OperationRow, 4> kOperations{{
    {&WindowState::mnuMOA, "tbrMOA"},
    {&WindowState::mnuMOS, "tbrMOS"},
    {&WindowState::mnuMOM, "tbrMOM"},
    {&WindowState::mnuMOD, "tbrMOD"},
}};

constexpr std::array<KeyRoute<Form1Model>, 4> kMotRoutes{{
    {"tbrMOA", &Form1Model::mnuMOA_Click},
    {"tbrMOS", &Form1Model::mnuMOS_Click},
    {"tbrMOM", &Form1Model::mnuMOM_Click},
    {"tbrMOD", &Form1Model::mnuMOD_Click},
}};

constexpr std::array<KeyRoute<CalculatorState>, 4> kNoftRoutes{{
    {"tbrPos", &CalculatorState::mnuNOFP_Click},
    {"tbrNeg", &CalculatorState::mnuNOFN_Click},
    {"tbrFra", &CalculatorState::mnuNOFF_Click},
    {"tbrCom", &CalculatorState::mnuNOFC_Click},
}};

constexpr std::array<KeyRoute<CalculatorState>, 4> kNostRoutes{{
    {"tbrPos", &CalculatorState::mnuNOSP_Click},
    {"tbrNeg", &CalculatorState::mnuNOSN_Click},
    {"tbrFra", &CalculatorState::mnuNOSF_Click},
    {"tbrCom", &CalculatorState::mnuNOSC_Click},
}};

// F1..F4: the first number's option with Ctrl, else the second number's with Shift.
struct FunctionKeyRow {
    void (CalculatorState::*withCtrl)();
    void (CalculatorState::*withShift)();
};

constexpr std::array<FunctionKeyRow, 4> kFunctionKeys{{
    {&CalculatorState::mnuNOFP_Click, &CalculatorState::mnuNOSP_Click},
    {&CalculatorState::mnuNOFN_Click, &CalculatorState::mnuNOSN_Click},
    {&CalculatorState::mnuNOFF_Click, &CalculatorState::mnuNOSF_Click},
    {&CalculatorState::mnuNOFC_Click, &CalculatorState::mnuNOSC_Click},
}};

// Letters that act with Ctrl. H, not R, is Russian here, and D is division, not German.
struct CtrlKeyRow {
    int keyCode;
    void (Form1Model::*handler)();
};

constexpr std::array<CtrlKeyRow, 7> kCtrlKeys{{
    {'A', &Form1Model::mnuMOA_Click},
    {'S', &Form1Model::mnuMOS_Click},
    {'M', &Form1Model::mnuMOM_Click},
    {'D', &Form1Model::mnuMOD_Click},
    {'E', &Form1Model::mnuEn_Click},
    {'H', &Form1Model::mnuRu_Click},
    {'L', &Form1Model::mnuLt_Click},
}};

}  // namespace

void Form1Model::SelectOperation(int operation) {
    const OperationRow& chosen = kOperations.at(static_cast<std::size_t>(operation - 1));
    calc.Operation = static_cast<Operation>(operation);
    for (const OperationRow& row : kOperations) (win.*row.item).checked = &row == &chosen;
    win.CmdCalculate_Picture = operation;
    win.MOT.PressKey(chosen.motKey);
    ShowOperationTexts(operation);
}

void Form1Model::mnuMOA_Click() { SelectOperation(1); }
void Form1Model::mnuMOS_Click() { SelectOperation(2); }
void Form1Model::mnuMOM_Click() { SelectOperation(3); }
void Form1Model::mnuMOD_Click() { SelectOperation(4); }

void Form1Model::MOT_ButtonClick(std::string_view key) {
    RunByKey<Form1Model>(kMotRoutes, key, *this);
}

void Form1Model::NOFT_ButtonClick(std::string_view key) {
    RunByKey<CalculatorState>(kNoftRoutes, key, calc);
}

void Form1Model::NOST_ButtonClick(std::string_view key) {
    RunByKey<CalculatorState>(kNostRoutes, key, calc);
}

void Form1Model::Form_KeyDown(int keyCode, int shift) {
    if (keyCode == kKeyAlt) {
        if (Port()) Port()->PopupViewMenu(0, 0);
        return;
    }
    if (keyCode >= kKeyF1 && keyCode <= kKeyF4) {
        const FunctionKeyRow& row = kFunctionKeys[static_cast<std::size_t>(keyCode - kKeyF1)];
        if (shift & kCtrl)
            (calc.*row.withCtrl)();
        else if (shift & kShift)
            (calc.*row.withShift)();
        return;
    }
    for (const CtrlKeyRow& row : kCtrlKeys) {
        if (row.keyCode == keyCode) {
            if (shift & kCtrl) (this->*row.handler)();
            return;
        }
    }
}

}  // namespace vendilo
