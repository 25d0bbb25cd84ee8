/*
 * Checks what one user event does to the window, comparing the model and the widgets with
 * independently worked reference arithmetic. beforeEvent takes a snapshot, the handlers connected
 * to button and field signals judge clicks and edits while the event runs, and afterEvent settles
 * what is left, runs checkModel and checkWidgets and returns the collected failures. A press
 * stores the operands in pressed_, and the click that follows uses them up. consumed_ marks how
 * many of the port's messages are already explained, and fresh_ tells which cache slots can be
 * compared with their fields. beforeEvent must therefore come before the event and afterEvent
 * after it.
 */
#include "tests/soak/window_checks.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <numeric>
#include <sstream>

#include "i18n/entry_notes.h"
#include "i18n/string_table.h"
#include "i18n/too_large_text.h"
#include "i18n/typing_notes.h"
#include "i18n/working_texts.h"
#include "tests/soak/window_events.h"
#include "tests/support/escape.h"
#include "tests/support/expected_texts.h"
#include "tests/support/field_facts.h"
#include "tests/support/window_probe.h"
#include "tests/support/working_reference.h"
#include "ui/number_field.h"

using namespace vendilo::ui;

using vendilo::Field;

namespace vendilo::test {

namespace {

// Compared as it stands in every language, unlike the error title, which is looked up by language.
constexpr std::string_view kAboutTitle = "About author and program.";

Field Num(int k) { return k == 0 ? Field::txt1U : Field::txt2U; }
Field Den(int k) { return k == 0 ? Field::txt1D : Field::txt2D; }
Field Whole(int k) { return k == 0 ? Field::txt1F : Field::txt2F; }

// Values of the texts that fields and labels hold: canonical or start texts, which read exactly.
std::int64_t V(std::string_view text) { return vendilo::test::ExpectedValue(text).value_or(-1); }

// A bool passed here widens to 0 or 1, which is how the failure texts print flags.
std::string Str(std::int64_t v) { return std::to_string(v); }

// A text of a note that has a value in it: its words either side of the value.
bool OfNote(std::string_view text, std::string_view note) {
    // With the note "max {} ok", the text "max 12 ok" matches: it starts with "max " and ends with
    // " ok". A note without a placeholder must match whole.
    const std::size_t at = note.find("{}");
    if (at == std::string_view::npos) return text == note;
    // The length test asks for at least one character of value and keeps the two ends from
    // overlapping. For "a{}a" the text "a" would pass both end tests, but its length 1 is not
    // above 2.
    return text.size() > note.size() - 2 && text.starts_with(note.substr(0, at)) &&
           text.ends_with(note.substr(at + 2));
}

std::string_view Text(int lang, std::string_view code) {
    return vendilo::test::ExpectedText(lang, code);
}

// Writes a negative compound entry with whole part 2 and fraction 1/3 as "-2 1/3". The whole part
// is left out in fraction form.
std::string Shown(const Entry& e) {
    return (e.negative ? "-" : "") + (e.compound ? Str(e.w) + " " : "") + Str(e.u) + "/" + Str(e.d);
}

// Compares the parts, not the value: 1/2 and 2/4 are different here. A refused conversion has to
// leave the operand exactly as it was, so equal value is not enough.
bool Same(const Entry& x, const Entry& y) {
    return x.negative == y.negative && x.compound == y.compound && x.u == y.u && x.d == y.d &&
           x.w == y.w;
}

}  // namespace

// The base part adds its own counters. A counter added to WindowCounts needs a line here too, or
// it is lost when runs are summed.
WindowCounts& WindowCounts::operator+=(const WindowCounts& o) {
    Counts::operator+=(o);
    disabledClicks += o.disabledClicks;
    aboutMessages += o.aboutMessages;
    popups += o.popups;
    edits += o.edits;
    return *this;
}

// The form must already have its buttons and fields under their object names, because the results
// of findChild are used without a test. Qt calls slots in the order they were connected, so the
// window's own handlers have to be connected before this constructor runs.
WindowChecks::WindowChecks(Form1& form, const vendilo::test::RecordingPort& port)
    : form_(form), port_(port) {
    // Connected after the window's own handlers, so a click has run its handler when these run.
    auto* calculate = form.findChild<QPushButton*>(QStringLiteral("CmdCalculate"));
    // The pressed signal comes before clicked, so the snapshot holds the state that the click's
    // handler is about to work on.
    connect(calculate, &QPushButton::pressed, this, [this] { pressed_ = take(); });
    connect(calculate, &QPushButton::clicked, this, [this] { calculated(); });
    // The first two names are the operand buttons and the third the result's. Within a pair, index
    // 0 reduces and index 1 converts, so the object name "cmdR_1" is the result's convert button.
    const char* pairs[] = {"Cmd1", "Cmd2", "cmdR"};
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < 2; ++i) {
            auto* button = form.findChild<QPushButton*>(
                QStringLiteral("%1_%2").arg(QLatin1String(pairs[k])).arg(i));
            connect(button, &QPushButton::pressed, this, [this] { pressed_ = take(); });
            if (k < 2)
                connect(button, &QPushButton::clicked, this,
                        [this, k, i] { operandClicked(k, i); });
            else
                connect(button, &QPushButton::clicked, this, [this, i] { resultClicked(i); });
        }
    }
    // The document tells of a change before the field does, and the field tells the window
    // before it tells these checks.
    for (int i = 0; i < vendilo::kFieldCount; ++i) {
        NumberField* field = form.field(static_cast<Field>(i));
        // Seeds the last known text, so that the first edit has a real earlier text to be measured
        // against.
        documents_[static_cast<std::size_t>(i)] = field->toPlainText();
        connect(field->document(), &QTextDocument::contentsChange, this,
                [this, i] { documentChanged(i); });
        connect(field, &QPlainTextEdit::textChanged, this, [this, i] { editHandled(i); });
    }
}

