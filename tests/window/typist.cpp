/*
 * Drives a form model the way a window would, holding only the focused field and its selection,
 * while every text stays in the model. A key or paste is offered to the model first; if the model
 * does not take it, the text is spliced in here and handed back as a field change. Focus and
 * selection counters read before each call show afterwards whether the model moved either.
 */
#include "tests/window/typist.h"

#include <algorithm>

namespace vendilo::test {

namespace {

int Length(const std::string& text) { return static_cast<int>(text.size()); }

}  // namespace

Typist::Typist(Form1Model& m, Field start) : m_(m), focus_(start) { Visit(start); }

void Typist::Visit(Field f) {
    focus_ = f;
    m_.Text_GotFocus(f, at_.start, at_.length);
}

// The counters and text must come from before the model call. A focus move outranks a new
// selection, which outranks a text change; with none of them the selection stays.
void Typist::Follow(int moves, int selections, const std::string& textBefore) {
    if (m_.win.Focus_Moves != moves) return Visit(m_.win.Focus_Field);
    const std::string& now = m_.calc.Text(focus_);
    if (m_.win.Focus_Selections != selections) {
        at_ = {0, Length(now)};
    } else if (now != textBefore) {
        // The window shows the new text with the caret where it was, within it.
        at_ = {std::min(at_.start, Length(now)), 0};
    }
}

void Typist::Type(std::u32string_view keys) {
    for (char32_t c : keys) {
        const int moves = m_.win.Focus_Moves, selections = m_.win.Focus_Selections;
        // Copied before the key goes in, because handling it may rewrite the field.
        const std::string before = m_.calc.Text(focus_);
        const KeyVerdict verdict = m_.Text_KeyPress(focus_, c, at_);
        if (verdict != KeyVerdict::Taken) {
            Insert(std::string(1, static_cast<char>(c)), verdict);
            continue;
        }
        Follow(moves, selections, before);
    }
}

void Typist::Paste(std::string_view text) {
    const int moves = m_.win.Focus_Moves, selections = m_.win.Focus_Selections;
    const std::string before = m_.calc.Text(focus_);
    const KeyVerdict verdict = m_.Text_Paste(focus_, text, at_);
    if (verdict != KeyVerdict::Taken) return Insert(text, verdict);
    Follow(moves, selections, before);
}

// With "123" and selection {2, 1}, typing "4" gives "12" + "4" = "124" and caret 3.
void Typist::Insert(std::string_view typed, KeyVerdict verdict) {
    const std::string& text = m_.calc.Text(focus_);
    if (verdict == KeyVerdict::TypeOverAll) at_ = {0, Length(text)};
    const auto start = static_cast<std::size_t>(at_.start);
    const std::string edited = text.substr(0, start) + std::string(typed) +
                               text.substr(start + static_cast<std::size_t>(at_.length));
    Changed(edited, at_.start + static_cast<int>(typed.size()));
}

// Without a selection, caret 2 in "123" removes the "2", leaving "13" and caret 1.
void Typist::BackSpace() {
    const std::string& text = m_.calc.Text(focus_);
    if (at_.length == 0 && at_.start == 0) return;
    const int from = at_.length > 0 ? at_.start : at_.start - 1;
    const int to = at_.start + at_.length;
    Changed(
        text.substr(0, static_cast<std::size_t>(from)) + text.substr(static_cast<std::size_t>(to)),
        from);
}

void Typist::Changed(const std::string& typed, int caret) {
    const int moves = m_.win.Focus_Moves, selections = m_.win.Focus_Selections;
    m_.Text_Change(focus_, typed);
    const std::string& kept = m_.calc.Text(focus_);
    if (const std::optional<FieldSelection> at = CaretAfterRule(typed, kept))
        at_ = *at;
    else
        at_ = {std::min(caret, Length(kept)), 0};
    // Passing the kept text makes Follow see no text change, so the caret set above survives
    // unless a counter moved.
    Follow(moves, selections, kept);
}

void Typist::CaretTo(int position) { Select({position, 0}); }

void Typist::Select(FieldSelection range) {
    at_ = range;
    // The model learns only the field; the position reaches it with the next key or paste.
    m_.Text_CaretPlaced(focus_);
}

void Typist::Run(Command c) {
    const int moves = m_.win.Focus_Moves, selections = m_.win.Focus_Selections;
    const std::string before = m_.calc.Text(focus_);
    m_.Run(c);
    Follow(moves, selections, before);
}

std::string Written(const Term& t) {
    std::string out = t.negative ? "-" : "";
    // A compound number shows its whole part even when it is 0.
    if (t.compound) out += std::to_string(t.whole) + " ";
    return out + std::to_string(t.numerator) + "/" + std::to_string(t.denominator);
}

}  // namespace vendilo::test
