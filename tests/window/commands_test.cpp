// What the table of commands cannot check while it compiles: a caption or a menu item record
// asked of a command that has none is refused, not read from beyond a table.

#include "core/window/commands.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "tests/window/model_fixture.h"

namespace vendilo {
namespace {

using form_test::Loaded;

TEST(CommandTable, OnlyACommandWithItsOwnCaptionHasOne) {
    Form1Model m = Loaded();
    for (const CommandInfo& c : Commands()) {
        if (c.caption) {
            for (int lang = kEnglish; lang <= kGerman; ++lang) {
                m.calc.Lang = static_cast<std::int16_t>(lang);
                EXPECT_FALSE(m.Caption(c.command).empty()) << c.menuItem << c.pushButton;
            }
        } else {
            EXPECT_THROW(m.Caption(c.command), std::bad_optional_access) << c.menuItem;
        }
    }
}

TEST(CommandTable, NoMenuItemRecordIsRefused) {
    Form1Model m = Loaded();
    EXPECT_THROW(m.Item(MenuItemRef{}), std::invalid_argument);
    EXPECT_THROW(std::as_const(m).Item(MenuItemRef{}), std::invalid_argument);
    EXPECT_EQ(&m.Item(Info(Command::ViewMenu).item), &m.win.mnuVMenu);
    EXPECT_EQ(&m.Item(Info(Command::FirstCompound).item), &m.calc.mnuNOFC);
}

}  // namespace
}  // namespace vendilo
