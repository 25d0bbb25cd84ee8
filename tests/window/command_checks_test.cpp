// The rules the tables of commands keep, tried on the real tables with one mistake each: a rule
// that lets its mistake through would let the same mistake into the program's own tables.

#include "core/window/command_checks.h"
#include "core/window/form1_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace vendilo {
namespace {

// Copies of the program's tables, so a test can spoil a row without touching the real ones. A new
// object starts again from the correct rows.
struct Tables {
    std::vector<CommandInfo> commands{Commands().begin(), Commands().end()};
    std::vector<MenuInfo> menus{Menus().begin(), Menus().end()};
    std::vector<ToolbarInfo> toolbars{Toolbars().begin(), Toolbars().end()};

    CommandInfo& row(Command c) { return commands[static_cast<std::size_t>(c)]; }
    // The first row that passes, after skip rows that do.
    CommandInfo& first(const std::function<bool(const CommandInfo&)>& pass, int skip = 0) {
        // skip is tested and lowered only on rows that pass. With skip = 1 the first match
        // compares 1 with 0 and moves on, and the second compares 0 with 0 and is returned. The
        // result refers into the vector, so writing to it changes this copy of the table.
        for (CommandInfo& c : commands)
            if (pass(c) && skip-- == 0) return c;
        // Reached when the tables have too few rows of the wanted kind; the test then fails
        // instead of trying a mistake that was never made.
        throw std::logic_error("no such row in the table");
    }
};

// The numeric value is what a failing test prints, counted from InOrder as 0.
enum class Rule { InOrder, Shortcuts, TableKeys, MenuItems, PushButtons, Captions, ToolButtons };

// Gives all the rules one form, so the tests can loop over them although the checks take different
// tables and keys. The tables hold at least two rows without a menu item name, so for MenuItems to
// hold, empty names must not count as duplicates.
bool Holds(Rule rule, const Tables& t) {
    switch (rule) {
    case Rule::InOrder: return checks::InOrder(t.commands, t.menus, t.toolbars);
    case Rule::Shortcuts: return checks::ShortcutsUnique(t.commands);
    case Rule::TableKeys: return checks::Unique(std::span(t.commands), checks::TableKey);
    case Rule::MenuItems: return checks::Unique(std::span(t.commands), checks::MenuItemName);
    case Rule::PushButtons: return checks::Unique(std::span(t.commands), checks::PushButtonName);
    case Rule::Captions: return checks::CaptionsAndRecords(t.commands, t.menus);
    case Rule::ToolButtons: return checks::ToolButtons(t.commands);
    }
    // Every rule returns inside the switch; this line serves a value outside the enumeration.
    // Without a default case, compilers can warn when a new rule is not handled.
    return false;
}

// A new rule must be listed here too. If it were left out, its own mistakes would still pass,
// because the loop would check only that the other rules hold.
constexpr Rule kRules[] = {Rule::InOrder,     Rule::Shortcuts, Rule::TableKeys,  Rule::MenuItems,
                           Rule::PushButtons, Rule::Captions,  Rule::ToolButtons};

bool HasShortcut(const CommandInfo& c) { return !c.shortcut.empty(); }
bool HasAlt(const CommandInfo& c) { return !c.altShortcut.empty(); }
bool HasTableKey(const CommandInfo& c) { return !c.tableKey.empty(); }
bool IsItem(const CommandInfo& c) { return !c.menuItem.empty(); }
// The opposite of IsItem: a row counts as a push button because it has no menu item name, whatever
// pushButton holds.
bool IsButtonOnly(const CommandInfo& c) { return c.menuItem.empty(); }
// A menu item takes its caption either from its own row or from a record. The mistakes about
// captions start from one kind and add or remove the other.
bool HasOwnCaption(const CommandInfo& c) { return IsItem(c) && c.caption.has_value(); }
bool HasRecord(const CommandInfo& c) { return !c.item.empty(); }
bool IsTool(const CommandInfo& c) { return c.toolbar != ToolbarId::None; }
bool IsNotTool(const CommandInfo& c) { return !IsTool(c); }

// Must stay unused by the real rows; otherwise a mistake that borrows it would clash with that row
// and break the rule for a different reason than the one named.
constexpr KeyChord kUnusedKey{.keyCode = 0x7b};  // F12: no row's key

// One edit to a fresh copy of the tables, with the single rule it must break. An edit that upsets
// a second rule as well fails the test.
struct Mistake {
    const char* what;
    Rule broken;
    std::function<void(Tables&)> make;
};

// Grouped by the rule they break. Where a check could overlook the first row, the last row or one
// direction of a comparison, there is a mistake for that case.
const Mistake kMistakes[] = {
    // The first row, which a loop that starts one late would miss.
    {"the first command row names the second's command", Rule::InOrder,
     [](Tables& t) { t.commands[0].command = t.commands[1].command; }},
    {"the first menu row names the second's menu", Rule::InOrder,
     [](Tables& t) { t.menus[0].menu = t.menus[1].menu; }},
    {"the first toolbar row names the second's toolbar", Rule::InOrder,
     [](Tables& t) { t.toolbars[0].toolbar = t.toolbars[1].toolbar; }},
    {"two commands swapped", Rule::InOrder,
     [](Tables& t) { std::swap(t.commands[0], t.commands[1]); }},

    {"one shortcut on two rows", Rule::Shortcuts,
     [](Tables& t) { t.first(HasShortcut, 1).shortcut = t.first(HasShortcut).shortcut; }},
    {"a second shortcut without a first", Rule::Shortcuts,
     [](Tables& t) { t.first(HasAlt).shortcut = {}; }},
    {"a row's two shortcuts alike", Rule::Shortcuts,
     [](Tables& t) {
         // Both chords are on the same row, so a check that compares a row only with other rows
         // would miss this.
         CommandInfo& c = t.first(HasShortcut);
         c.altShortcut = c.shortcut;
     }},
    {"a later row's second shortcut is an earlier row's first", Rule::Shortcuts,
     [](Tables& t) {
         // The last row gets an unused first shortcut, because a second one without a first is a
         // mistake of its own. What remains wrong is the clash between its second shortcut and an
         // earlier row's first.
         CommandInfo& later = t.commands.back();
         later.shortcut = kUnusedKey;
         later.altShortcut = t.first(HasShortcut).shortcut;
     }},
    {"a later row's first shortcut is an earlier row's second", Rule::Shortcuts,
     [](Tables& t) { t.commands.back().shortcut = t.first(HasAlt).altShortcut; }},

    {"one key table row for two commands", Rule::TableKeys,
     [](Tables& t) { t.first(HasTableKey, 1).tableKey = t.first(HasTableKey).tableKey; }},
    {"the first and the last row with one key", Rule::TableKeys,
     [](Tables& t) { t.commands.front().tableKey = t.commands.back().tableKey = kUnusedKey; }},
    {"two menu items with one name", Rule::MenuItems,
     [](Tables& t) { t.first(IsItem, 1).menuItem = t.first(IsItem).menuItem; }},
    {"two push buttons with one name", Rule::PushButtons,
     [](Tables& t) { t.first(IsButtonOnly, 1).pushButton = t.first(IsButtonOnly).pushButton; }},

    {"a command nothing reaches", Rule::Captions,
     [](Tables& t) { t.first(IsButtonOnly).pushButton = {}; }},
    {"a menu item in no menu", Rule::Captions,
     [](Tables& t) { t.first(IsItem).menu = Menu::None; }},
    {"a push button in a menu", Rule::Captions,
     [](Tables& t) { t.first(IsButtonOnly).menu = Menu::View; }},
    {"a menu item with a caption and a record", Rule::Captions,
     [](Tables& t) { t.first(HasOwnCaption).item = t.first(HasRecord).item; }},
    {"a menu item with neither caption nor record", Rule::Captions,
     [](Tables& t) { t.first(HasRecord).item = {}; }},
    {"a push button with a record", Rule::Captions,
     [](Tables& t) { t.first(IsButtonOnly).item = t.first(HasRecord).item; }},
    {"a command without its English name", Rule::Captions,
     [](Tables& t) { t.commands.back().spoken.en = {}; }},
    {"a command without its Russian name", Rule::Captions,
     [](Tables& t) { t.commands.back().spoken.ru = {}; }},
    {"a command without its Lithuanian name", Rule::Captions,
     [](Tables& t) { t.commands.back().spoken.lt = {}; }},
    {"a command without its German name", Rule::Captions,
     [](Tables& t) { t.commands.back().spoken.de = {}; }},
    {"a menu of the menu bar without its record", Rule::Captions,
     [](Tables& t) {
         // Menus that only pop up are passed over, as the mistake is about a menu of the menu bar.
         // The result is used unchecked, so the table must hold at least one such menu.
         auto bar = std::find_if(t.menus.begin(), t.menus.end(),
                                 [](const MenuInfo& m) { return !m.popupOnly; });
         bar->item = {};
     }},

    {"a toolbar button without its place", Rule::ToolButtons,
     [](Tables& t) { t.first(IsTool).toolPosition = 0; }},
    {"a toolbar button without its key", Rule::ToolButtons,
     [](Tables& t) { t.first(IsTool).toolKey = {}; }},
    {"a toolbar button without its picture", Rule::ToolButtons,
     [](Tables& t) { t.first(IsTool).picture = 0; }},
    {"a place on no toolbar", Rule::ToolButtons,
     [](Tables& t) { t.first(IsNotTool).toolPosition = 1; }},
    {"a key on no toolbar", Rule::ToolButtons, [](Tables& t) { t.first(IsNotTool).toolKey = "K"; }},
    {"a picture on no toolbar", Rule::ToolButtons,
     [](Tables& t) { t.first(IsNotTool).picture = 1; }},
    {"two buttons in one place", Rule::ToolButtons,
     [](Tables& t) { t.first(IsTool, 1).toolPosition = t.first(IsTool).toolPosition; }},
    {"two buttons with one key", Rule::ToolButtons,
     [](Tables& t) { t.first(IsTool, 1).toolKey = t.first(IsTool).toolKey; }},
};

// Tries each mistake against all seven rules. The comparison expects false from the rule named in
// broken and true from the other six, so it catches both a rule that lets its mistake through and
// one that objects to something outside its task.
TEST(CommandChecks, EachMistakeBreaksItsRuleAlone) {
    for (const Mistake& mistake : kMistakes) {
        // Made anew for each mistake, so that an earlier edit can't break a rule for a later one.
        Tables t;
        mistake.make(t);
        for (Rule rule : kRules)
            EXPECT_EQ(Holds(rule, t), rule != mistake.broken)
                << mistake.what << ", rule " << static_cast<int>(rule);
    }
}

// What the rules allow: a key, place or name that differs only where it may.
TEST(CommandChecks, TheRulesAllowWhatTheTablesMayHold) {
    // All the allowed changes go into one copy and are checked together at the end, so they must
    // not clash with one another either.
    Tables t;
    // Buttons on two toolbars share their places and keys.
    CommandInfo& a = t.first(IsTool);
    // The same copying of place and key is a mistake in kMistakes, where it is done between the
    // first two toolbar rows. The difference here is that the second button is on another toolbar.
    CommandInfo& b =
        t.first([&](const CommandInfo& c) { return IsTool(c) && c.toolbar != a.toolbar; });
    b.toolPosition = a.toolPosition;
    b.toolKey = a.toolKey;
    // One key code with two shifts is two keys.
    CommandInfo& s = t.first(HasShortcut, 1);
    s.shortcut = t.first(HasShortcut).shortcut;
    // Flipping the bit makes the chord differ from the copied one whether or not Shift was part of
    // it. The new chord must not belong to a third row, or Shortcuts would rightly fail.
    s.shortcut.shift ^= kShift;
    CommandInfo& k = t.first(HasTableKey, 1);
    k.tableKey = t.first(HasTableKey).tableKey;
    // Table keys are compared apart from shortcuts, by a rule of their own, so the shift has to be
    // tried on both.
    k.tableKey.shift ^= kShift;
    for (Rule rule : kRules) EXPECT_TRUE(Holds(rule, t)) << static_cast<int>(rule);
}

}  // namespace
}  // namespace vendilo