// Notes an edit at the moment the document changes, for editHandled to judge once the window has
// reacted.
void WindowChecks::documentChanged(int i) {
    const auto at = static_cast<std::size_t>(i);
    const auto f = static_cast<Field>(i);
    NumberField* field = form_.field(f);
    const QString before = documents_[at];
    // Stored before the return for blocked signals, so that a text the window wrote itself becomes
    // the `before` of the next edit.
    documents_[at] = field->toPlainText();
    if (field->signalsBlocked()) return;  // the window showing the model's text
    // Nothing typed or pasted makes a text longer than the limit; deleting shortens it.
    const int length = NumberField::modelLength(documents_[at]);
    // A text over the limit is a fault only if the edit did not shorten it. Going from three
    // characters over to one over passes; going from exactly the limit to one over fails, and so
    // does replacing an overlong text by another of the same length.
    if (length > vendilo::kFieldMaxLength && length >= NumberField::modelLength(before))
        fail(std::string(kFieldNames[at]) + " took \"" +
             Escaped(NumberField::modelForm(documents_[at]).toStdString()) + "\" from \"" +
             Escaped(NumberField::modelForm(before).toStdString()) + "\", past the limit");
    // The window has not handled the change yet, so the model still gives the text from before the
    // edit. A second document change before the field's signal replaces this record.
    edits_[at] = Edit{documents_[at], form_.model().calc.Text(f)};
}

// The model holds the canonical form of the edited text: the number that the exact reference
// reads from it (or the neighbour a double may honestly round to), a zero denominator being 1.
// A document that shows just the model's text (a paragraph for CR LF) changes nothing.
void WindowChecks::editHandled(int i) {
    const auto at = static_cast<std::size_t>(i);
    // The field can signal without a recorded edit, and then there is nothing to compare.
    if (!edits_[at]) return;
    const Edit edit = *edits_[at];
    // Clearing the record marks the edit as answered; afterEvent reports a record that is still
    // set.
    edits_[at].reset();
    ++counts_.edits;
    const auto f = static_cast<Field>(i);
    const std::string& model = form_.model().calc.Text(f);
    const std::string typed = NumberField::modelForm(edit.shown).toStdString();
    std::vector<std::string> allowed;
    // When the field shows just what the model held, the model must keep its text character for
    // character, even if that text is not canonical.
    if (edit.shown == NumberField::shownForm(probe::q(edit.modelBefore))) {
        allowed.push_back(edit.modelBefore);
    } else {
        const auto v = vendilo::test::ExpectedValues(typed);
        const bool denominator = f == Field::txt1D || f == Field::txt2D;
        // The exact value goes in first because the failure message quotes allowed.front(). For a
        // typed "0" a denominator field must hold "1", while a numerator field must hold "0".
        for (std::int64_t x : {v.exact, v.rounded})
            allowed.push_back(Str(denominator && x == 0 ? 1 : x));
    }
    if (std::find(allowed.begin(), allowed.end(), model) == allowed.end())
        fail(std::string(kFieldNames[at]) + " holds \"" + Escaped(model) +
             "\" after the field showed \"" + Escaped(typed) + "\", expected \"" +
             Escaped(allowed.front()) + "\"");
}

// Gathers in one value what a click may change, so that the states at press and after the click
// can be compared part by part.
WindowChecks::Operands WindowChecks::take() const {
    const auto& c = form_.model().calc;
    Operands o;
    // The visibility of the minus bar stands for the sign, and that of the whole part for the
    // compound form. V turns an unreadable text into -1 instead of stopping.
    o.a = {c.S1_Visible, c.txt1F_Visible, V(c.Text(Field::txt1U)), V(c.Text(Field::txt1D)),
           V(c.Text(Field::txt1F))};
    o.b = {c.S2_Visible, c.txt2F_Visible, V(c.Text(Field::txt2U)), V(c.Text(Field::txt2D)),
           V(c.Text(Field::txt2F))};
    o.operation = static_cast<int>(c.Operation);
    o.lang = c.Lang;
    o.lblRU = c.lblRU_Caption;
    o.lblRD = c.lblRD_Caption;
    o.lblRF = c.lblRF_Caption;
    o.SR = c.SR_Visible;
    o.lblRF_Visible = c.lblRF_Visible;
    // The order is numerator and denominator of the first operand, then of the second. Other
    // checks count on it: index 2 is the second numerator.
    o.cache = {c.N1, c.D1, c.N2, c.D2};
    // The number of messages so far is the index of the first message that the click can add.
    o.messages = port_.messages.size();
    // An unchanged revision after the click tells calculated() that no new calculation was made.
    o.tape = form_.model().TapeRecord().Revision();
    return o;
}

// The messages shown since `from` must be one error box with `text`, or none for an empty text.
std::string WindowChecks::newMessages(std::size_t from, std::string_view text) {
    // `from` must be an earlier size of the same list, since this unsigned subtraction would wrap
    // round if it were larger than the present size.
    const std::size_t count = port_.messages.size() - from;
    // Moved on before the checks, so a wrong message is reported here once and not again by
    // afterEvent as unexpected.
    consumed_ = port_.messages.size();
    const std::size_t want = text.empty() ? 0 : 1;
    if (count != want)
        return Str(static_cast<std::int64_t>(count)) + " messages, expected " +
               Str(static_cast<std::int64_t>(want));
    if (count == 0) return {};
    const vendilo::test::ShownMessage& m = port_.messages[from];
    const int lang = form_.model().calc.Lang;
    // The text, the title in the current language and the error icon must all agree. An empty
    // return means that the messages are as expected.
    if (m.text != text || m.title != Text(lang, "041") || m.icon != vendilo::MessageIcon::Error)
        return "message \"" + m.text + "\" titled \"" + m.title + "\", expected \"" +
               std::string(text) + "\"";
    return {};
}

