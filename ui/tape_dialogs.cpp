#include "ui/tape_dialogs.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include "ui/qt_text.h"

namespace vendilo::ui {

TapeDialogBoxes::TapeDialogBoxes(std::function<QWidget*()> parent) : parent_(std::move(parent)) {}

TapeDialogBoxes::~TapeDialogBoxes() = default;

std::string TapeDialogBoxes::AskSavePath(const vendilo::SaveQuestion& question) {
    QFileDialog dialog(parent_(), qs(question.title));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QString text = qs(question.textFiles) + QStringLiteral(" (*.txt)");
    const QString pdf = qs(question.pdfFiles) + QStringLiteral(" (*.pdf)");
    dialog.setNameFilters({text, pdf});
    // A name typed without an extension gets the one of the chosen type.
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, pdf](const QString& f) {
            dialog.setDefaultSuffix(f == pdf ? QStringLiteral("pdf") : QStringLiteral("txt"));
        });
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(qs(question.suggestedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return utf8(dialog.selectedFiles().constFirst());
}

vendilo::PrintChoice TapeDialogBoxes::AskPrint(const std::string& fileName) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The dialog makes the file's name from this, cut at its last dot.
    printer_->setDocName(qs(fileName));
    QPrintDialog dialog(printer_.get(), parent_());
    if (dialog.exec() != QDialog::Accepted) return {};
    if (printer_->outputFormat() == QPrinter::PdfFormat)
        return {vendilo::PrintChoice::To::File, utf8(printer_->outputFileName())};
    return {vendilo::PrintChoice::To::Printer, {}};
}

QPrinter& TapeDialogBoxes::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

}  // namespace vendilo::ui
