#include "ui/number_field.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "core/field_text.h"

#include "ui/key_codes.h"

namespace vendilo::ui {

NumberField::NumberField(QWidget* parent) : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    // The style's frame is a pen line that at fractional scale factors can fall outside the
    // widget and vanish; the field draws its own border of whole logical pixels instead.
    setFrameStyle(QFrame::NoFrame);
    setViewportMargins(kBorder, kBorder, kBorder, kBorder);
    setTabChangesFocus(true);
    // The text is the model's and is rewritten as it is typed: an undo stack of the widget's own
    // would restore texts out of step with the model, from inside the document's undo.
    setUndoRedoEnabled(false);
    setFocusPolicy(Qt::StrongFocus);
    // Only the start text "0" and its line break ever has a second line, and that one is empty:
    // the first line stays in view whatever scrolls the field (wheel, keys, a selection drag).
    // The text area moves its scroll bar with signals blocked and reports the move afterwards.
    auto keepFirstLine = [this] {
        if (verticalScrollBar()->value() != 0) verticalScrollBar()->setValue(0);
    };
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, keepFirstLine);
    connect(this, &QPlainTextEdit::updateRequest, this, keepFirstLine);
    setAttribute(Qt::WA_NoMousePropagation);  // a press it does not use is still not the window's
}

