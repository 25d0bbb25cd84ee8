/*
 * Stores each message box and popup in its own list and in the shared event order, then reports an
 * unexpected one, and only then runs the hook. A hook therefore finds its own entry already
 * recorded.
 */
#include "tests/support/recording_port.h"

#include <algorithm>

namespace vendilo::test {

void RecordingPort::ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) {
    messages.push_back(
        {std::string(text), std::string(title), icon, status ? status() : std::string()});
    events.emplace_back("message");
    if (expectedMessages != kAnyNumber && static_cast<int>(messages.size()) > expectedMessages &&
        unexpected)
        unexpected("unexpected message: " + std::string(text));
    if (onMessage) onMessage();
}

void RecordingPort::PopupViewMenu(int xTwips, int yTwips) {
    popups.emplace_back(xTwips, yTwips);
    events.emplace_back("popup");
    if (!popupsExpected && unexpected) unexpected("unexpected popup");
    if (onPopup) onPopup();
}

void RecordingPort::ExpectMessages(int count) {
    // The kAnyNumber start of -1 counts as zero here: a first call with 2 allows 2 boxes, and a
    // second with 1 raises that to 3.
    expectedMessages = std::max(expectedMessages, 0) + count;
}

void RecordingPort::Clear() {
    messages.clear();
    popups.clear();
    events.clear();
}

}  // namespace vendilo::test
