// A calculation typed as it is written, key by key, with no mouse and no Tab: the characters of
// the table of typed keys move the focus, set signs and forms, choose the operation and
// calculate, and every other character goes into the field that has the focus.

#include "core/window/typed_keys.h"

#include <gtest/gtest.h>

#include "core/field_text.h"
#include "tests/window/model_fixture.h"

namespace vendilo {
namespace {

using form_test::Loaded;

// The window's part, without widgets: the focus starts in the first numerator with its text
// selected; a visit selects the whole text, and a digit replaces a selection or goes after the
// last digit while the field has room.
class Typist {
public:
    explicit Typist(Form1Model& m) : m_(m) {}

    void Type(std::u32string_view keys) {
        for (char32_t c : keys) {
            const int moves = m_.win.Focus_Moves;
            if (m_.Text_KeyPress(focus_, c)) {
                if (m_.win.Focus_Moves != moves) {
                    focus_ = m_.win.Focus_Field;
                    selected_ = true;
                }
                continue;
            }
            const std::string& now = m_.calc.Text(focus_);
            if (!selected_ && now.size() >= static_cast<std::size_t>(kFieldMaxLength)) continue;
            const std::string typed(1, static_cast<char>(c));
            m_.calc.SetText(focus_, selected_ ? typed : now + typed);
            selected_ = false;
        }
    }
    Field Focus() const { return focus_; }

private:
    Form1Model& m_;
    Field focus_ = Field::txt1U;
    bool selected_ = true;
};

std::string ResultText(const CalculatorState& c) {
    return std::string(c.SR_Visible ? "-" : "") + c.lblRU_Caption + "/" + c.lblRD_Caption;
}

struct TypedCase {
    std::u32string_view keys;
    std::string_view result;
    std::string_view tapeLine;
};

void PrintTo(const TypedCase& c, std::ostream* os) {
    for (char32_t k : c.keys) *os << static_cast<char>(k);
}

class TypedCalculationTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedCalculationTest, GivesTheCalculationWritten) {
    Form1Model m = Loaded();
    Typist(m).Type(GetParam().keys);
    EXPECT_EQ(ResultText(m.calc), GetParam().result);
    ASSERT_GT(m.tape.Count(), 0u);
    EXPECT_EQ(m.tape.Lines(kEnglish).back(), GetParam().tapeLine);
}

INSTANTIATE_TEST_SUITE_P(
    AsWritten, TypedCalculationTest,
    ::testing::Values(
        TypedCase{U"-1/2-3/4=", "-10/8", "−1/2 − 3/4 = −4/8 − 6/8 = −10/8 = −1.25"},
        TypedCase{U"1 1/2+2 2/3=", "25/6",
                  "1 1/2 + 2 2/3 = 3/2 + 8/3 = 9/6 + 16/6 = 25/6 = 4.1(6)"},
        TypedCase{U"3/4*2/5=", "6/20", "3/4 × 2/5 = (3 × 2)/(4 × 5) = 6/20 = 0.3"},
        TypedCase{U"3/4x-1/2=", "-3/8", "3/4 × (−1/2) = −(3 × 1)/(4 × 2) = −3/8 = −0.375"},
        TypedCase{U"3/4:1/2=", "6/4", "3/4 : 1/2 = 3/4 × 2/1 = 6/4 = 1.5"},
        TypedCase{U"12 3/4-1/8=", "404/32",
                  "12 3/4 − 1/8 = 51/4 − 1/8 = 408/32 − 4/32 = 404/32 = 12.625"},
        TypedCase{U"-1 1/2--2/3=", "-5/6",
                  "−1 1/2 − (−2/3) = −3/2 − (−2/3) = −9/6 − (−4/6) = −5/6 = −0.8(3)"},
        // A sign typed again is the last one that counts; a space moves on from a whole part.
        TypedCase{U"-1+/2+-3/4=", "-2/8", "1/2 + (−3/4) = 4/8 + (−6/8) = −2/8 = −0.25"},
        TypedCase{U"2 -1/3+1/3=", "-6/3", "−2 1/3 + 1/3 = −7/3 + 1/3 = −6/3 = −2"},
        TypedCase{U"1  1/2+1/2=", "4/2", "1 1/2 + 1/2 = 3/2 + 1/2 = 4/2 = 2"}));

TEST(TypedCalculation, AnOperationGoesOnToTheSecondNumbersFirstShownField) {
    Form1Model m = Loaded();
    Typist(m).Type(U"1/2+1 1/3=");
    Typist typist(m);
    typist.Type(U"/5-");
    EXPECT_EQ(typist.Focus(), Field::txt2F);
    EXPECT_EQ(m.calc.Operation, Operation::Subtraction);
    typist.Type(U"2 ");
    EXPECT_EQ(typist.Focus(), Field::txt2U);
    EXPECT_EQ(m.calc.Text(Field::txt2F), "2");
}

TEST(TypedCalculation, ASpaceMovesTheNumeratorsDigitsToTheWholePart) {
    Form1Model m = Loaded();
    m.calc.SetText(Field::txt2U, "17");
    m.calc.SetText(Field::txt2D, "5");
    EXPECT_TRUE(m.Text_KeyPress(Field::txt2U, U' '));
    EXPECT_TRUE(m.calc.txt2F_Visible);
    EXPECT_TRUE(m.calc.mnuNOSC.checked);
    EXPECT_EQ(m.calc.Text(Field::txt2F), "17");
    EXPECT_EQ(m.calc.Text(Field::txt2U), "0");
    EXPECT_EQ(m.calc.N2, 0);
    EXPECT_EQ(m.calc.Cmd2.Enabled, (std::array<bool, 2>{true, true}));  // 0/5 reduces to 0/1
    EXPECT_EQ(m.win.Focus_Field, Field::txt2U);
    // In compound form there are no digits to move: the space is dropped.
    m.calc.SetText(Field::txt2U, "3");
    EXPECT_TRUE(m.Text_KeyPress(Field::txt2U, U' '));
    EXPECT_EQ(m.calc.Text(Field::txt2F), "17");
    EXPECT_EQ(m.calc.Text(Field::txt2U), "3");
}

// A typed key runs the command that its menu item runs and leaves the same state.
struct SameAsCommandCase {
    Field field;
    char32_t key;
    Command command;
    bool movesOn = false;  // to the second number, after an operation
};

void PrintTo(const SameAsCommandCase& c, std::ostream* os) {
    *os << static_cast<int>(c.field) << " '" << static_cast<char>(c.key) << "'";
}

class SameAsCommandTest : public ::testing::TestWithParam<SameAsCommandCase> {};

TEST_P(SameAsCommandTest, LeavesWhatTheCommandLeaves) {
    auto start = [] {
        Form1Model m = Loaded();
        m.calc.mnuNOSC_Click();
        m.calc.mnuNOSN_Click();
        m.calc.SetText(Field::txt1U, "3");
        m.calc.SetText(Field::txt1D, "4");
        m.calc.SetText(Field::txt2U, "1");
        m.calc.SetText(Field::txt2D, "2");
        return m;
    };
    Form1Model typed = start(), chosen = start();
    EXPECT_TRUE(typed.Text_KeyPress(GetParam().field, GetParam().key));
    chosen.Run(GetParam().command);
    const std::vector<std::string> focus{"Focus.field", "Focus.moves"};
    EXPECT_EQ(form_test::ChangedNames(form_test::Snapshot(chosen), form_test::Snapshot(typed)),
              GetParam().movesOn ? focus : std::vector<std::string>{});
    if (GetParam().movesOn) {
        EXPECT_EQ(typed.win.Focus_Field, Field::txt2F);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SameAsCommandTest,
    ::testing::Values(SameAsCommandCase{Field::txt1U, U'-', Command::FirstNegative},
                      SameAsCommandCase{Field::txt2F, U'+', Command::SecondPositive},
                      SameAsCommandCase{Field::txt2U, U'-', Command::SecondNegative},
                      SameAsCommandCase{Field::txt1D, U'+', Command::Addition, true},
                      SameAsCommandCase{Field::txt1D, U'-', Command::Subtraction, true},
                      SameAsCommandCase{Field::txt1D, U'*', Command::Multiplication, true},
                      SameAsCommandCase{Field::txt1D, U'x', Command::Multiplication, true},
                      SameAsCommandCase{Field::txt1D, U':', Command::Division, true},
                      SameAsCommandCase{Field::txt2D, U'=', Command::Calculate},
                      SameAsCommandCase{Field::txt1F, U'=', Command::Calculate}));

// Everything else is the field's: digits, the characters its parse reads, and the typed keys
// of other fields.
TEST(TypedCalculation, OtherCharactersAreTheFieldsOwn) {
    const std::pair<Field, char32_t> fieldOwn[] = {
        {Field::txt1U, U'7'}, {Field::txt1U, U'.'}, {Field::txt1U, U'e'}, {Field::txt1U, U'*'},
        {Field::txt1U, U'x'}, {Field::txt1U, U':'}, {Field::txt1F, U'/'}, {Field::txt1D, U'/'},
        {Field::txt1D, U' '}, {Field::txt2D, U'+'}, {Field::txt2D, U'-'}, {Field::txt2D, U'x'},
        {Field::txt2D, U' '}, {Field::txt1D, U'X'}, {Field::txt1U, U'&'}, {Field::txt2U, U'H'}};
    for (const auto& [field, key] : fieldOwn) {
        Form1Model m = Loaded();
        const std::string before = form_test::Snapshot(m);
        EXPECT_FALSE(m.Text_KeyPress(field, key)) << static_cast<char>(key);
        EXPECT_EQ(form_test::Snapshot(m), before);
        EXPECT_EQ(m.win.Focus_Moves, 0);
    }
}

}  // namespace
}  // namespace vendilo
