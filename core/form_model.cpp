/*
 * Puts the window's records into their starting state when the form loads: the calculator is
 * loaded first, then the picture and the language panel are written into win. The handlers with
 * empty bodies leave both calc and win as they are.
 */
#include "core/form_model.h"

namespace vendilo {

Form1Model::Form1Model() = default;

void Form1Model::Form_Load() {
    calc.Load();
    win.CmdCalculate_Picture = 1;
    // ImageIndex compares keys by exact case, so the picture is asked for as "EN" although the
    // panel shows "En". It gives 11 here; an unknown key would give 0, which means no picture.
    win.Panels[3].image = ImageIndex("EN");
    win.Panels[3].text = "En";
}

// Placeholders until the command handlers land.
void Form1Model::mnuMOA_Click() {}
void Form1Model::mnuMOS_Click() {}
void Form1Model::mnuMOM_Click() {}
void Form1Model::mnuMOD_Click() {}
void Form1Model::ShowAdditionTexts() {}
void Form1Model::ShowSubtractionTexts() {}
void Form1Model::ShowMultiplicationTexts() {}
void Form1Model::ShowDivisionTexts() {}
void Form1Model::mnuEn_Click() {}
void Form1Model::mnuRu_Click() {}
void Form1Model::mnuLt_Click() {}
void Form1Model::mnuDE_Click() {}
void Form1Model::ApplyLanguage() {}
void Form1Model::MOT_ButtonClick(std::string_view) {}
void Form1Model::LGT_ButtonClick(std::string_view) {}
void Form1Model::NOFT_ButtonClick(std::string_view) {}
void Form1Model::NOST_ButtonClick(std::string_view) {}
void Form1Model::Form_KeyDown(int, int) {}
void Form1Model::mnuV_Click() {}
void Form1Model::mnuVMenu_Click() {}
void Form1Model::mnuVSBar_Click() {}
void Form1Model::mnuVMOT_Click() {}
void Form1Model::mnuVLGT_Click() {}
void Form1Model::mnuVNOFT_Click() {}
void Form1Model::mnuVNOST_Click() {}
void Form1Model::SyncViewCheck() {}
void Form1Model::Form_MouseDown(int, int, int, int) {}
void Form1Model::Lint_Timer() {}

}  // namespace vendilo
