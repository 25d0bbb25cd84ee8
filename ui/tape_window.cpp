#include "ui/tape_window.h"

#include <QAccessibleWidget>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include "core/window/announcement.h"
#include "core/window/commands.h"
#include "i18n/tape_edges.h"
#include "i18n/working_texts.h"
#include "ui/language_text.h"
#include "ui/qt_text.h"

namespace vendilo::ui {

namespace {

// A window of its own, as the main window is, not a dialog that waits for an answer.
QAccessibleInterface* accessibleTape(const QString& className, QObject* object) {
    if (className != QLatin1String(TapeWindow::staticMetaObject.className())) return nullptr;
    auto* widget = qobject_cast<TapeWindow*>(object);
    return widget ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

// The caret's line as laid out, and whether no line of the text lies past it in the direction
// of the key.
struct CaretLine {
    QString text;
    bool atEdge = false;
};

CaretLine caretLine(const QTextCursor& cursor, bool up) {
    const QTextBlock block = cursor.block();
    const QTextLayout* layout = block.layout();
    const QTextLine line =
        layout ? layout->lineForTextPosition(cursor.positionInBlock()) : QTextLine();
    if (!line.isValid()) return {block.text(), false};
    const bool lastBlock = !block.next().isValid(), firstBlock = !block.previous().isValid();
    const bool atEdge = up ? firstBlock && line.lineNumber() == 0
                           : lastBlock && line.lineNumber() == layout->lineCount() - 1;
    return {block.text().mid(line.textStart(), line.textLength()), atEdge};
}

}  // namespace

TapeWindow::TapeWindow(QWidget* owner) : QDialog(owner), edges_(this) {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleTape);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("frmTape"));
    resize(560, 320);

    text_ = new TapeText(this);
    text_->setObjectName(QStringLiteral("txtTape"));
    text_->setReadOnly(true);
    // Read-only text keeps a caret, so it can be read and selected line by line from the keys.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setUndoRedoEnabled(false);

    copy_ = new QPushButton(this);
    copy_->setObjectName(QStringLiteral("cmdTapeCopy"));
    copy_->setAutoDefault(false);
    clear_ = new QPushButton(this);
    clear_->setObjectName(QStringLiteral("cmdTapeClear"));
    clear_->setAutoDefault(false);
    undo_ = new QPushButton(this);
    undo_->setObjectName(QStringLiteral("cmdTapeUndo"));
    undo_->setAutoDefault(false);
    undo_->setEnabled(false);
    save_ = new QPushButton(this);
    save_->setObjectName(QStringLiteral("cmdTapeSave"));
    save_->setAutoDefault(false);
    print_ = new QPushButton(this);
    print_->setObjectName(QStringLiteral("cmdTapePrint"));
    print_->setAutoDefault(false);
    text_->installEventFilter(this);
    text_->viewport()->installEventFilter(this);
    for (QPushButton* button : {copy_, clear_, undo_, save_, print_})
        button->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save_);
    buttons->addWidget(print_);
    buttons->addStretch(1);
    buttons->addWidget(copy_);
    buttons->addWidget(clear_);
    buttons->addWidget(undo_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_, 1);
    layout->addLayout(buttons);
    setTabOrder(text_, save_);
    setTabOrder(save_, print_);
    setTabOrder(print_, copy_);
    setTabOrder(copy_, clear_);
    setTabOrder(clear_, undo_);
}

std::optional<std::size_t> TapeWindow::entryAt(int line) const {
    const int first = dropped_ != 0 ? 1 : 0;
    if (line < first || line - first >= static_cast<int>(count_)) return std::nullopt;
    return static_cast<std::size_t>(line - first);
}

void TapeWindow::choose(int line) {
    if (const std::optional<std::size_t> entry = entryAt(line)) emit entryChosen(*entry);
}

