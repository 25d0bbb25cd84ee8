#pragma once
// The whole window without widgets: the calculator and the window's own facts, with the handlers
// of the menus, toolbars, keyboard table, view toggles and the About gesture. This is the widgets'
// one front door: they change the model only through these calls and read it as const.

#include <optional>
#include <string_view>
#include <utility>

#include "core/calculator_state.h"
#include "core/caret_after_rule.h"
#include "core/entry_fit.h"
#include "core/pasted_number.h"
#include "core/window/clipboard_port.h"
#include "core/window/commands.h"
#include "core/window/tape.h"
#include "core/window/tape_port.h"
#include "core/window/undo_history.h"
#include "core/window/undo_steps.h"
#include "core/window/window_state.h"

namespace vendilo {

enum class TypedAction;
enum class TypedSymbol;
enum class TypedPlace;

// What a field does with a character typed or a text pasted into it: takes it where the caret is,
// takes it in place of its whole text, or leaves it to the model, which has done its part.
enum class KeyVerdict { Type, TypeOverAll, Taken };

// Shift state bits of key and mouse events.
inline constexpr int kShift = 1, kCtrl = 2, kAlt = 4;
inline constexpr int kLeftButton = 1, kRightButton = 2, kMiddleButton = 4;
inline constexpr int kLintIntervalMs = 5000;

// Virtual key codes of the window system, as the keyboard table sees them; letters are 'A'..'Z'.
inline constexpr int kKeyAlt = 18, kKeyF1 = 112, kKeyF2 = 113, kKeyF3 = 114, kKeyF4 = 115;

class Form1Model : private WorkingSink {
public:
    Form1Model();
    // The calculator tells the tape of this model, also in a copy.
    Form1Model(const Form1Model& other);
    Form1Model& operator=(const Form1Model& other);
    ~Form1Model() override = default;

    CalculatorState calc;
    WindowState win;
    Tape tape;
    ClipboardPort* Clipboard = nullptr;  // none: copying does nothing, pasting finds nothing
    TapePort* TapeOutput = nullptr;      // none: the tape cannot be saved or printed

    void SetPort(UiPort* port) { calc.Port = port; }
    UiPort* Port() const { return calc.Port; }
    void SetClipboard(ClipboardPort* clipboard) { Clipboard = clipboard; }
    void SetTapePort(TapePort* port) { TapeOutput = port; }

    // What the widgets call. Each call that changes the calculation is one step of the history.
    void Run(Command c);
    // A click on a toolbar button presses it within its group, then its toolbar's handler runs.
    void ClickToolButton(Command c);
    // Typing or pasting into a field: its new text, under the text rule. A run of changes in one
    // field is one step, until another action or a field's focus ends it.
    void Text_Change(Field f, std::string_view text);
    void Text_GotFocus(Field f, int& selStart, int& selLength);
    // A character typed into a field before it reaches the text, with the field's selection (or
    // caret) in the model's characters (form1_model_typing.cpp). A digit that fits is the field's;
    // the other characters of a calculation move the focus, set a sign or a form, choose the
    // operation or calculate; a key that cannot go in says why in the status bar.
    KeyVerdict Text_KeyPress(Field f, char32_t character, FieldSelection at);
    // The user put the caret or a selection somewhere in a field (a click, a drag, an arrow key,
    // Home, End): what was typed before goes on no further, the next key edits the field.
    void Text_CaretPlaced(Field f);
    // A text pasted into a field: digits that fit are the field's; any other text goes into the
    // field's number as Paste number enters it.
    KeyVerdict Text_Paste(Field f, std::string_view text, FieldSelection at);

    // What the widgets read.
    const CalculatorState& Calculator() const { return calc; }
    const WindowState& Window() const { return win; }
    const Tape& TapeRecord() const { return tape; }
    MenuItem& Item(MenuItemRef ref);  // throws for no record
    const MenuItem& Item(MenuItemRef ref) const;
    Toolbar& ToolbarOf(ToolbarId t);
    const Toolbar& ToolbarOf(ToolbarId t) const;
    Band& BandOf(ToolbarId t);
    const Band& BandOf(ToolbarId t) const;

    // Load handler of the window.
    void Form_Load();

    // Operation handlers and their texts.
    void mnuMOA_Click();
    void mnuMOS_Click();
    void mnuMOM_Click();
    void mnuMOD_Click();
    void ShowAdditionTexts();
    void ShowSubtractionTexts();
    void ShowMultiplicationTexts();
    void ShowDivisionTexts();

    // Languages.
    void mnuEn_Click();
    void mnuRu_Click();
    void mnuLt_Click();
    void mnuDE_Click();
    void mnuVEn_Click() { mnuEn_Click(); }
    void mnuVRu_Click() { mnuRu_Click(); }
    void mnuVLt_Click() { mnuLt_Click(); }
    void mnuVDe_Click() { mnuDE_Click(); }
    void ApplyLanguage();

    // Toolbar routing by the clicked button's key.
    void MOT_ButtonClick(std::string_view key);
    void LGT_ButtonClick(std::string_view key);
    void NOFT_ButtonClick(std::string_view key);
    void NOST_ButtonClick(std::string_view key);

    // The window's own keyboard table: key presses made while none of its controls has the focus.
    void Form_KeyDown(int keyCode, int shift);

    // View toggles.
    void mnuV_Click();
    void mnuVMenu_Click();
    void mnuVSBar_Click();
    void mnuVMOT_Click();
    void mnuVLGT_Click();
    void mnuVNOFT_Click();
    void mnuVNOST_Click();
    void SyncViewCheck();