// Checks the newest entry of the tape: its steps must be sound and end in the term that is shown.
// It does not ask whether this event added the entry; that is left to the caller.
void WindowChecks::lastWorkingEndsIn(const vendilo::Term& shown, const std::string& what) {
    const vendilo::Tape& tape = form_.model().TapeRecord();
    // The return also guards the index Count() - 1 below, which has no meaning for an empty tape.
    if (tape.Count() == 0) return fail(what + "no working on the tape");
    const vendilo::Working& working = tape.Entry(tape.Count() - 1);
    counts_.workingSteps += working.count;
    const std::string fault = vendilo::test::WorkingFault(working, shown);
    if (!fault.empty()) fail(what + "working: " + fault);
}

// Runs after the window has calculated. The operands of the press go through the reference method
// again, and the labels, sign, cache, messages and tape are held against its outcome, which is a
// result, a division by zero or a number too large.
void WindowChecks::calculated() {
    calculatedNow_ = true;
    for (bool& f : fresh_) f = false;  // the cache now holds working values
    // The snapshot is good for one click. It is cleared here and in beforeEvent, so a click cannot
    // be judged by an older press.
    if (!pressed_) return fail("calculation without a press of CmdCalculate");
    const Operands before = *pressed_;
    pressed_.reset();
    const auto& c = form_.model().calc;
    const auto r = vendilo::test::School(before.operation, before.a, before.b);
    const std::string what = "calculation " + Str(before.operation) + " of " + Shown(before.a) +
                             " and " + Shown(before.b) + ": ";
    auto expect = [&](bool holds, const std::string& detail) {
        if (!holds) fail(what + detail);
    };
    // The calculation shown already is not made again: nothing changes, nothing is recorded.
    if (form_.model().TapeRecord().Revision() == before.tape) {
        const Operands now = take();
        expect(now.lblRU == before.lblRU && now.lblRD == before.lblRD &&
                   now.lblRF == before.lblRF && now.SR == before.SR &&
                   now.lblRF_Visible == before.lblRF_Visible && now.cache == before.cache &&
                   now.messages == before.messages,
               "made again without a working, yet the result changed");
        return;
    }
    // A calculation leaves the result as a plain fraction, even if the previous one was shown with
    // a whole part. The hidden label must then read "0", since other code adds its value in.
    expect(!c.lblRF_Visible && c.lblRF_Caption == "0", "result left in compound form");
    lastWorkingEndsIn(c.ResultTerm(), what);
    const std::array<std::int64_t, 4> cache{c.N1, c.D1, c.N2, c.D2};
    if (r.outcome == Outcome::Shown) {
        ++counts_.calculations;
        const std::string m = newMessages(before.messages, {});
        expect(m.empty(), m);
        // The digits are compared as text, so a result of equal value in other terms, such as 6/4
        // for 3/2, fails here.
        expect(
            c.lblRU_Caption == r.numerator.get_str() && c.lblRD_Caption == r.denominator.get_str(),
            "shows " + c.lblRU_Caption + "/" + c.lblRD_Caption + ", expected " +
                r.numerator.get_str() + "/" + r.denominator.get_str());
        expect(c.SR_Visible == r.negative, "minus bar " + Str(c.SR_Visible));
        // The cache must hold the operands as the reference method worked with them, which need
        // not be the numbers in the fields.
        const std::array<std::int64_t, 4> want{mpz_class(r.n1).get_si(), mpz_class(r.d1).get_si(),
                                               mpz_class(r.n2).get_si(), mpz_class(r.d2).get_si()};
        expect(cache == want, "operand cache " + Str(cache[0]) + "/" + Str(cache[1]) + " " +
                                  Str(cache[2]) + "/" + Str(cache[3]));
        // A second check, by value and apart from the reference method's steps. The denominator is
        // raised to at least 1 because canonicalize must not meet a zero denominator. The labels
        // carry no sign, so a visible minus bar turns 5/6 into -5/6.
        mpq_class shown(mpz_class(V(c.lblRU_Caption)),
                        mpz_class(std::max<std::int64_t>(1, V(c.lblRD_Caption))));
        shown.canonicalize();
        if (c.SR_Visible) shown = -shown;
        const mpq_class exact = vendilo::test::Exact(before.operation, before.a, before.b);
        expect(shown == exact,
               "shows the value " + shown.get_str() + ", exactly it is " + exact.get_str());
        return;
    }
    // Refused: the message, and the previous result stays, folded into fraction form.
    const bool byZero = r.outcome == Outcome::DivideByZero;
    // The choice yields the counter itself, so just the one that fits the outcome goes up.
    ++(byZero ? counts_.divideByZero : counts_.tooLarge);
    const std::string m = newMessages(
        before.messages, byZero ? Text(before.lang, "042") : vendilo::TooLargeText(before.lang));
    expect(m.empty(), m);
    // A previous result of 2 3/4 must now read 11/4, as 4 * 2 + 3 = 11. In fraction form the whole
    // part is "0" and the numerator stays. Big integers keep the product from overflowing.
    const mpz_class folded = mpz_class(V(before.lblRD)) * V(before.lblRF) + V(before.lblRU);
    expect(c.lblRU_Caption == folded.get_str() && c.lblRD_Caption == before.lblRD,
           "refused, yet shows " + c.lblRU_Caption + "/" + c.lblRD_Caption);
    // The previous sign stays, except that a zero result has no minus bar.
    expect(c.SR_Visible == (before.SR && folded != 0), "refused, minus bar " + Str(c.SR_Visible));
    if (byZero) {
        // A refused division by zero may change one slot, the second numerator, which becomes 0.
        // The other three must be as they were at the press.
        std::array<std::int64_t, 4> want = before.cache;
        want[2] = 0;
        expect(cache == want, "operand cache changed by a refused division");
    }
}

