// What the table of commands cannot check while it compiles: a caption or a menu item record
// asked of a command that has none is refused, not read from beyond a table; and the toolbars it
// lays out are the ones the window shows.

#include "core/window/commands.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/window/model_fixture.h"

namespace vendilo {
namespace {

using test::Loaded;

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

// Each toolbar as the window shows it at start: its buttons in order, with a separator ending a
// group, each with its key, picture, start state and tooltip.
TEST(CommandTable, ToolbarsAreLaidOutAsTheyShowAtStart) {
    struct Button {
        std::string_view key;  // empty: a separator
        int picture;
        bool pressed;
        std::string_view tooltip;
    };
    const std::pair<ToolbarId, std::vector<Button>> toolbars[] = {
        {ToolbarId::MOT,
         {{"tbrMOA", 1, true, "Addition"},
          {"tbrMOS", 2, false, "Substraction"},
          {"tbrMOM", 3, false, "Multiplication"},
          {"tbrMOD", 4, false, "Division"}}},
        {ToolbarId::LGT,
         {{"De", 9, false, "Degutch sprache"},
          {"Ru", 10, false, "Русский язык"},
          {"En", 11, true, "English language"},
          {"Lt", 12, false, "Lietuviu kalba"}}},
        {ToolbarId::NOFT,
         {{"tbrPos", 8, true, "First Number: Positive"},
          {"tbrNeg", 6, false, "First Number: Negative"},
          {"", 0, false, ""},
          {"tbrFra", 15, true, "First Number: Fraction"},
          {"tbrCom", 16, false, "First Number: Compround"}}},
        {ToolbarId::NOST,
         {{"tbrPos", 8, true, "Second Number: Positive"},
          {"tbrNeg", 6, false, "Second Number: Negative"},
          {"", 0, false, ""},
          {"tbrFra", 15, true, "Second Number: Fraction"},
          {"tbrCom", 16, false, "Second Number: Compround"}}},
    };
    for (const auto& [id, buttons] : toolbars) {
        const Toolbar toolbar = BuildToolbar(id);
        ASSERT_EQ(toolbar.Count(), static_cast<int>(buttons.size())) << Info(id).name;
        for (int i = 1; i <= toolbar.Count(); ++i) {
            const ToolButton& shown = toolbar.Button(i);
            const Button& want = buttons[static_cast<std::size_t>(i - 1)];
            SCOPED_TRACE(testing::Message() << Info(id).name << " button " << i);
            EXPECT_EQ(shown.separator, want.key.empty());
            EXPECT_EQ(shown.key, want.key);
            EXPECT_EQ(shown.image, want.picture);
            EXPECT_EQ(shown.pressed, want.pressed);
            EXPECT_EQ(shown.tooltip, want.tooltip);
        }
    }
}

}  // namespace
}  // namespace vendilo
