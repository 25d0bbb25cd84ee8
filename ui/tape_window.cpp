#include "ui/tape_window.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "i18n/working_texts.h"
#include "ui/qt_text.h"

namespace vendilo::ui {

TapeWindow::TapeWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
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
    QScrollBar* bar = text_->verticalScrollBar();
    const bool appendOnly = lang == lang_ && tape.Dropped() == dropped_ && tape.Count() >= count_;
    if (appendOnly) {
        for (std::size_t i = count_; i < tape.Count(); ++i)
            text_->appendPlainText(qs(WorkingText(tape.Entry(i), lang)));
    } else {
        text_->setPlainText(qs(tape.Text(lang)));
    }
    bar->setValue(bar->maximum());  // the newest entry in view
    lang_ = lang;
    revision_ = tape.Revision();
    dropped_ = tape.Dropped();
    count_ = tape.Count();
}

void TapeWindow::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    emit closed();
}

void TapeWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

}  // namespace vendilo::ui
