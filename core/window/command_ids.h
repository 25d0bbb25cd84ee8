#pragma once
// The names of the commands, menus and toolbars, and where a menu item's record is held: what the
// window model's own header needs of the table of commands (commands.h), which is apart so that
// a change to the table rebuilds only the files that read it.

#include <cstddef>

#include "core/calculator_state.h"
#include "core/window/window_state.h"

namespace vendilo {

enum class Command {
    Addition,
    Subtraction,
    Multiplication,
    Division,
    FirstPositive,
    FirstNegative,
    FirstFraction,
    FirstCompound,
    SecondPositive,
    SecondNegative,
    SecondFraction,
    SecondCompound,
    English,
    Russian,
    Lithuanian,
    German,
    ViewAll,
    ViewMenu,
    ViewStatusBar,
    ViewMathOperations,
    ViewLanguages,
    ViewFirstOptions,
    ViewSecondOptions,
    ViewEnglish,
    ViewRussian,
    ViewLithuanian,
    ViewGerman,
    Calculate,
    FirstReduce,
    FirstConvert,
    SecondReduce,
    SecondConvert,
    ResultReduce,
    ResultConvert,
    CopyResult,
    CopyWorking,
    ReadWorking,
    UseAsFirst,
    UseAsSecond,
    ShowTape,
    PasteFirst,
    PasteSecond,
    TapeCopy,
    TapeClear,
    TapeUndoClear,
    TapeSave,
    TapePrint,
    Undo,
    Redo,
};
inline constexpr std::size_t kCommandCount = static_cast<std::size_t>(Command::Redo) + 1;

// The menus that hold items; the view menu opens only as a popup, never in the menu bar.
enum class Menu {
    None,
    MathOperation,
    NumberOptions,
    FirstNumber,
    SecondNumber,
    Language,
    View,
    ViewLanguage,
    Result,  // the result's context menu
    First,   // the operands' context menus
    Second,
};
inline constexpr std::size_t kMenuCount = static_cast<std::size_t>(Menu::Second) + 1;

enum class ToolbarId { None, MOT, LGT, NOFT, NOST };

// A menu item record, held by the window state or by the calculator; or none.
struct MenuItemRef {
    MenuItem WindowState::*window = nullptr;
    MenuItem CalculatorState::*calculator = nullptr;
    constexpr bool empty() const { return window == nullptr && calculator == nullptr; }
};

}  // namespace vendilo
