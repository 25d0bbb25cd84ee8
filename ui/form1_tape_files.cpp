// The tape's dialogs: Qt's file dialog to choose where it goes and in which format, and the print
// dialog, from the module that has it; the bytes are the printout's, and every file goes through
// the one whole-file writer.

#include <QFileDialog>
#include <QStandardPaths>
#include <cstdio>
#include <memory>

#include "ui/form1.h"
#include "ui/print_job.h"
#include "ui/qt_text.h"
#include "ui/tape_printout.h"
#include "ui/tape_window.h"
#include "ui/whole_file.h"

namespace vendilo::ui {

QWidget* Form1::dialogParent() {
    if (tape_ && tape_->isVisible()) return tape_;
    return this;
}

std::string Form1::AskSavePath(const vendilo::SaveQuestion& question) {
    QFileDialog dialog(dialogParent(), qs(question.title));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QString text = qs(question.textFiles) + QStringLiteral(" (*.txt)");
    const QString pdf = qs(question.pdfFiles) + QStringLiteral(" (*.pdf)");
    dialog.setNameFilters({text, pdf});
    // A name typed without an extension gets the one of the chosen type.
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, pdf](const QString& f) {
        dialog.setDefaultSuffix(f == pdf ? QStringLiteral("pdf") : QStringLiteral("txt"));
    });
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(qs(question.suggestedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return utf8(dialog.selectedFiles().constFirst());
}

int Form1::WriteTape(const std::string& path, vendilo::TapeFormat format,
                     const vendilo::TapeDocument& doc) {
    const QByteArray bytes = format == vendilo::TapeFormat::Pdf
                                 ? tapePdf(doc, QPageLayout(QPageSize(QPageSize::A4),
                                                            QPageLayout::Portrait, QMarginsF()))
                                 : QByteArray::fromStdString(vendilo::TapeFileText(doc));
    return vendilo::WriteWholeFile(vendilo::SystemFileSystem(), path,
                                   {bytes.constData(), static_cast<std::size_t>(bytes.size())});
}

vendilo::PrintOutcome Form1::PrintTape(const vendilo::TapeDocument& doc,
                                       const std::string& fileName) {
    QString why;
    const std::unique_ptr<PrintJob> job = loadPrintJob(&why);
    if (!job) {
        std::fprintf(stderr, "%s\n", why.toLocal8Bit().constData());
        return {true, {}, 0};
    }
    if (!job->ask(dialogParent(), qs(fileName))) return {};
    if (job->toFile()) {
        // Qt's own PDF output overwrites the file in place and says nothing when the disk is
        // full: the same pages are made in memory and written whole instead.
        const std::string path = utf8(job->fileName());
        const QByteArray pdf = tapePdf(doc, job->pageLayout());
        return {false, path,
                vendilo::WriteWholeFile(vendilo::SystemFileSystem(), path,
                                        {pdf.constData(), static_cast<std::size_t>(pdf.size())})};
    }
    paintTape(job->pages(), doc);
    return {job->failed(), {}, 0};
}

}  // namespace vendilo::ui
