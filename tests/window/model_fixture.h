#pragma once
// Shared by the command tests: the recording port, a clipboard that is a string, and a dump of
// every member of the model so two ways of reaching a command can be compared whole.

#include <string>
#include <string_view>
#include <vector>

#include "core/window/clipboard_port.h"
#include "core/window/form1_model.h"
#include "tests/support/recording_port.h"

namespace vendilo::test {

class StringClipboard : public ClipboardPort {
public:
    std::string ReadText() override { return text; }
    void WriteText(std::string_view t) override { text = t; }
    std::string text;
};

// A loaded model, as the window has it once it is shown.
Form1Model Loaded();

// One "name=value" line per member of the calculator and of the window.
std::string Snapshot(const Form1Model& m);

// Names of the members that differ between two snapshots, or that only one of them has.
std::vector<std::string> ChangedNames(const std::string& before, const std::string& after);

}  // namespace vendilo::test
