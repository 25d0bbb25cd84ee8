#pragma once
// The tape as a document to keep, in one language: a heading with the program's name and
// version and the date, then one working a line.

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "core/window/tape.h"

namespace vendilo {

struct TapeDocument {
    std::string title;  // the program's name and version, then "— Tape" in the language
    std::string date;   // in the language's own order: "2026-12-21 06:31", "21.12.2026 06:31"
    std::vector<std::string> lines;
};

TapeDocument MakeTapeDocument(const Tape& tape, int lang, const std::tm& when);

// UTF-8 text: title, date, an empty line, then the lines; every line ends in a line feed.
std::string TapeFileText(const TapeDocument& d);

enum class TapeFormat { Text, Pdf };

// By the file name's extension, in any case: ".pdf" is a PDF, anything else text.
TapeFormat FormatOf(std::string_view path);

// The name the tape is offered under, without extension: "Tape 2026-01-05".
std::string TapeFileName(int lang, const std::tm& when);

// What the file dialog offers, in the language in force: the name as a text file's, which the
// chosen type of file changes.
struct SaveQuestion {
    std::string title, suggestedName, textFiles, pdfFiles;
};

SaveQuestion MakeSaveQuestion(int lang, const std::tm& when);

}  // namespace vendilo
