// How toolbar clicks and the window's keyboard table reach the commands' handlers.

#include "core/window/form1_model.h"

namespace vendilo {

void Form1Model::ClickToolButton(Command c) {
    const CommandInfo& info = Info(c);
    Recorded(StepOf(c), [&] {
        ToolbarOf(info.toolbar).PressKey(info.toolKey);
        RouteToolbarKey(info.toolbar, info.toolKey);
    });
}

// The key is compared exactly, with case; a key of no button (a separator has none) does nothing.
void Form1Model::RouteToolbarKey(ToolbarId t, std::string_view key) {
    if (key.empty()) return;
    if (std::optional<Command> c = CommandWithKey(t, key)) Run(*c);
}

void Form1Model::MOT_ButtonClick(std::string_view key) { RouteToolbarKey(ToolbarId::MOT, key); }
void Form1Model::LGT_ButtonClick(std::string_view key) { RouteToolbarKey(ToolbarId::LGT, key); }
void Form1Model::NOFT_ButtonClick(std::string_view key) { RouteToolbarKey(ToolbarId::NOFT, key); }
void Form1Model::NOST_ButtonClick(std::string_view key) { RouteToolbarKey(ToolbarId::NOST, key); }

// Alt opens the view menu whatever else is held. Any other key acts on the first of its rows whose
// shift bit is held (so Ctrl+Shift+F1 is the first number's), and a key whose rows all fail does
// nothing.
void Form1Model::Form_KeyDown(int keyCode, int shift) {
    if (keyCode == kKeyAlt) {
        if (Port()) Port()->PopupViewMenu(0, 0);
        return;
    }
    for (const CommandInfo& c : Commands()) {
        if (c.tableKey.empty() || c.tableKey.keyCode != keyCode) continue;
        if (shift & c.tableKey.shift) return Run(c.command);
    }
}

}  // namespace vendilo