// Judges a reduction (index 0) or a conversion (index 1) of operand k by comparing the operand at
// the press with the one after the handler. The value must survive both, and the form may change
// only by a conversion.
void WindowChecks::operandClicked(int k, int index) {
    if (!pressed_) return fail("operand button without a press");
    const Operands before = *pressed_;
    pressed_.reset();
    const Operands after = take();
    const Entry& was = k == 0 ? before.a : before.b;
    const Entry& is = k == 0 ? after.a : after.b;
    const std::string what =
        std::string(k == 0 ? "Cmd1" : "Cmd2") + "(" + Str(index) + ") on " + Shown(was) + ": ";
    // Done before the cases are told apart, so a refused conversion must leave a sound working
    // too. OperandTerm counts the operands from 1, k from 0.
    lastWorkingEndsIn(form_.model().calc.OperandTerm(k + 1), what);
    if (index == 0) {
        ++counts_.reductions;
        const std::string m = newMessages(before.messages, {});
        if (!m.empty()) fail(what + m);
        // 6/8 must become 3/4 and keep its form. As gcd(0, d) is d, a zero passes only as 0/1: 0/5
        // would fail.
        if (is.compound != was.compound || std::gcd(is.u, is.d) != 1)
            fail(what + "reduced to " + Shown(is));
    } else if (port_.messages.size() > before.messages) {
        // A conversion that brought up a message counts as refused. That message must be the one
        // for numbers too large, and the operand must be untouched, which is stricter than the
        // value check that the return skips.
        ++counts_.refusedConversions;
        const std::string m = newMessages(before.messages, vendilo::TooLargeText(before.lang));
        if (!m.empty()) fail(what + m);
        if (!Same(was, is)) fail(what + "refused, yet the operand became " + Shown(is));
        return;
    } else {
        ++counts_.conversions;
        consumed_ = port_.messages.size();
        // A conversion has to switch the form, as from 7/4 to 1 3/4 or back.
        if (is.compound == was.compound) fail(what + "form unchanged: " + Shown(is));
    }
    // The sign is compared by itself because a zero has the same value with and without its minus
    // bar.
    if (is.negative != was.negative || vendilo::test::Value(was) != vendilo::test::Value(is))
        fail(what + "the value changed to " + Shown(is));
}

// The counterpart of operandClicked for the result, which is read from the labels. No message is
// allowed here, so a conversion of the result has no refused case.
void WindowChecks::resultClicked(int index) {
    if (!pressed_) return fail("result button without a press");
    const Operands before = *pressed_;
    pressed_.reset();
    const Operands after = take();
    // Rebuilds the signed value: 1 3/4 gives (3 + 4 * 1) / 4 = 7/4. In fraction form the whole
    // part reads "0" and adds nothing.
    auto value = [](const Operands& o) {
        const std::int64_t u = V(o.lblRU), d = std::max<std::int64_t>(1, V(o.lblRD)),
                           w = V(o.lblRF);
        mpq_class v(mpz_class(u) + mpz_class(d) * w, mpz_class(d));
        v.canonicalize();
        // Negating an mpq_class gives an expression type, so it is wrapped to give both branches
        // of the choice the same type.
        return o.SR ? mpq_class(-v) : v;
    };
    const std::string what = "cmdR(" + Str(index) + ") on " +
                             (before.lblRF_Visible ? before.lblRF + " " : "") + before.lblRU + "/" +
                             before.lblRD + ": ";
    const std::string m = newMessages(before.messages, {});
    if (!m.empty()) fail(what + m);
    lastWorkingEndsIn(form_.model().calc.ResultTerm(), what);
    if (index == 0) {
        ++counts_.reductions;
        // As for the operands, the fraction must be in lowest terms, with zero passing only as
        // 0/1, and the whole part must stay shown or hidden as it was.
        if (std::gcd(V(after.lblRU), V(after.lblRD)) != 1 ||
            after.lblRF_Visible != before.lblRF_Visible)
            fail(what + "reduced to " + after.lblRU + "/" + after.lblRD);
    } else {
        ++counts_.conversions;
        if (after.lblRF_Visible == before.lblRF_Visible) fail(what + "form unchanged");
    }
    if (value(before) != value(after))
        fail(what + "the value changed to " + value(after).get_str());
}

// Call this just before each event. fresh_, changed_ and languageChosen_ are left alone, since
// they carry what earlier events showed over to the next one.
void WindowChecks::beforeEvent() {
    failures_.clear();
    pressed_.reset();
    // Starting from 0 counts on the port holding only messages of the coming event, because
    // afterEvent goes through the list from here.
    consumed_ = 0;
    calculatedNow_ = false;
    before_ = dump();
    const auto& c = form_.model().calc;
    aboutBefore_ = c.AboutClicks;
    for (std::size_t i = 0; i < textsBefore_.size(); ++i)
        textsBefore_[i] = c.Text(static_cast<Field>(i));
    tapeBefore_ = form_.model().TapeRecord().Revision();
}

