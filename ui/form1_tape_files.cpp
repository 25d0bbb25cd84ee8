// The tape written and printed as its dialogs chose: the bytes are the printout's, and every file
// goes through the one whole-file writer.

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

}  // namespace vendilo::ui
