#pragma once
// The rules every table of commands, menus and toolbars keeps. The real tables are checked at
// compile time; the tests feed these the real tables with one mistake each, so a rule that lets a
// mistake through is seen.

#include <span>

#include "core/window/commands.h"

namespace vendilo::checks {

// One row per command, menu and toolbar, in the order of their enums.
constexpr bool InOrder(std::span<const CommandInfo> commands, std::span<const MenuInfo> menus,
                       std::span<const ToolbarInfo> toolbars) {
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (commands[i].command != static_cast<Command>(i)) return false;
    // Menus and toolbars are numbered from 1: 0 is None.
    for (std::size_t i = 0; i < menus.size(); ++i)
        if (menus[i].menu != static_cast<Menu>(i + 1)) return false;
    for (std::size_t i = 0; i < toolbars.size(); ++i)
        if (toolbars[i].toolbar != static_cast<ToolbarId>(i + 1)) return false;
    return true;
}

constexpr KeyChord TableKey(const CommandInfo& c) { return c.tableKey; }
constexpr std::string_view MenuItemName(const CommandInfo& c) { return c.menuItem; }
constexpr std::string_view PushButtonName(const CommandInfo& c) { return c.pushButton; }

constexpr bool Same(KeyChord a, KeyChord b) { return a.keyCode == b.keyCode && a.shift == b.shift; }
constexpr bool Same(std::string_view a, std::string_view b) { return a == b; }
constexpr bool Empty(KeyChord k) { return k.empty(); }
constexpr bool Empty(std::string_view s) { return s.empty(); }

// True when no two rows share a non-empty value of the member.
template <typename Value>
constexpr bool Unique(std::span<const CommandInfo> commands, Value (*of)(const CommandInfo&)) {
    for (std::size_t i = 0; i < commands.size(); ++i)
        for (std::size_t j = i + 1; j < commands.size(); ++j)
            if (!Empty(of(commands[i])) && Same(of(commands[i]), of(commands[j]))) return false;
    return true;
}

// Both shortcuts of every row together: no key reaches two commands, and a second shortcut comes
// only with a first.
constexpr bool ShortcutsUnique(std::span<const CommandInfo> commands) {
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const CommandInfo& c = commands[i];
        if (c.shortcut.empty() && !c.altShortcut.empty()) return false;
        if (!c.shortcut.empty() && Same(c.shortcut, c.altShortcut)) return false;
        for (std::size_t j = i + 1; j < commands.size(); ++j)
            for (KeyChord k : {c.shortcut, c.altShortcut})
                if (!k.empty() &&
                    (Same(k, commands[j].shortcut) || Same(k, commands[j].altShortcut)))
                    return false;
    }
    return true;
}

constexpr bool SpokenInEveryLanguage(const Localized& name) {
    return !name.en.empty() && !name.ru.empty() && !name.lt.empty() && !name.de.empty();
}

// A menu item has its own caption or a record that holds one, never both; a push button has
// no record; and every command is reached by a menu item or a push button.
constexpr bool CaptionsAndRecords(std::span<const CommandInfo> commands,
                                  std::span<const MenuInfo> menus) {
    for (const CommandInfo& c : commands) {
        const bool item = !c.menuItem.empty();
        if (!item && c.pushButton.empty()) return false;
        if (item != (c.menu != Menu::None)) return false;
        if (item && c.caption.has_value() == !c.item.empty()) return false;
        if (!item && !c.item.empty()) return false;
        if (!SpokenInEveryLanguage(c.spoken)) return false;
    }
    for (const MenuInfo& m : menus)
        if (!m.popupOnly && m.item.empty()) return false;
    return true;
}

// A toolbar button has a position, a key and a picture; no two share a place or a key.
constexpr bool ToolButtons(std::span<const CommandInfo> commands) {
    for (const CommandInfo& c : commands) {
        const bool button = c.toolbar != ToolbarId::None;
        if (button != (c.toolPosition > 0) || button != !c.toolKey.empty() ||
            button != (c.picture > 0))
            return false;
        for (const CommandInfo& d : commands) {
            if (&c == &d || !button || c.toolbar != d.toolbar) continue;
            if (c.toolPosition == d.toolPosition || c.toolKey == d.toolKey) return false;
        }
    }
    return true;
}

}  // namespace vendilo::checks
