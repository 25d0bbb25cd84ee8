#pragma once
// Qt's print dialog and its printer, in a module (ui/platform/modules.h) loaded at the first
// Print: a window that never prints neither loads nor links Qt's print support.

#include <QPageLayout>
#include <QString>
#include <memory>

class QPagedPaintDevice;
class QWidget;

namespace vendilo::ui {

class PrintJob {
public:
    PrintJob() = default;
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;
    virtual ~PrintJob() = default;

    // Qt's print dialog for a document of this name; false when the user cancels it.
    virtual bool ask(QWidget* parent, const QString& docName) = 0;
    // Whether the user chose to print to a file (a PDF), and its name.
    virtual bool toFile() const = 0;
    virtual QString fileName() const = 0;
    virtual QPageLayout pageLayout() const = 0;
    // The printer's pages, to paint on once the dialog was accepted.
    virtual QPagedPaintDevice& pages() = 0;
    virtual bool failed() const = 0;
};

// The module's entry point, by this name.
using MakePrintJob = PrintJob* (*)();
inline constexpr const char* kMakePrintJob = "vendilo_make_print_job";

// A job from the module; none when it cannot be loaded, with the loader's reason in why.
std::unique_ptr<PrintJob> loadPrintJob(QString* why);

}  // namespace vendilo::ui