// Settles the event in an order that matters: a typed calculation is found first, as it claims its
// messages and decides which cache slots are fresh. Only then are the remaining messages, the
// cache marks and the state judged. An empty return means that nothing failed.
std::string WindowChecks::afterEvent(bool mustChangeNothing) {
    const auto& c = form_.model().calc;
    counts_.popups += port_.popups.size();

    // A key typed into a field can calculate too ("=", or an operation after the second number):
    // its working must be sound and end in what is shown, the message of a refusal is its own,
    // and the cache then holds working values, as after a press of CmdCalculate.
    const vendilo::Tape& tape = form_.model().TapeRecord();
    // calculatedNow_ is already set if the button's own check ran. Reductions and conversions move
    // the tape as well, so the kind of the newest entry has to tell a calculation from them.
    if (!calculatedNow_ && tape.Revision() != tapeBefore_ && tape.Count() > 0) {
        const vendilo::WorkingKind kind = tape.Entry(tape.Count() - 1).kind;
        if (kind == vendilo::WorkingKind::Calculation ||
            kind == vendilo::WorkingKind::DivisionByZero ||
            kind == vendilo::WorkingKind::TooLarge) {
            calculatedNow_ = true;
            for (bool& f : fresh_) f = false;
            lastWorkingEndsIn(c.ResultTerm(), "typed calculation: ");
            while (consumed_ < port_.messages.size() &&
                   port_.messages[consumed_].title == Text(c.Lang, "041"))
                ++consumed_;
        }
    }

    // Messages not accounted for by a calculation or conversion can only be the About message,
    // shown once when the count of the gesture reaches 5.
    std::size_t about = 0;
    for (std::size_t i = consumed_; i < port_.messages.size(); ++i) {
        const vendilo::test::ShownMessage& m = port_.messages[i];
        if (m.title == kAboutTitle && m.icon == vendilo::MessageIcon::None)
            ++about;
        else
            fail("unexpected message \"" + m.text + "\" titled \"" + m.title + "\"");
    }
    counts_.aboutMessages += about;
    // One message is due when the count crosses 5 within this event: from 4 to 5 gives one, from 3
    // to 4 or from 5 to 6 none.
    const std::size_t wantAbout = aboutBefore_ < 5 && c.AboutClicks >= 5 ? 1 : 0;
    if (about != wantAbout)
        fail("About message shown " + Str(static_cast<std::int64_t>(about)) +
             " times, count went from " + Str(aboutBefore_) + " to " + Str(c.AboutClicks));

    // An undo or redo brings back an earlier state whole, its cache included: what the cache
    // holds is not known from here, and a field may hold its start text again.
    const bool historyMoved = c.Status == vendilo::PhraseText(c.Lang, vendilo::Phrase::Undone) ||
                              c.Status == vendilo::PhraseText(c.Lang, vendilo::Phrase::Redone);
    if (historyMoved) {
        // Nothing is known of the cache now, so no slot is compared until a later change refreshes
        // it. A field back at its start text is again excused from being canonical.
        for (bool& f : fresh_) f = false;
        for (std::size_t i = 0; i < vendilo::kFieldCount; ++i)
            if (c.Text(static_cast<Field>(i)) == kStartTexts[i]) changed_[i] = false;
    }
    // A change handler refreshes its cache entry; a calculation leaves working values there.
    for (int i = 0; i < vendilo::kFieldCount && !historyMoved; ++i) {
        const auto f = static_cast<Field>(i);
        // Whole parts have no slot in the cache, and a field whose text did not change refreshed
        // nothing.
        if (f == Field::txt1F || f == Field::txt2F ||
            c.Text(f) == textsBefore_[static_cast<std::size_t>(i)])
            continue;
        // The first three fields belong to the first operand, whose slots start at 0; the second's
        // start at 2. A changed txt2D marks slot 2 + 1 = 3, which is D2.
        const std::size_t k = i < 3 ? 0 : 2;
        fresh_[k + (f == Field::txt1D || f == Field::txt2D ? 1 : 0)] = !calculatedNow_;
    }

    // Meant for clicks on disabled buttons. The comparison sees what dump() writes out and nothing
    // else.
    if (mustChangeNothing) {
        ++counts_.disabledClicks;
        const std::string after = dump();
        if (after != before_)
            fail("a click on a disabled button changed the model:\n  before " + before_ +
                 "\n  after  " + after);
    }
    // A record still here means that the document changed but the field's signal never reached
    // editHandled.
    for (std::size_t i = 0; i < edits_.size(); ++i)
        if (edits_[i])
            fail(std::string(kFieldNames[i]) + " changed, and the window was never told");
    checkModel();
    checkWidgets();
    return failures_;
}

