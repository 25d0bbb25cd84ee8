#include "ui/tape_window.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "i18n/working_texts.h"
#include "ui/qt_text.h"

namespace vendilo::ui {

TapeWindow::TapeWindow(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmTape"));
    resize(560, 320);

    text_ = new QPlainTextEdit(this);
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

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(copy_);
    buttons->addWidget(clear_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_, 1);
    layout->addLayout(buttons);
    setTabOrder(text_, copy_);
    setTabOrder(copy_, clear_);
}

void TapeWindow::showModel(const Form1Model& m) {
    const int lang = m.Calculator().Lang;
    const QString title = qs(PhraseText(lang, Phrase::TapeTitle)) + QStringLiteral(" \u2014 ") +
                          qs(m.Window().Caption);
    if (windowTitle() != title) setWindowTitle(title);
    copy_->setText(qs(m.Caption(Command::TapeCopy)));
    clear_->setText(qs(m.Caption(Command::TapeClear)));
    copy_->setAccessibleName(qs(Info(Command::TapeCopy).spoken.In(lang)));
    clear_->setAccessibleName(qs(Info(Command::TapeClear).spoken.In(lang)));
    text_->setAccessibleName(qs(PhraseText(lang, Phrase::TapeTitle)));

    const Tape& tape = m.tape;
    if (lang == lang_ && tape.Revision() == revision_) return;
    // Entries are numbered over the whole session; the text shows [dropped_, dropped_ + count_).
    const std::uint64_t shownEnd = dropped_ + count_, end = tape.Dropped() + tape.Count();
    const std::uint64_t gone = tape.Dropped() - dropped_;
    // Only added (and the oldest dropped) when every change since is one new entry: a clearing
    // counts as a change that adds none.
    const bool onlyAdded = lang == lang_ && tape.Dropped() >= dropped_ && end >= shownEnd &&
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
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace vendilo::ui
