#pragma once
// The modal things the model asks of the window. The window implements this port with real
// message boxes and popup menus; tests put a recorder in its place so nothing ever blocks.

#include <string_view>

namespace vendilo {

enum class MessageIcon { None, Error };

class UiPort {
public:
    virtual ~UiPort() = default;
    // Modal message box with one OK button; returns when it is closed.
    virtual void ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) = 0;
    // Modal popup of the view menu with its top-left corner at a client position in twips;
    // returns after the chosen item's handler has run, or after the popup was dismissed.
    virtual void PopupViewMenu(int xTwips, int yTwips) = 0;
};

}  // namespace vendilo