QString NumberField::shownForm(const QString& modelText) {
    QString shown = modelText;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

QString NumberField::modelForm(const QString& shownText) {
    QString model = shownText;
    model.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return model;
}

int NumberField::modelLength(const QString& shownText) {
    // A selection reports paragraph breaks as U+2029, the plain text as '\n'.
    int breaks = 0;
    for (QChar c : shownText)
        if (c == QLatin1Char('\n') || c == QChar::ParagraphSeparator) ++breaks;
    return static_cast<int>(shownText.size()) + breaks;
}

void NumberField::showModelText(const QString& modelText) {
    const QString shown = shownForm(modelText);
    if (toPlainText() == shown) return;
    const QTextCursor before = textCursor();
    // A field without the focus keeps its hidden selection where it was: a reader reads the
    // selection when it comes to the change, and tells one that went.
    const bool kept = !hasFocus() && before.hasSelection();
    const int end = static_cast<int>(shown.size());
    const int anchor = std::min(before.anchor(), end), caret = std::min(before.position(), end);
    const bool blocked = blockSignals(true);
    setPlainText(shown);
    QTextCursor cursor = textCursor();
    if (kept) cursor.setPosition(anchor);
    cursor.setPosition(caret, kept ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    setTextCursor(cursor);
    blockSignals(blocked);
}

void NumberField::selectModelRange(const QString& modelText, int start, int length) {
    const int last = static_cast<int>(toPlainText().size());
    auto shownPosition = [&](int modelPosition) {
        return std::min(last, static_cast<int>(shownForm(modelText.left(modelPosition)).size()));
    };
    QTextCursor cursor = textCursor();
    cursor.setPosition(shownPosition(start + length));
    cursor.setPosition(shownPosition(start), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

vendilo::FieldSelection NumberField::modelSelection() const {
    const QTextCursor cursor = textCursor();
    const QString shown = toPlainText();
    auto modelPosition = [&](int shownPosition) { return modelLength(shown.left(shownPosition)); };
    const int start = modelPosition(cursor.selectionStart());
    return {start, modelPosition(cursor.selectionEnd()) - start};
}

void NumberField::selectAllText() {
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::Start, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

bool NumberField::typesIn(const Taker& taker, const QString& text) {
    if (!taker) return true;
    switch (taker(text, modelSelection())) {
    case vendilo::KeyVerdict::Taken: return false;
    case vendilo::KeyVerdict::TypeOverAll: selectAllText(); break;
    case vendilo::KeyVerdict::Type: break;
    }
    return true;
}

void NumberField::paintBorder() {
    // The focus shows as a border in the highlight colour; without it, a grey line of 3.9:1
    // against the window stands outside a line of the field's own white.
    QPainter p(this);
    const int w = width(), h = height();
    auto ring = [&](int inset, int thickness, const QColor& colour) {
        p.fillRect(inset, inset, w - 2 * inset, thickness, colour);
        p.fillRect(inset, h - inset - thickness, w - 2 * inset, thickness, colour);
        p.fillRect(inset, inset, thickness, h - 2 * inset, colour);
        p.fillRect(w - inset - thickness, inset, thickness, h - 2 * inset, colour);
    };
    if (hasFocus()) {
        ring(0, kBorder, palette().color(QPalette::Highlight));
        return;
    }
    ring(0, 1, palette().color(QPalette::Window).darker(200));
    ring(1, kBorder - 1, palette().color(QPalette::Base));
}

bool NumberField::event(QEvent* e) {
    if (e->type() == QEvent::Paint) {
        const bool done = QPlainTextEdit::event(e);
        paintBorder();
        return done;
    }
    if (e->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (menuKeys_.contains(QKeySequence(key->keyCombination()))) {
            e->ignore();
            return true;
        }
    }
    return QPlainTextEdit::event(e);
}

void NumberField::keyPressEvent(QKeyEvent* e) {
    enter();  // a key that came before the event loop ran types over the whole text too
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        emit enterPressed();
        return;
    }
    if (isMenuKey(e)) {
        e->accept();
        emit menuKeyPressed();
        return;
    }
    const QString typed = e->text();
    const bool inserts = !typed.isEmpty() && typed.at(0).isPrint() &&
                         !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // Every character typed is the model's to judge: a refused one is not passed on either.
    if (inserts && !typesIn(takes_, typed)) {
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: emit caretPlaced(); break;
    default: break;
    }
}

void NumberField::contextMenuEvent(QContextMenuEvent* e) {
    // The mouse gets the editing menu; the keyboard gets the operand's, which holds it.
    if (e->reason() == QContextMenuEvent::Keyboard) {
        e->accept();
        emit menuKeyPressed();
        return;
    }
    QMenu* menu = createEditMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
    e->accept();
}

QMenu* NumberField::createEditMenu() {
    QMenu* menu = createStandardContextMenu();
    const std::pair<const char*, QAction*> swaps[] = {{"edit-undo", undo_}, {"edit-redo", redo_}};
    for (const auto& [name, ours] : swaps) {
        auto* own = menu->findChild<QAction*>(QLatin1String(name));
        if (!own || !ours) continue;
        menu->insertAction(own, ours);
        menu->removeAction(own);
    }
    return menu;
}

void NumberField::focusInEvent(QFocusEvent* e) {
    QPlainTextEdit::focusInEvent(e);
    hideSelection(false);
    update();  // the border shows the focus
    // Coming back from another window or a closed menu is not a new visit to the field.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
    // Qt tells a screen reader of the focus only after this handler; a selection made here would
    // reach it first and be heard without the field's name.
    entry_ = Entry::Waiting;
    QMetaObject::invokeMethod(
        this, [this] { enter(); }, Qt::QueuedConnection);
}

void NumberField::focusOutEvent(QFocusEvent* e) {
    QPlainTextEdit::focusOutEvent(e);
    update();
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
    entry_ = Entry::None;
    // Only the field that holds the focus shows a selection. It is hidden rather than dropped:
    // a screen reader tells every selection that goes, and the user only moved on.
    hideSelection(true);
}

void NumberField::hideSelection(bool hidden) {
    if (hidden == selectionHidden_) return;
    selectionHidden_ = hidden;
    if (!hidden) {
        setPalette(QPalette());  // the window's again
        return;
    }
    QPalette p = palette();
    p.setBrush(QPalette::Inactive, QPalette::Highlight,
               p.brush(QPalette::Inactive, QPalette::Base));
    p.setBrush(QPalette::Inactive, QPalette::HighlightedText,
               p.brush(QPalette::Inactive, QPalette::Text));
    setPalette(p);
}

void NumberField::enter() {
    if (entry_ != Entry::Waiting) return;
    entry_ = Entry::None;
    emit focusReceived();
}

void NumberField::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        pressedAt_ = e->position().toPoint();
        dragged_ = false;
    }
    // The press that gave the field the focus places the caret; the visit's selection waits for
    // its release, and a drag keeps what it selects instead.
    if (entry_ == Entry::Waiting && e->button() == Qt::LeftButton)
        entry_ = Entry::Clicking;
    else
        enter();
    QPlainTextEdit::mousePressEvent(e);
}

void NumberField::mouseMoveEvent(QMouseEvent* e) {
    const QPoint moved = e->position().toPoint() - pressedAt_;
    if ((e->buttons() & Qt::LeftButton) &&
        moved.manhattanLength() >= QApplication::startDragDistance()) {
        dragged_ = true;
        if (entry_ == Entry::Clicking) entry_ = Entry::None;
    }
    QPlainTextEdit::mouseMoveEvent(e);
}

void NumberField::mouseReleaseEvent(QMouseEvent* e) {
    QPlainTextEdit::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton) return;
    if (dragged_) {
        emit caretPlaced();
        return;
    }
    if (entry_ != Entry::Clicking) {
        emit clickedInPlace();
        return;
    }
    entry_ = Entry::Waiting;
    enter();
}

void NumberField::insertFromMimeData(const QMimeData* source) {
    enter();
    if (!source || !source->hasText()) return;
    if (source->text().isEmpty() || !typesIn(pastes_, source->text())) return;
    // What the field takes is cut to the room it has, a line break counting two.
    QString text = shownForm(source->text());
    const int limit =
        kFieldMaxLength - (modelLength(toPlainText()) - modelLength(textCursor().selectedText()));
    int used = 0, fits = 0;
    for (QChar c : text) {
        used += c == QLatin1Char('\n') ? 2 : 1;
        if (used > limit) break;
        ++fits;
    }
    text.truncate(fits);
    if (text.isEmpty()) return;
    QMimeData cut;
    cut.setText(text);
    QPlainTextEdit::insertFromMimeData(&cut);
}

void NumberField::inputMethodEvent(QInputMethodEvent* e) {
    enter();
    const QString commit = e->commitString();
    if (commit.isEmpty()) {
        QPlainTextEdit::inputMethodEvent(e);
        return;
    }
    // A commit is typed text: its characters go in one at a time, each refused when the field is
    // full and each normalized by the model before the next, as key presses are.
    bool first = true;
    for (qsizetype i = 0; i < commit.size();) {
        const bool pair = commit.at(i).isHighSurrogate() && i + 1 < commit.size();
        const char32_t code = pair ? QChar::surrogateToUcs4(commit.at(i), commit.at(i + 1))
                                   : char32_t(commit.at(i).unicode());
        const QString typed = commit.mid(i, pair ? 2 : 1);
        i += typed.size();
        if (!QChar::isPrint(code)) continue;
        if (!typesIn(takes_, typed)) {
            QWidget* now = QApplication::focusWidget();
            if (!now || now == this) continue;
            // The key sent the focus on: the rest of the commit is typed there.
            QInputMethodEvent onward(e->preeditString(), e->attributes());
            onward.setCommitString(commit.mid(i));
            QApplication::sendEvent(now, &onward);
            e->accept();
            return;
        }
        QInputMethodEvent piece;
        if (first)
            piece.setCommitString(typed, e->replacementStart(), e->replacementLength());
        else
            piece.setCommitString(typed);
        QPlainTextEdit::inputMethodEvent(&piece);
        first = false;
    }
    // What the input method still composes is shown after the committed text, as it was.
    QInputMethodEvent rest(e->preeditString(), e->attributes());
    QPlainTextEdit::inputMethodEvent(&rest);
    e->accept();
}

}  // namespace vendilo::ui
