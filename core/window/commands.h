#pragma once
// Every user command once: the handler it runs and every way to reach it (menu item, shortcut
// key, row of the window's keyboard table, toolbar button or push button), with its picture and
// the name a screen reader says. The window builds its menus, toolbars, shortcuts and accessible
// names from these tables; the model routes toolbar clicks and the keyboard table through them.

#include <optional>
#include <span>
#include <string_view>

#include "core/calculator_state.h"
#include "core/controls.h"
#include "core/window/command_ids.h"
#include "core/window/window_state.h"
#include "i18n/localized.h"
#include "i18n/working_texts.h"

namespace vendilo {

class Form1Model;

// A key in the window system's key codes with the shift bits it needs (kShift, kCtrl, kAlt).
struct KeyChord {
    int keyCode = 0;  // 0: none
    int shift = 0;
    constexpr bool empty() const { return keyCode == 0; }
};

struct CommandInfo {
    Command command;
    void (*run)(Form1Model&);  // the command's one handler
    Localized spoken;          // what a screen reader calls it, in each language

    std::string_view menuItem;  // object name of its menu item; empty for a push button
    Menu menu = Menu::None;
    MenuItemRef item;
    std::string_view separatorBefore;  // a separator drawn above the item, by name
    KeyChord shortcut;                 // of the menu item: acts wherever the focus is
    KeyChord altShortcut;              // a second one that does the same
    KeyChord tableKey;                 // row of the keyboard table; its shift bit is the row's test

    ToolbarId toolbar = ToolbarId::None;
    int toolPosition = 0;  // numbered from 1, separators counted
    std::string_view toolKey;
    int picture = 0;           // ilMain index of its toolbar button
    std::string_view toolTip;  // of the toolbar button until the first language choice
    bool pressedAtStart = false;

    std::string_view pushButton;  // object name of its push button

    // Commands beside the calculator's own have their captions in the small text table, and
    // their shortcuts act in every window of the program.
    std::optional<Phrase> caption;  // none: the caption is the menu item record's
    bool allWindows = false;
};

struct MenuInfo {
    Menu menu;
    std::string_view name;
    Menu parent;  // None for a top menu
    MenuItemRef item;
    std::string_view separatorBefore;
    bool popupOnly = false;
};

struct ToolbarInfo {
    ToolbarId toolbar;
    std::string_view name;  // also the key of its band
    int bandBar;            // 1: CBar1, 2: CBar2
    Toolbar WindowState::*windowRecord = nullptr;
    Toolbar CalculatorState::*calculatorRecord = nullptr;
    Localized spoken;
};

// In the order of the menus, the keyboard table and the screen reader's walk.
std::span<const CommandInfo> Commands();
std::span<const MenuInfo> Menus();
std::span<const ToolbarInfo> Toolbars();

const CommandInfo& Info(Command c);
const ToolbarInfo& Info(ToolbarId t);

// The command of a toolbar button, by its position or by its key.
std::optional<Command> CommandAt(ToolbarId t, int position);
std::optional<Command> CommandWithKey(ToolbarId t, std::string_view key);
// The command that chooses an operation; Addition, the start's, for none.
Command CommandOf(Operation operation);

// A toolbar record laid out from the table: its buttons at their positions, pressed as at start.
Toolbar BuildToolbar(ToolbarId t);

}  // namespace vendilo
