// The print module: Qt's print dialog and a printer, behind the PrintJob the window uses.

#include <QPrintDialog>
#include <QPrinter>

#include "ui/print_job.h"

namespace {

class QtPrintJob : public vendilo::ui::PrintJob {
public:
    bool ask(QWidget* parent, const QString& docName) override {
        // The dialog makes the file's name from this, cut at its last dot.
        printer_.setDocName(docName);
        QPrintDialog dialog(&printer_, parent);
        return dialog.exec() == QDialog::Accepted;
    }
    bool toFile() const override { return printer_.outputFormat() == QPrinter::PdfFormat; }
    QString fileName() const override { return printer_.outputFileName(); }
    QPageLayout pageLayout() const override { return printer_.pageLayout(); }
    QPagedPaintDevice& pages() override { return printer_; }
    bool failed() const override { return printer_.printerState() == QPrinter::Error; }

private:
    QPrinter printer_{QPrinter::HighResolution};
};

}  // namespace

extern "C" vendilo::ui::PrintJob* vendilo_make_print_job() { return new QtPrintJob; }
