#include "core/window/window_state.h"

namespace vendilo {

namespace {

// The view menu's language items show the shortcut of their language, padded with spaces.
std::string Padded(const char* name, int spaces, const char* shortcut) {
    return std::string(name) + std::string(static_cast<std::size_t>(spaces), ' ') + shortcut;
}

}  // namespace

WindowState::WindowState()
    : mnuVEn{Padded("&English", 45, "Ctrl+E")},
      mnuVRu{Padded("&Руccкий", 42, "Ctrl+R")},
      mnuVLt{Padded("&Lietuviu", 44, "Ctrl+L")},
      mnuVDe{Padded("&Degutch", 43, "Ctrl+G")} {
    Panels[0] = {"", "Status", 0};  // its text is the calculator's Status
    Panels[1] = {"NUM", "", 0};
    Panels[2] = {"", "Time", 0};
    Panels[3] = {"Lt", "Language", 12};
}

}  // namespace vendilo
