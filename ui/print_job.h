#pragma once
// Qt's print dialog and its printer live in a module of their own, loaded at the first Print:
// Qt's print support library is then neither loaded nor linked for a window that never prints.
// The module's one entry point makes a PrintJob; it uses nothing of the program, so the program
// exports nothing to it.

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

// A job from the module, which lies where the build and the install put it relative to the
// program's folder; none when it cannot be loaded, with the loader's reason in why.
std::unique_ptr<PrintJob> loadPrintJob(const QString& programDir, QString* why);

}  // namespace vendilo::ui