// Checks the rules that the model must keep after any event, whatever it was. Apart from changed_,
// fresh_ and languageChosen_ it needs no memory of earlier states.
void WindowChecks::checkModel() {
    const vendilo::Form1Model& m = form_.model();
    const auto& c = m.calc;
    const auto& w = m.win;
    const int lang = c.Lang;
    // Stops here because the language and the operation serve as indexes and text codes further
    // down.
    if (lang < 1 || lang > 4) return fail("Lang " + Str(lang));
    if (static_cast<int>(c.Operation) < 1 || static_cast<int>(c.Operation) > 4)
        return fail("Operation " + Str(static_cast<int>(c.Operation)));

    for (std::size_t i = 0; i < vendilo::kFieldCount; ++i) {
        const std::string& t = c.Text(static_cast<Field>(i));
        // Start texts need not be canonical. Once a field has differed from its start text it is
        // held to the canonical form, also if the same text returns.
        if (t != kStartTexts[i]) changed_[i] = true;
        if (changed_[i] && !Canonical(t))
            fail(std::string(kFieldNames[i]) + " holds \"" + Escaped(t) +
                 "\", which is not canonical");
    }

    // The columns are plus, minus, fraction and compound, and the checks below pick them by
    // number.
    const vendilo::MenuItem* items[2][4] = {{&c.mnuNOFP, &c.mnuNOFN, &c.mnuNOFF, &c.mnuNOFC},
                                            {&c.mnuNOSP, &c.mnuNOSN, &c.mnuNOSF, &c.mnuNOSC}};
    const vendilo::Toolbar* bars[2] = {&c.NOFT, &c.NOST};
    const bool negative[2] = {c.S1_Visible, c.S2_Visible};
    const bool compound[2] = {c.txt1F_Visible, c.txt2F_Visible};
    const bool compoundVars[2] = {c.FirstCompound, c.SecondCompound};
    const vendilo::ButtonPair* pairs[3] = {&c.Cmd1, &c.Cmd2, &c.cmdR};
    const std::array<std::int64_t, 4> cache{c.N1, c.D1, c.N2, c.D2};
    for (int k = 0; k < 2; ++k) {
        const std::string who = k == 0 ? "first number: " : "second number: ";
        const bool neg = negative[k], com = compound[k];
        // Both marks are tested, so exactly one of the two is checked: the first without a minus
        // bar, the second with it.
        if (items[k][0]->checked == neg || items[k][1]->checked != neg)
            fail(who + "sign check marks do not follow the minus bar");
        const vendilo::Toolbar& bar = *bars[k];
        // The sign buttons are found by their positions 1 and 2, the form buttons by key. Moving a
        // sign button on the toolbar would therefore upset this check.
        if (bar.Button(1).pressed == neg || bar.Button(2).pressed != neg)
            fail(who + "pressed sign button does not follow the minus bar");
        if (items[k][2]->checked == com || items[k][3]->checked != com)
            fail(who + "form check marks do not follow the whole part");
        if (bar.Button(bar.IndexOf("tbrFra")).pressed == com ||
            bar.Button(bar.IndexOf("tbrCom")).pressed != com)
            fail(who + "pressed form button does not follow the whole part");
        if (compoundVars[k] != com) fail(who + "form variable does not follow the whole part");
        // The convert caption depends on the present form, so each conversion has to swap it, and
        // a change of language has to renew it.
        if (pairs[k]->Caption[1] != Text(lang, com ? "023" : "024"))
            fail(who + "convert caption \"" + pairs[k]->Caption[1] + "\"");
        if (pairs[k]->Caption[0] != Text(lang, "022"))
            fail(who + "reduce caption \"" + pairs[k]->Caption[0] + "\"");

        const std::int64_t u = V(c.Text(Num(k))), d = V(c.Text(Den(k))), wh = V(c.Text(Whole(k)));
        // Also catches an unreadable denominator, for which V gives -1.
        if (d < 1) fail(who + "denominator below 1");
        if (!com && wh != 0) fail(who + "hidden whole part has the value " + Str(wh));
        if (pairs[k]->Enabled[0] != Reducible(u, d))
            fail(who + "reduce button does not follow the divisor rule");
        if (com && !pairs[k]->Enabled[1]) fail(who + "convert button disabled in compound form");
        // Tested in one direction only: with 7/4 the button must be enabled, but with 3/4 in
        // fraction form either state passes. The result's button has a stricter rule below.
        if (d <= u && !pairs[k]->Enabled[1])
            fail(who + "convert button disabled with a whole unit in the fraction");
        for (int j = 0; j < 2; ++j) {
            // The slot follows the cache order: the second operand's denominator is 2 * 1 + 1 = 3.
            const std::size_t at = 2 * static_cast<std::size_t>(k) + static_cast<std::size_t>(j);
            const std::int64_t field = j == 0 ? u : d;
            if (fresh_[at] && cache[at] != field)
                fail(who + "cache " + Str(cache[at]) + " after a change, the field holds " +
                     Str(field));
        }
    }

    if (!Canonical(c.lblRU_Caption) || !Canonical(c.lblRD_Caption) || !Canonical(c.lblRF_Caption))
        fail("result: label not canonical");
    const std::int64_t u = V(c.lblRU_Caption), d = V(c.lblRD_Caption), wh = V(c.lblRF_Caption);
    if (d < 1) fail("result: denominator below 1");
    if (!c.lblRF_Visible && c.lblRF_Caption != "0")
        fail("result: hidden whole part \"" + c.lblRF_Caption + "\"");
    if (c.cmdR.Enabled[0] != Reducible(u, d))
        fail("result: reduce button does not follow the divisor rule");
    if (c.lblRF_Visible && !c.cmdR.Enabled[1])
        fail("result: convert button disabled in compound form");
    // In fraction form this must hold both ways: enabled for 7/4, disabled for 3/4.
    if (!c.lblRF_Visible && c.cmdR.Enabled[1] != (d <= u && u != 0))
        fail("result: convert button does not follow the whole-unit rule");
    // A zero result may not carry a minus bar. The operands are not held to this.
    if (u == 0 && wh == 0 && c.SR_Visible) fail("result: zero with a minus bar");
    if (c.cmdR.Caption[1] != Text(lang, c.lblRF_Visible ? "023" : "024"))
        fail("result: convert caption \"" + c.cmdR.Caption[1] + "\"");
    if (c.cmdR.Caption[0] != Text(lang, "022"))
        fail("result: reduce caption \"" + c.cmdR.Caption[0] + "\"");

    // A paste into an operand that was refused, cut to lowest terms or went in as the fraction a
    // decimal stands for says so instead, and so do an undo, a redo, a tape entry brought back
    // and a typed key that did not go in.
    using vendilo::Phrase;
    const Phrase pasteRefusals[] = {
        Phrase::PasteEmpty,      Phrase::PasteNotNumber, Phrase::PasteZeroDenominator,
        Phrase::PasteOutOfRange, Phrase::Undone,         Phrase::Redone,
        Phrase::Recalled};
    // Set for any accepted status other than the ready text, so it covers undo, redo, recall and
    // typing notes as well as pastes.
    bool pasteRefused = false;
    for (Phrase p : pasteRefusals)
        pasteRefused = pasteRefused || c.Status == vendilo::PhraseText(lang, p);
    // Count closes the enumeration, so a note added before it is accepted without a change here.
    // These notes can have a value in the middle and need OfNote; the typing notes are compared
    // whole.
    for (int i = 0; i < static_cast<int>(vendilo::EntryNote::Count); ++i)
        pasteRefused =
            pasteRefused ||
            OfNote(c.Status, vendilo::EntryNoteText(lang, static_cast<vendilo::EntryNote>(i)));
    for (int i = 0; i < static_cast<int>(vendilo::TypingNote::Count); ++i)
        pasteRefused = pasteRefused || c.Status == vendilo::TypingNoteText(
                                                       lang, static_cast<vendilo::TypingNote>(i));
    if (c.Status != Text(lang, "036") && !pasteRefused)
        fail("status \"" + std::string(c.Status) + "\" is not the ready text");

    // These keys and the menu lists below are in the order of Lang, 1 to 4, so language i stands
    // at index i - 1. A new language must go into the same place in each.
    static constexpr std::array<std::string_view, 4> kLgtKeys{"En", "Ru", "Lt", "De"};
    static constexpr std::array<std::string_view, 4> kFlagKeys{"EN", "RU", "LT", "DE"};
    const vendilo::MenuItem* operations[4] = {&w.mnuMOA, &w.mnuMOS, &w.mnuMOM, &w.mnuMOD};
    const vendilo::MenuItem* languages[4] = {&w.mnuEn, &w.mnuRu, &w.mnuLt, &w.mnuDE};
    const vendilo::MenuItem* viewLanguages[4] = {&w.mnuVEn, &w.mnuVRu, &w.mnuVLt, &w.mnuVDe};
    // A language handler checks its view menu item; until one has run, none is checked.
    for (const auto* item : viewLanguages)
        if (item->checked) languageChosen_ = true;
    // As long as no view menu language has been checked, the language must still be the first.
    if (!languageChosen_ && lang != 1) fail("Lang changed, yet no view menu language is checked");
    // Each of the four entries is compared with its own number, which proves that the right one is
    // marked and also that no other is.
    for (int i = 1; i <= 4; ++i) {
        const auto j = static_cast<std::size_t>(i - 1);
        if (operations[j]->checked != (i == static_cast<int>(c.Operation)))
            fail("operation check marks do not follow Operation");
        if (w.MOT.Button(i).pressed != (i == static_cast<int>(c.Operation)))
            fail("pressed operation button does not follow Operation");
        if (languages[j]->checked != (i == lang)) fail("language check marks do not follow Lang");
        if (languageChosen_ && viewLanguages[j]->checked != (i == lang))
            fail("view menu language check marks do not follow Lang");
        if (w.LGT.Button(w.LGT.IndexOf(kLgtKeys[j])).pressed != (i == lang))
            fail("pressed language button does not follow Lang");
    }
    if (w.CmdCalculate_Picture != static_cast<int>(c.Operation))
        fail("calculate button picture does not follow Operation");
    const auto l = static_cast<std::size_t>(lang - 1);
    if (w.Panels[3].text != kLgtKeys[l] || w.Panels[3].image != vendilo::ImageIndex(kFlagKeys[l]))
        fail("language panel does not follow Lang");
    // The operation texts are the layout's, as at the start (and again after an undo takes the
    // first choice back) with the sum as its operation, or the operation's in the language.
    const bool layoutTexts = static_cast<int>(c.Operation) == 1 &&
                             w.CmdCalculate_ToolTip == "Calculate sum" &&
                             w.fraAll_Caption[0] == "Sum" && w.fraAll_Caption[1] == "1st item." &&
                             w.fraAll_Caption[2] == "2nd item.";
    if (!layoutTexts) {
        if (w.CmdCalculate_ToolTip != Text(lang, TextCode(static_cast<int>(c.Operation))))
            fail("calculate tooltip \"" + w.CmdCalculate_ToolTip + "\"");
        // Each operation has three text codes in a row, starting at 10. The second frame (i = 1)
        // of operation 3 takes 10 + 3 * 2 + 1 = 17, and the last code in use is 21.
        for (int i = 0; i < 3; ++i)
            if (w.fraAll_Caption[static_cast<std::size_t>(i)] !=
                Text(lang, TextCode(10 + 3 * (static_cast<int>(c.Operation) - 1) + i)))
                fail("frame caption \"" + w.fraAll_Caption[static_cast<std::size_t>(i)] + "\"");
    }

    // View: each check mark is its part's visibility; the master item is checked when all are.
    const bool menus = w.mnuMO.visible;
    // mnuMO stands for all three top menus from here on, so they have to be shown or hidden
    // together.
    if (w.mnuNO.visible != menus || w.mnuLg.visible != menus)
        fail("view: the three top menus differ");
    const std::pair<const vendilo::MenuItem*, bool> parts[] = {
        {&w.mnuVMenu, menus},
        {&w.mnuVSBar, w.SBar1_Visible},
        {&w.mnuVMOT, w.CBar1.Item("MOT").visible},
        {&w.mnuVLGT, w.CBar1.Item("LGT").visible},
        {&w.mnuVNOFT, w.CBar2.Item("NOFT").visible},
        {&w.mnuVNOST, w.CBar2.Item("NOST").visible},
    };
    bool all = true;
    for (const auto& [item, shown] : parts) {
        if (item->checked != shown)
            fail("view: \"" + item->caption + "\" check mark differs from its part");
        // Built from the check marks, not from what is visible, so one wrong mark is not reported
        // a second time through the master item.
        all = all && item->checked;
    }
    if (w.mnuV.checked != all) fail("view: master check mark " + Str(w.mnuV.checked));
    if (w.mnuView.visible) fail("view: the view menu is in the menu bar");

    // The reverse is allowed: the timer may run while the count is 0.
    if (c.AboutClicks > 0 && !w.Lint_Enabled)
        fail("About count " + Str(c.AboutClicks) + " with Lint stopped");
}

