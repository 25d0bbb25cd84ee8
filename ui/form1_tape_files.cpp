// The tape's dialogs: Qt's file dialog to choose where it goes and in which format, and the print
// dialog; the writing itself is the printout's.

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include "ui/form1.h"
#include "ui/qt_text.h"
#include "ui/tape_printout.h"
#include "ui/tape_window.h"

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

std::string Form1::WriteTape(const std::string& path, vendilo::TapeFormat format,
                             const vendilo::TapeDocument& doc) {
    return utf8(writeTapeFile(qs(path), format, doc));
}

bool Form1::PrintTape(const vendilo::TapeDocument& doc) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(qs(doc.title));
    QPrintDialog dialog(&printer, dialogParent());
    if (dialog.exec() != QDialog::Accepted) return true;
    paintTape(printer, doc);
    return printer.printerState() != QPrinter::Error;
}

}  // namespace vendilo::ui
