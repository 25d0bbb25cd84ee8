#pragma once
// Keeping the tape asks the user in the file and print dialogs, then writes or prints what was
// chosen; both need the window's toolkit. The window implements the two ports: tests answer its
// dialogs with their own, or put a recorder in place of both.

#include <string>

#include "core/window/tape_document.h"

namespace vendilo {

// Where the print dialog sends the tape: nowhere when the user cancelled, the printer it set up,
// or a file of the pages it set up.
struct PrintChoice {
    enum class To { Nowhere, Printer, File };
    To to = To::Nowhere;
    std::string file;
};

class TapeDialogs {
public:
    virtual ~TapeDialogs() = default;
    // The file dialog; the chosen path, or empty when the user cancelled.
    virtual std::string AskSavePath(const SaveQuestion& question) = 0;
    // The print dialog, suggesting the file name for printing to a file.
    virtual PrintChoice AskPrint(const std::string& fileName) = 0;
};

class TapeWriter {
public:
    virtual ~TapeWriter() = default;
    // Writes the document in the format through WriteWholeFile: 0, or the errno of the failure.
    virtual int WriteTape(const std::string& path, TapeFormat format, const TapeDocument& doc) = 0;
    // The pages the print dialog set up, as a PDF written as WriteTape writes one.
    virtual int PrintToFile(const std::string& path, const TapeDocument& doc) = 0;
    // The pages on the printer the print dialog chose; false when the printer failed.
    virtual bool PrintOnPrinter(const TapeDocument& doc) = 0;
};

}  // namespace vendilo