// Compares the widgets with the model, first through the general probe and then for parts where
// the exact text or visibility matters. Last it looks for focus, popups and modal windows that
// would disturb later events.
void WindowChecks::checkWidgets() {
    const vendilo::Form1Model& m = form_.model();
    const auto& c = m.calc;
    for (const QString& line : probe::mismatches(form_)) fail("widget: " + line.toStdString());

    auto shows = [this](const char* name, bool want) {
        auto* w = form_.findChild<QWidget*>(QLatin1String(name));
        // isVisibleTo asks whether the widget would be seen if the form were shown, so the check
        // also holds while the form itself is hidden.
        if (w->isVisibleTo(&form_) != want)
            fail(std::string("widget: ") + name + " shown " + Str(!want) + ", model " + Str(want));
    };
    for (std::size_t i = 0; i < vendilo::kFieldCount; ++i) {
        const auto f = static_cast<Field>(i);
        NumberField* field = form_.field(f);
        // The model's text is first put into the form the field displays, since line breaks are
        // stored differently in a document.
        const QString want = NumberField::shownForm(probe::q(c.Text(f)));
        if (field->toPlainText() != want)
            fail("widget: " + std::string(kFieldNames[i]) + " shows \"" +
                 Escaped(field->toPlainText().toStdString()) + "\", model \"" + Escaped(c.Text(f)) +
                 "\"");
    }
    // The result's tooltip is its working as the model writes it now.
    if (form_.findChild<QGroupBox*>(QStringLiteral("fraAll_0"))->toolTip() !=
        probe::q(m.ResultWorkingText()))
        fail("widget: the result's tooltip is not its working");
    shows("txt1F", c.txt1F_Visible);
    shows("txt2F", c.txt2F_Visible);
    shows("lblRF", c.lblRF_Visible);
    shows("S1", c.S1_Visible);
    shows("S2", c.S2_Visible);
    shows("SR", c.SR_Visible);
    const std::pair<const char*, const std::string*> labels[] = {
        {"lblRU", &c.lblRU_Caption}, {"lblRD", &c.lblRD_Caption}, {"lblRF", &c.lblRF_Caption}};
    for (const auto& [name, caption] : labels)
        if (form_.findChild<QLabel*>(QLatin1String(name))->text() != probe::q(*caption))
            fail(std::string("widget: ") + name + " differs from the model");
    const auto& w = m.win;
    if (form_.menuBar()->isVisibleTo(&form_) != w.mnuMO.visible)
        fail("widget: menu bar visibility differs");
    if (form_.findChild<QTimer*>(QStringLiteral("Lint"))->isActive() != w.Lint_Enabled)
        fail("widget: Lint timer differs");

    // No focus at all is accepted. A widget that has it must be able to take keys, so it has to be
    // visible and enabled.
    if (QWidget* focus = QApplication::focusWidget();
        focus && (!focus->isVisible() || !focus->isEnabled()))
        fail("focus in " + std::string(focus->isVisible() ? "disabled " : "hidden ") +
             widgetName(focus));
    // Qt sends input to an open popup first, and a modal window blocks the form, so either one
    // would keep later events from reaching it.
    if (QWidget* popup = QApplication::activePopupWidget())
        fail("a popup stayed open: " + widgetName(popup));
    if (QWidget* modal = QApplication::activeModalWidget())
        fail("a modal window stayed open: " + widgetName(modal));
}

