// The manual page names every key that reaches a command or types a calculation, so a new or
// moved key cannot leave it behind.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

#include "core/window/commands.h"
#include "core/window/form1_model.h"
#include "core/window/typed_keys.h"

namespace vendilo {
namespace {

// The text of the keyboard section of the page, up to the next section.
std::string KeyboardSection() {
    std::ifstream in(VENDILO_MANUAL_PAGE);
    std::stringstream text;
    text << in.rdbuf();
    const std::string page = text.str();
    const std::size_t start = page.find(".SH KEYBOARD SHORTCUTS");
    if (start == std::string::npos) return {};
    return page.substr(start, page.find(".SH ", start + 1) - start);
}

// The key's name as a whole word: Ctrl+F1 is not found in Ctrl+F12.
bool Names(const std::string& section, const std::string& key) {
    for (std::size_t at = section.find(key); at != std::string::npos;
         at = section.find(key, at + 1)) {
        const std::size_t end = at + key.size();
        if (end == section.size() || !std::isalnum(static_cast<unsigned char>(section[end])))
            return true;
    }
    return false;
}

std::string KeyText(KeyChord key) {
    std::string text;
    if (key.shift & kCtrl) text += "Ctrl+";
    if (key.shift & kShift) text += "Shift+";
    if (key.keyCode >= kKeyF1 && key.keyCode <= kKeyF4)
        text += "F" + std::to_string(key.keyCode - kKeyF1 + 1);
    else
        text += static_cast<char>(key.keyCode);
    return text;
}

TEST(ManualPage, NamesEveryShortcutAndKeyboardTableKey) {
    const std::string section = KeyboardSection();
    ASSERT_FALSE(section.empty()) << VENDILO_MANUAL_PAGE << " has no keyboard section";
    int keys = 0;
    for (const CommandInfo& info : Commands()) {
        for (KeyChord key : {info.shortcut, info.altShortcut, info.tableKey}) {
            if (key.empty()) continue;
            ++keys;
            EXPECT_TRUE(Names(section, KeyText(key))) << KeyText(key) << " is not in the page";
        }
    }
    EXPECT_GE(keys, 34);  // 19 shortcuts, 15 rows of the keyboard table
}

// The name of a typed key as the page writes it.
std::string TypedKeyText(char32_t c) {
    switch (c) {
    case U' ': return "Space";
    case U'-': return "\\-";
    case U'\u2212': return "\\(mi";
    case U'\u00D7': return "\\(mu";
    case U'\u00F7': return "\\(di";
    default: return std::string(1, static_cast<char>(c));
    }
}

TEST(ManualPage, NamesEveryKeyThatTypesACalculation) {
    const std::string section = KeyboardSection();
    const std::size_t start = section.find(".SS Typing a calculation");
    ASSERT_NE(start, std::string::npos) << "no subsection on typing a calculation";
    const std::string typing = section.substr(start, section.find(".SS ", start + 1) - start);
    for (const TypedCharacter& key : TypedCharacters())
        EXPECT_TRUE(Names(typing, TypedKeyText(key.character)))
            << TypedKeyText(key.character) << " is not in the page";
}

}  // namespace
}  // namespace vendilo
