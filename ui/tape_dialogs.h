#pragma once
// The tape's dialogs, Qt's own: the file dialog that chooses where the tape goes and in which
// format, and the print dialog that chooses a printer or a file. The printer it set up stays
// here for the printing that follows.

#include <functional>
#include <memory>

#include "core/window/tape_port.h"

class QPrinter;
class QWidget;

namespace vendilo::ui {

class TapeDialogBoxes : public vendilo::TapeDialogs {
public:
    // The dialogs open over the window that `parent` names when they open.
    explicit TapeDialogBoxes(std::function<QWidget*()> parent);
    ~TapeDialogBoxes() override;

    std::string AskSavePath(const vendilo::SaveQuestion& question) override;
    vendilo::PrintChoice AskPrint(const std::string& fileName) override;

    // The printer the last print dialog set up; a new one, as the dialog first shows it, before.
    QPrinter& printer();

private:
    std::function<QWidget*()> parent_;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace vendilo::ui
