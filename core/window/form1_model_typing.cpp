// A calculation typed as it is written: what each character of the table of typed keys does where
// it is typed, and what becomes of a key that cannot go in.
#include <algorithm>
#include <utility>

#include "core/field_text.h"
#include "core/pasted_number.h"
#include "core/window/form1_model.h"
#include "core/window/typed_keys.h"
#include "i18n/entry_notes.h"
#include "i18n/typing_notes.h"

namespace vendilo {

namespace {

Field NumeratorOf(bool first) { return first ? Field::txt1U : Field::txt2U; }
Field DenominatorOf(bool first) { return first ? Field::txt1D : Field::txt2D; }
Field WholeOf(bool first) { return first ? Field::txt1F : Field::txt2F; }

// Plus takes the default. The table of typed keys gives the action Operation only to minus, plus,
// times and divide, so no other symbol comes here.
Command OperationOf(TypedSymbol s) {
    switch (s) {
    case TypedSymbol::Minus: return Command::Subtraction;
    case TypedSymbol::Times: return Command::Multiplication;
    case TypedSymbol::Divide: return Command::Division;
    default: break;
    }
    return Command::Addition;
}

std::string DigitText(char32_t digit) { return std::string(1, static_cast<char>(digit)); }

int Length(std::string_view text) { return static_cast<int>(CharCount(text)); }

// The text a field would hold with the selection replaced by what was typed.
std::string Replaced(std::string_view text, FieldSelection at, std::string_view typed) {
    // Both ends are held within the text, so substr cannot throw: "12" with start 1, length 5 and
    // a typed "3" gives "13".
    const std::size_t start =
        std::min<std::size_t>(static_cast<std::size_t>(at.start), text.size());
    const std::size_t end =
        std::min<std::size_t>(start + static_cast<std::size_t>(at.length), text.size());
    return std::string(text.substr(0, start)) + std::string(typed) + std::string(text.substr(end));
}

}  // namespace

// The count goes up even when f already has the focus, as when TypeDigit sends it back to the
// field typed in, so such a move still shows as a new one.
void Form1Model::MoveFocus(Field f, Caret caret) {
    win.Focus_Field = f;
    ++win.Focus_Moves;
    typed_.arrival = std::pair{f, caret};
}

void Form1Model::Text_CaretPlaced(Field) {
    typed_.resultOpen = false;
    typed_.spaceAfter.reset();
}

bool Form1Model::ResultOpen() const { return typed_.resultOpen && CalculationShown(); }

void Form1Model::Refuse(std::string_view why) {
    calc.ShowStatusText(why);
    Announce(std::string(why));
}

// Turns the character into a symbol and the caret's position into a place, then looks up the
// action for the pair. Only a digit can be left for the field to type; any other key is carried
// out or refused here and answered Taken.
KeyVerdict Form1Model::Text_KeyPress(Field f, char32_t character, FieldSelection at) {
    const std::optional<TypedSymbol> symbol = SymbolOf(character);
    if (!symbol) {
        typed_.spaceAfter.reset();
        Refuse(TypingNoteText(calc.Lang, TypingNote::NotPartOfNumber));
        return KeyVerdict::Taken;
    }
    // The start text is not counted as digits, so a minus typed after it is still a sign. In a
    // typed "12" a minus at position 0 is a sign and at 1 or 2 an operation.
    const bool digitsBefore = at.start > 0 && !calc.HoldsStartText(f);
    const TypedPlace place = [&] {
        if (ResultOpen()) return TypedPlace::AfterResult;
        switch (KindOf(f)) {
        case FieldKind::Whole:
            return digitsBefore ? TypedPlace::WholeDigits : TypedPlace::WholeStart;
        case FieldKind::Numerator:
            return digitsBefore ? TypedPlace::NumeratorDigits : TypedPlace::NumeratorStart;
        case FieldKind::Denominator: break;
        }
        return digitsBefore ? TypedPlace::DenominatorDigits : TypedPlace::DenominatorStart;
    }();
    const TypedAction action = ActionOf(*symbol, place);
    // This return comes before the reset because TypeDigit still needs the remembered space.
    if (action == TypedAction::Type) return TypeDigit(f, character, at);
    typed_.spaceAfter.reset();
    const StepName step = [&] {
        switch (action) {
        case TypedAction::NewCalculation: return StepName::TypingFirstNumerator;
        case TypedAction::Operation: return StepOf(OperationOf(*symbol));
        case TypedAction::Sign: return OfFirst(f) ? StepName::FirstSign : StepName::SecondSign;
        case TypedAction::Calculate: return StepName::Calculation;
        default: break;
        }
        return StepName::Change;
    }();
    // The key's whole part is one step of the history.
    Recorded(step, [&] {
        if (action == TypedAction::NewCalculation) {
            calc.EnterOperand(1, Term{});
            calc.EnterOperand(2, Term{});
            calc.SetText(Field::txt1U, DigitText(character));
            MoveFocus(Field::txt1U, Caret::End);
            typed_.resultOpen = false;
            return;
        }
        if (action == TypedAction::Operation) return TypedOperation(f, *symbol, place);
        TypedKey(f, *symbol, action);
    });
    return KeyVerdict::Taken;
}

// Judges a digit rather than setting it: the verdict lets the field type it. The exception is a
// digit after a remembered space, which makes a plain fraction compound: "12", space, "3" leaves
// 12 as the whole part and 3 as the numerator.
KeyVerdict Form1Model::TypeDigit(Field f, char32_t digit, FieldSelection at) {
    const std::string text = calc.Text(f);
    // Taken out here, the space serves one digit only, unless a refusal below puts it back.
    const auto space = std::exchange(typed_.spaceAfter, std::nullopt);
    // The space counts only if nothing has moved since: same field, same text, no selection, caret
    // at the end. Otherwise the digit is an ordinary one.
    if (space && space->first == f && space->second == text && at.length == 0 &&
        at.start == Length(text)) {
        const bool first = OfFirst(f);
        const bool compound = first ? calc.txt1F_Visible : calc.txt2F_Visible;
        if (KindOf(f) != FieldKind::Numerator || compound) {
            typed_.spaceAfter = space;  // every digit after the space is refused alike
            Refuse(TypingNoteText(calc.Lang, TypingNote::SpaceBeforeNumerator));
            return KeyVerdict::Taken;
        }
        const Command form = first ? Command::FirstCompound : Command::SecondCompound;
        const Term firstBefore = calc.OperandTerm(1), secondBefore = calc.OperandTerm(2);
        // One undo step covers the change of form and both texts, since a Recorded called within
        // this one only runs its action.
        Recorded(StepOf(form), [&] {
            Info(form).run(*this);
            calc.SetText(WholeOf(first), text);
            calc.SetText(f, DigitText(digit));
            MoveFocus(f, Caret::End);
            // Told once, with the digits in their new places.
            AnnounceOption(form, firstBefore, secondBefore);
        });
        return KeyVerdict::Taken;
    }
    const bool overAll = calc.HoldsStartText(f);
    const std::string after = overAll ? DigitText(digit) : Replaced(text, at, DigitText(digit));
    // Measured after the replacement, so a full field still takes a digit typed over a selection.
    if (Length(after) > kFieldMaxLength) {
        Refuse(EntryNoteText(calc.Lang, EntryNote::FieldTooShort));
        return KeyVerdict::Taken;
    }
    // The whole resulting text is judged: a lone 0 is refused, a 0 typed after 1 makes 10 and
    // passes.
    if (KindOf(f) == FieldKind::Denominator && FieldValue(after) == 0) {
        Refuse(TypingNoteText(calc.Lang, TypingNote::ZeroDenominator));
        return KeyVerdict::Taken;
    }
    return overAll ? KeyVerdict::TypeOverAll : KeyVerdict::Type;
}

void Form1Model::TypedKey(Field f, TypedSymbol symbol, TypedAction action) {
    const bool first = OfFirst(f);
    switch (action) {
    case TypedAction::Type:
    case TypedAction::NewCalculation:
    case TypedAction::Operation:
    case TypedAction::Nothing: break;
    case TypedAction::ToNumerator: MoveFocus(NumeratorOf(first)); break;
    case TypedAction::ToDenominator: MoveFocus(DenominatorOf(first)); break;
    // The text is kept with the field so that TypeDigit can tell whether it has changed since.
    case TypedAction::SpaceAfterDigits: typed_.spaceAfter = std::pair{f, calc.Text(f)}; break;
    case TypedAction::Sign:
        if (symbol == TypedSymbol::Minus)
            Run(first ? Command::FirstNegative : Command::SecondNegative);
        else
            Run(first ? Command::FirstPositive : Command::SecondPositive);
        break;
    case TypedAction::Calculate: Run(Command::Calculate); break;
    case TypedAction::NoOperation:
        Refuse(TypingNoteText(calc.Lang, TypingNote::NoOperationHere));
        break;
    case TypedAction::NoFractionBar:
        Refuse(TypingNoteText(calc.Lang, TypingNote::NoFractionBarHere));
        break;
    }
}

// Left to right, two numbers at a time: a second number is calculated first and its result
// becomes the first number, as "Use as first number" enters it.
void Form1Model::TypedOperation(Field f, TypedSymbol symbol, TypedPlace place) {
    if (place != TypedPlace::AfterResult && !OfFirst(f)) {
        // Runs with the operation chosen before: after 1/2 + 1/3 a typed * first gives 5/6, which
        // becomes the first number, and only then is multiplication chosen.
        Run(Command::Calculate);
        if (!CalculationShown()) return;  // refused: there is no result to go on from
    }
    // A result that cannot be carried stays open, as after "=".
    if (!OfFirst(f) || place == TypedPlace::AfterResult) {
        if (!CarryResult()) return;
    }
    typed_.resultOpen = false;
    Run(OperationOf(symbol));
    // The second number is typed anew: what it held is no part of what is written.
    calc.EnterOperand(2, Term{});
    if (win.LastEntry.outcome == EntryOutcome::InLowestTerms)
        calc.ShowStatusText(EntryNoteText(calc.Lang, EntryNote::InLowestTerms));
    MoveFocus(Field::txt2U);
}

bool Form1Model::CarryResult() {
    // LastEntry holds just the latest entry, so it is read straight after this one; a refused
    // result leaves the first number unchanged.
    UseResultAsFirst();
    return win.LastEntry.outcome != EntryOutcome::Refused;
}

KeyVerdict Form1Model::Text_Paste(Field f, std::string_view text, FieldSelection at) {
    const bool digits = !text.empty() && std::all_of(text.begin(), text.end(),
                                                     [](char c) { return c >= '0' && c <= '9'; });
    const bool overAll = calc.HoldsStartText(f);
    const KeyVerdict field = overAll ? KeyVerdict::TypeOverAll : KeyVerdict::Type;
    const std::string after = overAll ? std::string(text) : Replaced(calc.Text(f), at, text);
    // Digits that fit are left to the field, so they join what it holds; digits that are too long
    // go on to be read as a number for the whole operand.
    if (digits && Length(after) <= kFieldMaxLength) return field;
    // What no reading of a number takes is the field's, under its text rule.
    const PastedNumber p = ReadPastedNumber(text, Marks());
    if (p.error == PasteError::NotANumber) return field;
    // The returns above leave a remembered space in place; TypeDigit ignores it once the pasted
    // text has changed the field.
    typed_.spaceAfter.reset();
    const int k = OfFirst(f) ? 1 : 2;
    Recorded(PasteStepOf(k), [&] { EnterPasted(k, p); });
    return KeyVerdict::Taken;
}

}  // namespace vendilo
