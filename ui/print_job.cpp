/*
 * Turns the print module's entry point into an owned job, or an empty pointer without one.
 */
#include "ui/print_job.h"

#include "ui/platform/modules.h"

namespace vendilo::ui {

std::unique_ptr<PrintJob> loadPrintJob(QString* why) {
    auto* make =
        reinterpret_cast<MakePrintJob>(moduleEntry("libvendilo_print.so", kMakePrintJob, why));
    return std::unique_ptr<PrintJob>(make ? make() : nullptr);
}

}  // namespace vendilo::ui