// Enter on the caret's line, or a double click on a line, asks for that entry. Ctrl+Z undoes a
// Clear while there is one to undo; before the main window's shortcut sees it, hence the override.
bool TapeWindow::eventFilter(QObject* watched, QEvent* e) {
    const bool key = e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride;
    if (key && undo_->isEnabled() && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Undo)) {
        e->accept();
        if (e->type() == QEvent::KeyPress) undo_->click();
        return true;
    }
    if (watched == text_ && e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && !(key->modifiers() & ~Qt::KeypadModifier)) {
            choose(text_->textCursor().blockNumber());
            return true;
        }
        const bool up = key->key() == Qt::Key_Up, down = key->key() == Qt::Key_Down;
        if ((up || down) && !(key->modifiers() & ~Qt::KeypadModifier)) tellEdge(up);
    }
    if (watched == text_->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        auto* mouse = static_cast<QMouseEvent*>(e);
        if (mouse->button() == Qt::LeftButton) {
            choose(text_->cursorForPosition(mouse->position().toPoint()).blockNumber());
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void TapeWindow::tellEdge(bool up) {
    // The caret stays, and a reader says nothing of a key that moved nothing.
    const CaretLine line = caretLine(text_->textCursor(), up);
    if (!line.atEdge) return;
    QString news = qs(TapeEdgeText(lang_, up ? TapeEdge::Start : TapeEdge::End));
    // An entry is said as the working is read aloud, in words; the note on dropped entries has
    // none of the working's signs.
    const std::optional<std::size_t> entry = entryAt(text_->textCursor().blockNumber());
    const QString said =
        entry && tape_ ? qs(SpokenWorking(tape_->Entry(*entry), lang_)) : line.text;
    if (!said.trimmed().isEmpty()) news += QStringLiteral(". ") + said;
    edges_.announce(news);
}

void TapeWindow::showModel(const Form1Model& m) {
    const int lang = m.Calculator().Lang;
    const QString title = qs(PhraseText(lang, Phrase::TapeTitle)) + QStringLiteral(" \u2014 ") +
                          qs(m.Window().Caption);
    if (windowTitle() != title) setWindowTitle(title);
    if (locale() != LocaleOf(lang)) setLocale(LocaleOf(lang));  // a window of its own
    const std::pair<QPushButton*, Command> buttons[] = {{copy_, Command::TapeCopy},
                                                        {clear_, Command::TapeClear},
                                                        {undo_, Command::TapeUndoClear},
                                                        {save_, Command::TapeSave},
                                                        {print_, Command::TapePrint}};
    for (const auto& [button, command] : buttons) {
        button->setText(qs(m.Caption(command)));
        button->setAccessibleName(qs(Info(command).spoken.In(lang)));
    }
    text_->setAccessibleName(qs(PhraseText(lang, Phrase::TapeTitle)));
    // While it is enabled, Ctrl+Z here is the tape's, not the calculator's.
    const bool undoable = m.Available(Command::TapeUndoClear);
    if (undo_->isEnabled() != undoable) undo_->setEnabled(undoable);

    const Tape& tape = m.TapeRecord();
    tape_ = &tape;
    if (lang == lang_ && tape.Revision() == revision_) return;
    // Entries are numbered over the whole session; the text shows [dropped_, dropped_ + count_).
    const std::uint64_t shownEnd = dropped_ + count_, end = tape.Dropped() + tape.Count();
    const std::uint64_t gone = tape.Dropped() - dropped_;
    // Only added (and the oldest dropped) when every change since is one new entry: a clearing
    // or a bringing back rewrites the whole.
    const bool onlyAdded = lang == lang_ && tape.Rewritten() == rewritten_ &&
                           tape.Dropped() >= dropped_ && end >= shownEnd &&
                           tape.Revision() - revision_ == end - shownEnd && gone < count_;
    if (onlyAdded) {
        if (gone > 0) {
            // The dropped entries' lines and the old note go; the new note comes first.
            QTextCursor cursor(text_->document());
            cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor,
                                static_cast<int>(gone) + (dropped_ ? 1 : 0));
            cursor.removeSelectedText();
            cursor.insertText(
                qs(PhraseWith(lang, Phrase::TapeDropped, std::to_string(tape.Dropped()))) +
                QLatin1Char('\n'));
        }
        for (std::size_t i = tape.Count() - static_cast<std::size_t>(end - shownEnd);
             i < tape.Count(); ++i)
            text_->appendPlainText(qs(WorkingText(tape.Entry(i), lang)));
    } else {
        // Written again whole, after a language switch say: the caret stays on its entry.
        const int entry = text_->textCursor().blockNumber();
        text_->setPlainText(qs(tape.Text(lang)));
        const QTextBlock at = text_->document()->findBlockByNumber(entry);
        if (at.isValid()) text_->setTextCursor(QTextCursor(at));
    }
    QScrollBar* bar = text_->verticalScrollBar();
    bar->setValue(bar->maximum());  // the newest entry in view
    lang_ = lang;
    revision_ = tape.Revision();
    rewritten_ = tape.Rewritten();
    dropped_ = tape.Dropped();
    count_ = tape.Count();
}

void TapeWindow::showNewest() {
    QTextCursor cursor(text_->document()->lastBlock());
    text_->setTextCursor(cursor);
    QScrollBar* bar = text_->verticalScrollBar();
    bar->setValue(bar->maximum());
    text_->ensureCursorVisible();  // an entry taller than the view shows its first line
}

void TapeWindow::closeEvent(QCloseEvent* e) {
    QDialog::closeEvent(e);
    emit closed();
}

void TapeWindow::keyPressEvent(QKeyEvent* e) {
    // QDialog answers Escape with reject(), which does not reach closeEvent; close() does, so
    // closed() is emitted for this key too.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace vendilo::ui
