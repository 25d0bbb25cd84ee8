#pragma once
// One user action on the form, and a short script syntax for sequences of them, so that a
// failing sequence can be printed, pasted into a regression table and read back.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculator_state.h"

namespace vendilo::test {

enum class ActionKind {
    Paste,      // field focused (whole text selected) and text pasted over it
    Key,        // one character typed at a position
    Erase,      // the character at a position deleted
    Option,     // one of the eight number options, 0 mnuNOFP .. 7 mnuNOSC
    Click,      // reduce (index 0) or convert (1) of number 0 first, 1 second, 2 result
    Operation,  // mnuMOA .. mnuMOD, 1..4
    Calculate,  // CmdCalculate
    Language,   // mnuEn, mnuRu, mnuLt, mnuDE, 1..4
};

struct Action {
    ActionKind kind = ActionKind::Calculate;
    Field field = Field::txt1U;  // Paste, Key, Erase
    std::string text;            // Paste: the text; Key: the one character (UTF-8)
    int position = 0;            // Key, Erase: in characters, taken modulo the usable range
    int number = 0;              // Option: 0..7; Click: 0..2; Operation, Language: 1..4
    int index = 0;               // Click: 0 reduce, 1 convert

    bool operator==(const Action&) const = default;
};

// The script form of an action: paste txt1U "9e9", key txt2D 1 "5", erase txt1U 0, mnuNOFN,
// Cmd1(1), cmdR(0), mnuMOM, calculate, mnuRu.
std::string Describe(const Action& a);
std::string Describe(const std::vector<Action>& actions);  // joined with "; "

// Reads what Describe writes; nullopt for anything else.
std::optional<Action> ParseAction(std::string_view text);
std::optional<std::vector<Action>> ParseActions(std::string_view script);

// The field text after a Key or Erase action applied to the text a field holds; Paste gives
// its text. The window lets the user type at most 3 characters: a Key on a full field gives
// nullopt (nothing happens), so does an Erase on an empty one.
std::optional<std::string> EditedText(const Action& a, std::string_view current);

// Characters of a UTF-8 text, each as its own string.
std::vector<std::string> Characters(std::string_view text);

}  // namespace vendilo::test
