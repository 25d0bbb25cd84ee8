#include "core/window/form1_model.h"

namespace vendilo {

Form1Model::Form1Model() = default;

void Form1Model::Form_Load() {
    calc.Load();
    win.CmdCalculate_Picture = 1;
    win.Panels[3].image = ImageIndex("EN");
    win.Panels[3].text = "En";
}

}  // namespace vendilo
