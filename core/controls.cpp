/*
 * Finds and changes entries in the toolbar and band records by position or by key. Toolbar
 * positions count from 1, which leaves 0 free to mean that no button matched. PressKey goes
 * through IndexOf to Press, which moves the pressed state within one group.
 */
#include "core/controls.h"

#include <stdexcept>

namespace vendilo {

// Index 0 becomes a huge value in the cast, so at() throws std::out_of_range for it just as for a
// position past the end.
ToolButton& Toolbar::Button(int index) { return buttons_.at(static_cast<std::size_t>(index - 1)); }

const ToolButton& Toolbar::Button(int index) const {
    return buttons_.at(static_cast<std::size_t>(index - 1));
}

int Toolbar::IndexOf(std::string_view key) const {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (!buttons_[i].separator && buttons_[i].key == key) return static_cast<int>(i) + 1;
    return 0;
}

void Toolbar::Press(int index) {
    if (index < 1 || index > Count()) return;
    ToolButton& pressed = Button(index);
    if (pressed.separator) return;
    // A group runs between separators.
    auto i = static_cast<std::size_t>(index - 1);
    std::size_t first = i, last = i;
    while (first > 0 && !buttons_[first - 1].separator) --first;
    while (last + 1 < buttons_.size() && !buttons_[last + 1].separator) ++last;
    // With a separator at position 3 of 5, pressing 4 gives first = 3 and last = 4, so positions 1
    // and 2 keep their state.
    for (std::size_t j = first; j <= last; ++j) buttons_[j].pressed = (j == i);
}

void Toolbar::PressKey(std::string_view key) {
    if (int index = IndexOf(key)) Press(index);
}

Band& BandBar::Item(std::string_view key) {
    for (Band& b : bands_)
        if (b.key == key) return b;
    throw std::out_of_range("no band with that key");
}

const Band& BandBar::Item(std::string_view key) const {
    return const_cast<BandBar*>(this)->Item(key);
}

int ImageIndex(std::string_view key) {
    if (key == "DE") return 9;
    if (key == "RU") return 10;
    if (key == "EN") return 11;
    if (key == "LT") return 12;
    return 0;
}

}  // namespace vendilo
