#pragma once
// Keeping the tape asks for the file and print dialogs and for writing a PDF, which need the
// window's toolkit. The window implements this port; tests put a recorder in its place.

#include <string>

#include "core/window/tape_document.h"

namespace vendilo {

// What became of a print: the printer failed, or the file it printed to could not be written
// (its path and the errno); neither when it printed or the user cancelled.
struct PrintOutcome {
    bool printerFailed = false;
    std::string file;
    int fileError = 0;
};

class TapePort {
public:
    virtual ~TapePort() = default;
    // The file dialog; the chosen path, or empty when the user cancelled.
    virtual std::string AskSavePath(const SaveQuestion& question) = 0;
    // Writes the document in the format through WriteWholeFile: 0, or the errno of the failure.
    virtual int WriteTape(const std::string& path, TapeFormat format, const TapeDocument& doc) = 0;
    // The print dialog, suggesting the file name for printing to a file, then the printing; a
    // file printed to is written as WriteTape writes a PDF.
    virtual PrintOutcome PrintTape(const TapeDocument& doc, const std::string& fileName) = 0;
};

}  // namespace vendilo