    // Mouse press on the window's own surface, position in twips; and the tick of Lint.
    void Form_MouseDown(int button, int shift, int xTwips, int yTwips);
    void Lint_Timer();

    // The result and the tape (form1_model_working.cpp).
    std::string_view Caption(Command c) const;  // of a command with its own caption; throws else
    std::string ResultWorkingText() const;      // one line per working, as the tooltip shows it
    void CopyResult();
    void CopyWorking();
    void UseResultAsFirst();
    void UseResultAsSecond();
    void PasteIntoFirst();
    void PasteIntoSecond();
    void ReadWorking();  // tells a screen reader the result's working
    void ShowTape();
    void TapeClosed();
    void TapeCopy();
    void TapeClear();
    void TapeUndoClear();  // while the tape is open
    // Keeping the tape (form1_model_tape_files.cpp), in the language in force.
    void TapeSave();
    void TapePrint();
    TapeDocument TapeAsDocument() const;

    // Undo and redo (form1_model_undo.cpp): the calculator as it was before (or after) the last
    // step, in the language in force; views, language and the About gesture stay as they are.
    void Undo();
    void Redo();
    const UndoHistory& History() const { return history_; }
    // Whether a command has anything to act on: undo and redo need a step.
    bool Available(Command c) const;
    // Tape entry i back in the window, through the handlers a user would use: a calculation's
    // operands and operation, calculated again; a reduction's or conversion's starting number.
    void RecallTapeEntry(std::size_t i);

private:
    // Every finished working goes to the tape and is told to a screen reader.
    void Record(const Working& w) override;
    void Announce(std::string text);
    // Says why the tape's file was not written: the system's reason in the language in force.
    void TapeNotWritten(const std::string& path, int error);
    void AnnounceEntry(int k, EntryFit fit, std::string_view note);
    void AnnounceChoice(Command c);
    // The operand as it now stands, if a sign or form command changed it from what it was.
    void AnnounceOption(Command c, const Term& first, const Term& second);
    // Runs an action; the moment before it becomes a step, named, if the calculation changed. An
    // action inside another is part of the outer one's step. The news it makes are told together.
    template <typename Action>
    bool Recorded(StepName step, Action act);
    CalculatorMoment Moment() const;
    void Restore(CalculatorMoment m, Phrase said);
    void Told(Phrase said);
    void Recall(const Working& w);
    void PasteInto(int k);
    void PasteText(int k, std::string_view text);
    void EnterPasted(int k, const PastedNumber& p);
    DecimalMarks Marks() const;  // of the language in force
    // The caret where the model sends the focus: the whole text selected, or after its end.
    enum class Caret { All, End };
    void MoveFocus(Field f, Caret caret = Caret::All);
    KeyVerdict TypeDigit(Field f, char32_t digit, FieldSelection at);
    void TypedKey(Field f, TypedSymbol symbol, TypedAction action);
    void TypedOperation(Field f, TypedSymbol symbol, TypedPlace place);
    bool CarryResult();
    void Refuse(std::string_view why);
    bool ResultOpen() const;
    void EnterNumber(int k, const FittedEntry& e);
    void SelectOperation(Operation operation);
    void ShowOperationTexts(Operation operation);
    void SetToolTip(Command c, std::string text);
    void SelectLanguage(int lang);
    void RouteToolbarKey(ToolbarId t, std::string_view key);
    void ToggleBand(MenuItem& item, ToolbarId t);
    void CountAboutPress(int shift, int xTwips, int yTwips);

    UndoHistory history_;
    std::uint64_t languageChoice_ = 0;  // counts the choices of a language
    std::optional<Field> typing_;       // the field of the run of typing that is one open step
    bool acting_ = false;

    // A calculation as it is shown: its numbers and operation by value, and the result's working
    // that it wrote.
    struct ShownCalculation {
        Term first, second;
        Operation operation = Operation::None;
        std::uint64_t resultRevision = 0;

        static ShownCalculation Of(const CalculatorState& c);
        bool operator==(const ShownCalculation&) const = default;
    };
    // Whether the result shown is that of the last calculation made, of the numbers that stand.
    bool CalculationShown() const;

    // What the keys typed so far leave open.
    struct TypedLine {
        // The last calculation made: the same one is not made twice. While it is shown and the
        // user has not put the caret anywhere, a digit typed starts a new calculation and an
        // operation goes on from the result.
        std::optional<ShownCalculation> calculated;
        bool resultOpen = false;
        // A space after the digits of a field, with the text it followed: a digit typed next
        // makes them a whole part.
        std::optional<std::pair<Field, std::string>> spaceAfter;
        // Where the model sent the focus, until the field's visit comes.
        std::optional<std::pair<Field, Caret>> arrival;
    };
    TypedLine typed_;
};

template <typename Action>
bool Form1Model::Recorded(StepName step, Action act) {
    if (acting_) {
        act();
        return false;
    }
    acting_ = true;
    CalculatorMoment before = Moment();
    const std::uint64_t told = win.Announced;
    std::string earlier = std::exchange(win.Announcement, {});
    act();
    acting_ = false;
    if (win.Announced == told) win.Announcement = std::move(earlier);
    if (SameCalculation(before.calc, calc)) return false;
    history_.Push(std::move(before), step);
    typing_.reset();
    return true;
}

}  // namespace vendilo