// Writes the state as one line, used both for the comparison around a disabled click and as the
// text of its failure. A property left out here can change without that comparison noticing.
std::string WindowChecks::dump() const {
    const auto& c = form_.model().calc;
    const auto& w = form_.model().win;
    std::ostringstream out;
    for (std::size_t i = 0; i < vendilo::kFieldCount; ++i)
        out << kFieldNames[i] << "=\"" << Escaped(c.Text(static_cast<Field>(i))) << "\" ";
    // A hidden whole part is still written, in parentheses, so that a change to it shows up as
    // well.
    out << "S1=" << c.S1_Visible << " S2=" << c.S2_Visible << " txt1F.Visible=" << c.txt1F_Visible
        << " txt2F.Visible=" << c.txt2F_Visible << " | result " << (c.SR_Visible ? "-" : "")
        << (c.lblRF_Visible ? c.lblRF_Caption + " " : "(" + c.lblRF_Caption + ") ")
        << c.lblRU_Caption << "/" << c.lblRD_Caption << " | enabled " << c.Cmd1.Enabled[0]
        << c.Cmd1.Enabled[1] << " " << c.Cmd2.Enabled[0] << c.Cmd2.Enabled[1] << " "
        << c.cmdR.Enabled[0] << c.cmdR.Enabled[1] << " | cache " << c.N1 << "/" << c.D1 << " "
        << c.N2 << "/" << c.D2 << " | Operation " << static_cast<int>(c.Operation) << " Lang "
        << c.Lang << " compound " << c.FirstCompound << c.SecondCompound << " About "
        << int(c.AboutClicks) << " Lint " << w.Lint_Enabled << " | status \"" << c.Status
        << "\" | view " << w.mnuV.checked << w.mnuVMenu.checked << w.mnuVSBar.checked
        << w.mnuVMOT.checked << w.mnuVLGT.checked << w.mnuVNOFT.checked << w.mnuVNOST.checked
        << " menus " << w.mnuMO.visible << " SBar1 " << w.SBar1_Visible << " | tooltip \""
        << w.CmdCalculate_ToolTip << "\" frames \"" << w.fraAll_Caption[0] << "\" \""
        << w.fraAll_Caption[1] << "\" \"" << w.fraAll_Caption[2] << "\" | captions \""
        << c.Cmd1.Caption[1] << "\" \"" << c.Cmd2.Caption[1] << "\" \"" << c.cmdR.Caption[1]
        << "\" | panel 4 " << w.Panels[3].text;
    return out.str();
}

}  // namespace vendilo::test
