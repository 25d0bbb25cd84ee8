// The tape window as the window shows it: made when first asked for, its buttons and entries
// wired to the model, and the focus given back when it closes; and the tape written and printed
// as its dialogs chose: the bytes are the printout's, and every file goes through the one
// whole-file writer.

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/window/commands.h"
#include "ui/form1.h"
#include "ui/print_job.h"
#include "ui/tape_dialogs.h"
#include "ui/tape_printout.h"
#include "ui/tape_window.h"
#include "ui/whole_file.h"

namespace vendilo::ui {

namespace {

int writeWhole(const std::string& path, const QByteArray& bytes) {
    return vendilo::WriteWholeFile(vendilo::SystemFileSystem(), path,
                                   {bytes.constData(), static_cast<std::size_t>(bytes.size())});
}

QPageLayout a4() { return {QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()}; }

}  // namespace

QWidget* Form1::dialogParent() {
    if (tape_ && tape_->isVisible()) return tape_;
    return this;
}

void Form1::setTapeDialogs(vendilo::TapeDialogs* dialogs) {
    model_.SetTapePort(dialogs ? dialogs : dialogBoxes_.get(), this);
}

int Form1::WriteTape(const std::string& path, vendilo::TapeFormat format,
                     const vendilo::TapeDocument& doc) {
    return writeWhole(path, format == vendilo::TapeFormat::Pdf
                                ? tapePdf(doc, a4())
                                : QByteArray::fromStdString(vendilo::TapeFileText(doc)));
}

int Form1::PrintToFile(const std::string& path, const vendilo::TapeDocument& doc) {
    // Qt's own PDF output overwrites the file in place and says nothing when the disk is full:
    // the same pages are made in memory and written whole instead.
    PrintJob* job = dialogBoxes_->job();
    return writeWhole(path, tapePdf(doc, job ? job->pageLayout() : a4()));
}

bool Form1::PrintOnPrinter(const vendilo::TapeDocument& doc) {
    PrintJob* job = dialogBoxes_->job();
    if (!job) return false;  // the print module could not be loaded
    paintTape(job->pages(), doc);
    return !job->failed();
}

// Made when it is first asked for, so that it costs the start nothing.
void Form1::createTape() {
    tape_ = new TapeWindow(this);
    const std::pair<QPushButton*, vendilo::Command> buttons[] = {
        {tape_->copyButton(), vendilo::Command::TapeCopy},
        {tape_->clearButton(), vendilo::Command::TapeClear},
        {tape_->undoClearButton(), vendilo::Command::TapeUndoClear},
        {tape_->saveButton(), vendilo::Command::TapeSave},
        {tape_->printButton(), vendilo::Command::TapePrint}};
    for (const auto& binding : buttons) {
        const vendilo::Command command = binding.second;
        connect(binding.first, &QPushButton::clicked, this, [this, command] {
            model_.Run(command);
            Refresh();
        });
    }
    connect(tape_, &TapeWindow::entryChosen, this, [this](std::size_t entry) {
        model_.RecallTapeEntry(entry);
        Refresh();
    });
    connect(tape_, &TapeWindow::closed, this, &Form1::tapeClosed);
    // Those shortcuts, and the language keys, act in the tape window too.
    for (const vendilo::CommandInfo& info : vendilo::Commands())
        if (info.allWindows || info.menu == vendilo::Menu::Language)
            tape_->addAction(actions_[static_cast<std::size_t>(info.command)]);
}

void Form1::refreshTape() {
    const WindowState& w = model_.Window();
    if (!tape_ && !w.frmTape_Visible) return;
    if (!tape_) createTape();
    if (w.frmTape_Visible) tape_->showModel(model_);
    if (w.frmTape_Raised != tapeRaised_) {
        tapeRaised_ = w.frmTape_Raised;
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus->window() == this) focusBeforeTape_ = focus;
        tape_->show();
        tape_->raise();
        tape_->activateWindow();
        tape_->showNewest();
        tape_->text()->setFocus(Qt::OtherFocusReason);
    }
    if (!w.frmTape_Visible && tape_->isVisible()) tape_->hide();
}

void Form1::tapeClosed() {
    if (model_.Window().frmTape_Visible) {
        model_.TapeClosed();
        Refresh();
    }
    activateWindow();
    if (focusBeforeTape_) focusBeforeTape_->setFocus(Qt::OtherFocusReason);
}

}  // namespace vendilo::ui
