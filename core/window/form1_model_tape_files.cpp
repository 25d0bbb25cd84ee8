// The tape kept as a file or on paper, through the window's dialogs; nothing is written unless
// the user asks, and a failure says why and leaves the tape as it was.
#include <ctime>

#include "core/window/form1_model.h"
#include "i18n/file_errors.h"
#include "i18n/working_texts.h"

namespace vendilo {

namespace {

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

TapeDocument Form1Model::TapeAsDocument() const {
    return MakeTapeDocument(tape, calc.Lang, LocalNow());
}

void Form1Model::TapeNotWritten(const std::string& path, int error) {
    if (Port())
        Port()->ShowMessage(
            PhraseWith(calc.Lang, Phrase::TapeNotSaved, path, FileErrorText(calc.Lang, error)),
            PhraseText(calc.Lang, Phrase::TapeTitle), MessageIcon::Error);
}

void Form1Model::TapeSave() {
    if (!TapeAsk || !TapeOutput) return;
    const std::string path = TapeAsk->AskSavePath(MakeSaveQuestion(calc.Lang, LocalNow()));
    if (path.empty()) return;
    if (const int error = TapeOutput->WriteTape(path, FormatOf(path), TapeAsDocument()))
        TapeNotWritten(path, error);
}

void Form1Model::TapePrint() {
    if (!TapeAsk || !TapeOutput) return;
    const PrintChoice chosen = TapeAsk->AskPrint(TapeFileName(calc.Lang, LocalNow()));
    if (chosen.to == PrintChoice::To::File) {
        if (const int error = TapeOutput->PrintToFile(chosen.file, TapeAsDocument()))
            TapeNotWritten(chosen.file, error);
    } else if (chosen.to == PrintChoice::To::Printer &&
               !TapeOutput->PrintOnPrinter(TapeAsDocument()) && Port()) {
        Port()->ShowMessage(PhraseText(calc.Lang, Phrase::TapeNotPrinted),
                            PhraseText(calc.Lang, Phrase::TapeTitle), MessageIcon::Error);
    }
}

}  // namespace vendilo
