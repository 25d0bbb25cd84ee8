/*
 * Pins the state before any input, in two steps. The first test loads a bare form and shows that
 * loading sets the operation, language, cache and window parts without sending a status. The
 * second goes through the fixture's calculator and checks field texts, buttons, menus and
 * toolbars, which must agree with each other on a positive fraction form.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "calculator_fixture.h"

namespace vendilo {
namespace {

using test::CalculatorTest;

TEST(StartStateTest, LoadSetsOperationLanguageAndCacheOnly) {
    Form1Model form;
    std::vector<std::string> statuses;
    // Attached before Form_Load, so that a status sent during loading would be caught.
    form.calc.StatusShown = [&](std::string_view s) { statuses.emplace_back(s); };
    form.Form_Load();
    const CalculatorState& c = form.calc;
    EXPECT_EQ(c.Operation, Operation::Addition);
    EXPECT_EQ(c.Lang, 1);
    EXPECT_EQ((std::array<int, 4>{c.N1, c.D1, c.N2, c.D2}), (std::array<int, 4>{0, 1, 0, 1}));
    EXPECT_TRUE(statuses.empty());  // no test runs, no text is looked up
    EXPECT_EQ(c.Status, "Ready");
    EXPECT_EQ(form.win.CmdCalculate_Picture, 1);
    EXPECT_EQ(form.win.Panels[3].text, "En");
    EXPECT_EQ(form.win.Panels[3].image, ImageIndex("EN"));
}

TEST_F(CalculatorTest, StartsWithBothOperandsAndTheResultAtZero) {
    // The line breaks are part of the start text. Texts are compared exactly, so writing "0" here
    // counts as a change and runs a test, while the same write to txt2U doesn't.
    EXPECT_EQ(calc.Text(Field::txt1U), "0\r\n");
    EXPECT_EQ(calc.Text(Field::txt1D), "1");
    EXPECT_EQ(calc.Text(Field::txt1F), "0\r\n");
    EXPECT_EQ(calc.Text(Field::txt2U), "0");
    EXPECT_EQ(calc.Text(Field::txt2D), "1");
    EXPECT_EQ(calc.Text(Field::txt2F), "0\r\n");
    EXPECT_EQ(Result(), "0/1");
    EXPECT_EQ(calc.lblRF_Caption, "0");
    // Operand joins the raw texts, so the line break of the first numerator shows up in the
    // middle.
    EXPECT_EQ(Operand(1) + " " + Operand(2), "0\r\n/1 0/1");
    EXPECT_FALSE(calc.FirstCompound || calc.SecondCompound);
    for (const ButtonPair* b : {&calc.Cmd1, &calc.Cmd2, &calc.cmdR}) {
        EXPECT_EQ(b->Enabled, (std::array<bool, 2>{false, false}));
        EXPECT_EQ(b->Caption[1], "Convent to compround");
    }
    EXPECT_TRUE(calc.mnuNOFP.checked && calc.mnuNOFF.checked && calc.mnuNOSP.checked &&
                calc.mnuNOSF.checked);
    EXPECT_FALSE(calc.mnuNOFN.checked || calc.mnuNOFC.checked || calc.mnuNOSN.checked ||
                 calc.mnuNOSC.checked);
    for (const Toolbar* bar : {&calc.NOFT, &calc.NOST}) {
        EXPECT_TRUE(bar->Button(bar->IndexOf("tbrPos")).pressed);
        EXPECT_FALSE(bar->Button(bar->IndexOf("tbrNeg")).pressed);
        EXPECT_TRUE(bar->Button(bar->IndexOf("tbrFra")).pressed);
        EXPECT_FALSE(bar->Button(bar->IndexOf("tbrCom")).pressed);
    }
    EXPECT_EQ(calc.Status, "Ready");
}

}  // namespace
}  // namespace vendilo
