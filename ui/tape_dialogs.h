#pragma once
// The tape's dialogs, Qt's own: the file dialog that chooses where the tape goes and in which
// format, and the print dialog that chooses a printer or a file, from the module that has it.
// The job it set up stays here for the printing that follows.

#include <functional>
#include <memory>

#include "core/window/tape_port.h"
#include "ui/print_job.h"

class QWidget;

namespace vendilo::ui {

class TapeDialogBoxes : public vendilo::TapeDialogs {
public:
    // The dialogs open over the window that `parent` names when they open.
    explicit TapeDialogBoxes(std::function<QWidget*()> parent);
    ~TapeDialogBoxes() override;

    std::string AskSavePath(const vendilo::SaveQuestion& question) override;
    vendilo::PrintChoice AskPrint(const std::string& fileName) override;

    // The job the last print dialog set up; none before, or when the module could not be loaded.
    PrintJob* job() { return job_.get(); }

private:
    std::function<QWidget*()> parent_;
    std::unique_ptr<PrintJob> job_;
};

}  // namespace vendilo::ui
