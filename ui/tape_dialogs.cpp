/*
 * Runs the tape's two dialogs and turns the user's choices into the plain values of the
 * TapeDialogs interface. Cancelling gives an empty path from the file dialog and a default
 * PrintChoice from the print dialog. AskPrint leaves its job in job_, where later printing finds
 * the chosen settings.
 */
#include "ui/tape_dialogs.h"

#include <QFileDialog>
#include <QStandardPaths>
#include <cstdio>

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
    // The comparison needs the very string given to setNameFilters; until another type is picked,
    // the txt suffix set above fits the first filter.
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
    QString why;
    // This destroys the previous job, so a pointer taken from job() earlier is no longer valid.
    job_ = loadPrintJob(&why);
    if (!job_) {
        // Printing then fails as a printer that failed, with its message; stderr says why.
        std::fprintf(stderr, "%s\n", why.toLocal8Bit().constData());
        return {vendilo::PrintChoice::To::Printer, {}};
    }
    if (!job_->ask(parent_(), qs(fileName))) return {};
    if (job_->toFile()) return {vendilo::PrintChoice::To::File, utf8(job_->fileName())};
    return {vendilo::PrintChoice::To::Printer, {}};
}

}  // namespace vendilo::ui
