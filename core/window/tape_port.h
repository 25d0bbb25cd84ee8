#pragma once
// Keeping the tape asks for the file and print dialogs and for writing a PDF, which need the
// window's toolkit. The window implements this port; tests put a recorder in its place.

#include <string>

#include "core/window/tape_document.h"

namespace vendilo {

class TapePort {
public:
    virtual ~TapePort() = default;
    // The file dialog; the chosen path, or empty when the user cancelled.
    virtual std::string AskSavePath(const SaveQuestion& question) = 0;
    // Writes the document in the format, replacing an existing file only once the new one is
    // whole; why it failed, or empty.
    virtual std::string WriteTape(const std::string& path, TapeFormat format,
                                  const TapeDocument& doc) = 0;
    // The print dialog, then the printing; false when the printer failed (not when cancelled).
    virtual bool PrintTape(const TapeDocument& doc) = 0;
};

}  // namespace vendilo
