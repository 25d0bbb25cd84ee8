#pragma once
// Shared by the command tests: a port that records what the model asks of the window, and a dump
// of every member of the model so two ways of reaching a command can be compared whole.

#include <functional>
#include <string>
#include <vector>

#include "core/ui_port.h"
#include "core/window/form1_model.h"

namespace vendilo::form_test {

struct Message {
    std::string text, title;
    MessageIcon icon;
};

class RecordingPort : public UiPort {
public:
    void ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) override;
    void PopupViewMenu(int xTwips, int yTwips) override;

    std::vector<Message> messages;
    std::vector<std::pair<int, int>> popups;
    std::vector<std::string> events;  // "popup" and "message", in the order they came
    std::function<void()> onPopup;    // what the user picks in the popup, if anything
};

// A loaded model, as the window has it once it is shown.
Form1Model Loaded();

// One "name=value" line per member of the calculator and of the window.
std::string Snapshot(const Form1Model& m);

// Names of the snapshot lines that differ between two snapshots.
std::vector<std::string> ChangedNames(const std::string& before, const std::string& after);

}  // namespace vendilo::form_test
