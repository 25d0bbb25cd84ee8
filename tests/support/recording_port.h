#pragma once
// The port that tests put in the window's place. It records every message box and popup view
// menu the model asks for, in the order they come, and never blocks. Hooks give each suite its
// own ways: failing on what it did not expect, reading the status while a box is open, or
// answering a popup as a user would.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ui_port.h"

namespace vendilo::test {

struct ShownMessage {
    std::string text, title;
    MessageIcon icon = MessageIcon::None;
    std::string status;  // the status text while the box was open, where `status` is set
};

class RecordingPort : public UiPort {
public:
    static constexpr int kAnyNumber = -1;

    void ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) override;
    void PopupViewMenu(int xTwips, int yTwips) override;

    // Allows `count` more message boxes; from the first call on, a box beyond them is unexpected.
    void ExpectMessages(int count);
    // Forgets what was recorded; the allowance counts from here.
    void Clear();

    std::vector<ShownMessage> messages;
    std::vector<std::pair<int, int>> popups;  // top-left corners, in twips
    std::vector<std::string> events;          // "message" and "popup", in the order they came

    int expectedMessages = kAnyNumber;
    bool popupsExpected = true;
    // Told of each unexpected box or popup, once it is recorded.
    std::function<void(const std::string& what)> unexpected;
    std::function<std::string()> status;  // read while a box is open
    std::function<void()> onMessage;      // once a box is recorded: show it for real, say
    std::function<void()> onPopup;        // once a popup is recorded: what the user picks in it
};

}  // namespace vendilo::test
