/*
 * Lets screen readers read the result labels and the tape as text, together with the language it
 * is in. Constructing the first ResultLabel or TapeText installs a factory, which Qt then asks for
 * an accessible interface by class name. The factory answers with LabelAccess or TapeAccess, and
 * both read the live widget at each request and keep no copy of its text. The language reported is
 * that of the widget's locale, so that must match the text shown; LocaleOf gives the locale for a
 * language number.
 */
#include "ui/language_text.h"

#include <QAccessibleWidget>
#include <QTextBlock>
#include <QTextCursor>

#include "i18n/string_table.h"

namespace vendilo::ui {

namespace {

// Text attributes are name:value pairs, each closed by a semicolon, so a German locale gives
// language:de;.
QString languageAttribute(const QWidget* widget) {
    return QStringLiteral("language:") + widget->locale().bcp47Name() + QLatin1Char(';');
}

// Qt's own interface of a label offers no text, only a name.
class LabelAccess : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LabelAccess(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast must come before the conversion to void*: with two base classes the text
        // interface lies at another address than the object itself.
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        // The shown number serves as the name only while no accessible name is set; an explicit
        // name wins.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return shown();
        return QAccessibleWidget::text(t);
    }

    // The label offers no caret or selection, so the selection and cursor methods report zero and
    // the setters do nothing.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        // The end offset is exclusive: for the text 125, offsets 1 to 3 give 25.
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole text is a single run in one language, so the answer is the same for every offset.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return languageAttribute(widget());
    }

private:
    QString shown() const { return static_cast<const QLabel*>(widget())->text(); }
};

// The tape's text as Qt's own read-only text offers it, with its language.
class TapeAccess : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The role stays EditableText even for a read-only tape; state() is what tells a reader that
    // it cannot be edited.
    explicit TapeAccess(QPlainTextEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = edit()->isReadOnly();
        s.editable = !s.readOnly;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return edit()->toPlainText();
        return QAccessibleWidget::text(t);
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        const QTextCursor cursor = edit()->textCursor();
        // There is at most one selection, so any index but 0 gets the empty range 0 to 0.
        const bool any = selectionIndex == 0 && cursor.hasSelection();
        *startOffset = any ? cursor.selectionStart() : 0;
        *endOffset = any ? cursor.selectionEnd() : 0;
    }
    int selectionCount() const override { return edit()->textCursor().hasSelection() ? 1 : 0; }
    // The editor holds a single selection, so adding one replaces the current one.
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override {
        // textCursor() returns a copy, so a change takes effect only when the cursor is set back.
        QTextCursor cursor = edit()->textCursor();
        cursor.clearSelection();
        edit()->setTextCursor(cursor);
    }
    void setSelection(int, int startOffset, int endOffset) override {
        QTextCursor cursor = edit()->textCursor();
        // The first call sets the anchor and the second moves only the caret, which therefore ends
        // at endOffset.
        cursor.setPosition(clamped(startOffset));
        cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
        edit()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return edit()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = edit()->textCursor();
        cursor.setPosition(clamped(position));
        edit()->setTextCursor(cursor);
    }
    QString text(int startOffset, int endOffset) const override {
        return edit()->toPlainText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return edit()->document()->characterCount() - 1; }
    QRect characterRect(int offset) const override {
        // A separate cursor is used for measuring, so the user's caret and selection stay where
        // they are.
        QTextCursor cursor(edit()->document());
        cursor.setPosition(clamped(offset));
        QRect r = edit()->cursorRect(cursor);
        const QString c = text(offset, offset + 1);
        // Past the last character there is nothing to measure, so the rectangle becomes one pixel
        // wide, like a caret.
        r.setWidth(c.isEmpty() ? 1 : edit()->fontMetrics().horizontalAdvance(c));
        // cursorRect is relative to the viewport, while accessibility clients expect screen
        // coordinates.
        return r.translated(edit()->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint at = edit()->viewport()->mapFromGlobal(point);
        // cursorForPosition finds the nearest position even for a point outside, so such points
        // are turned away first.
        if (!edit()->viewport()->rect().contains(at)) return -1;
        return edit()->cursorForPosition(at).position();
    }
    // Scrolls by moving the caret to the start, which also drops any selection; the end index is
    // not used.
    void scrollToSubstring(int startIndex, int) override {
        setCursorPosition(startIndex);
        edit()->ensureCursorVisible();
    }
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return languageAttribute(widget());
    }

private:
    QPlainTextEdit* edit() const { return static_cast<QPlainTextEdit*>(widget()); }
    // The upper limit is the count itself, because a caret may stand after the last character.
    // With 4 characters, 9 becomes 4 and -1 becomes 0.
    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
};

// Returning null for other classes lets Qt go on to its other factories and its built-in
// interfaces.
QAccessibleInterface* accessibleText(const QString& className, QObject* object) {
    if (className == QLatin1String(ResultLabel::staticMetaObject.className()))
        if (auto* label = qobject_cast<ResultLabel*>(object)) return new LabelAccess(label);
    if (className == QLatin1String(TapeText::staticMetaObject.className()))
        if (auto* tape = qobject_cast<TapeText*>(object)) return new TapeAccess(tape);
    return nullptr;
}

// The local static runs its initialiser once, however many widgets are made. Calling this from the
// constructors puts the factory in place before a reader can ask about those widgets.
void installOnce() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleText);
        return true;
    }();
    (void)installed;
}

}  // namespace

ResultLabel::ResultLabel(QWidget* parent) : QLabel(parent) { installOnce(); }

TapeText::TapeText(QWidget* parent) : QPlainTextEdit(parent) { installOnce(); }

// A number without a case of its own falls back to US English, so the result is always a definite
// locale.
QLocale LocaleOf(int lang) {
    switch (lang) {
    case vendilo::kRussian: return QLocale(QLocale::Russian, QLocale::Russia);
    case vendilo::kLithuanian: return QLocale(QLocale::Lithuanian, QLocale::Lithuania);
    case vendilo::kGerman: return QLocale(QLocale::German, QLocale::Germany);
    default: return QLocale(QLocale::English, QLocale::UnitedStates);
    }
}

}  // namespace vendilo::ui
