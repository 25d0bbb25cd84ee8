// The tape's dialogs: Qt's file dialog to choose where it goes and in which format, and the print
// dialog; the bytes are the printout's, and every file goes through the one whole-file writer.

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include "ui/form1.h"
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
    QPrinter printer(QPrinter::HighResolution);
    // The dialog makes the file's name from this, cut at its last dot.
    printer.setDocName(qs(fileName));
    QPrintDialog dialog(&printer, dialogParent());
    if (dialog.exec() != QDialog::Accepted) return {};
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // Qt's own PDF output overwrites the file in place and says nothing when the disk is
        // full: the same pages are made in memory and written whole instead.
        const std::string path = utf8(printer.outputFileName());
        const QByteArray pdf = tapePdf(doc, printer.pageLayout());
        return {false, path,
                vendilo::WriteWholeFile(vendilo::SystemFileSystem(), path,
                                        {pdf.constData(), static_cast<std::size_t>(pdf.size())})};
    }
    paintTape(printer, doc);
    return {printer.printerState() == QPrinter::Error, {}, 0};
}

}  // namespace vendilo::ui
