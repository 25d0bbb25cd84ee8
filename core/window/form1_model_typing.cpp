// A calculation typed as it is written: what each character of the table of typed keys does in
// the field it is typed into.
#include "core/window/form1_model.h"
#include "core/window/typed_keys.h"

namespace vendilo {

namespace {

bool OfFirst(Field f) { return f == Field::txt1U || f == Field::txt1D || f == Field::txt1F; }

}  // namespace

void Form1Model::MoveFocus(Field f) {
    win.Focus_Field = f;
    ++win.Focus_Moves;
}

bool Form1Model::Text_KeyPress(Field f, char32_t character) {
    const std::optional<TypedAction> action = TypedActionOf(f, character);
    if (!action) return false;
    // The key's whole part is one step of the history.
    Recorded([&] { TypedKey(f, *action); });
    return true;
}

void Form1Model::TypedKey(Field f, TypedAction action) {
    const bool first = OfFirst(f);
    const Field numerator = first ? Field::txt1U : Field::txt2U;
    const Field whole = first ? Field::txt1F : Field::txt2F;
    auto operation = [this](Command c) {
        Run(c);
        MoveFocus(calc.txt2F_Visible ? Field::txt2F : Field::txt2U);
    };
    switch (action) {
    case TypedAction::ToDenominator: MoveFocus(first ? Field::txt1D : Field::txt2D); break;
    case TypedAction::ToNumerator: MoveFocus(numerator); break;
    case TypedAction::WholePart:
        // Only a number in fraction form has digits to move; in compound form the space is
        // dropped, as the text rule would.
        if (first ? calc.txt1F_Visible : calc.txt2F_Visible) break;
        Run(first ? Command::FirstCompound : Command::SecondCompound);
        calc.SetText(whole, calc.Text(numerator));
        calc.SetText(numerator, "0");
        MoveFocus(numerator);
        break;
    case TypedAction::Negative:
        Run(first ? Command::FirstNegative : Command::SecondNegative);
        break;
    case TypedAction::Positive:
        Run(first ? Command::FirstPositive : Command::SecondPositive);
        break;
    case TypedAction::Addition: operation(Command::Addition); break;
    case TypedAction::Subtraction: operation(Command::Subtraction); break;
    case TypedAction::Multiplication: operation(Command::Multiplication); break;
    case TypedAction::Division: operation(Command::Division); break;
    case TypedAction::Calculate: Run(Command::Calculate); break;
    }
}

}  // namespace vendilo
