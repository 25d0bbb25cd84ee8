#pragma once
// Headless records of the window's controls: menu items, toolbars, band bars, status panels.
// The window shows these; the handlers write them.

#include <string>
#include <string_view>
#include <vector>

namespace vendilo {

struct MenuItem {
    std::string caption;
    bool checked = false;
    bool visible = true;

    bool operator==(const MenuItem&) const = default;
};

struct ToolButton {
    std::string key;  // empty for a separator
    int image = 0;    // index into ilMain, 0 for none
    std::string tooltip;
    bool pressed = false;
    bool separator = false;

    bool operator==(const ToolButton&) const = default;
};

// A toolbar whose buttons form groups between separators: pressing one releases the others of
// its group, whether by click or from code.
class Toolbar {
public:
    Toolbar() = default;
    explicit Toolbar(std::vector<ToolButton> buttons) : buttons_(std::move(buttons)) {}

    int Count() const { return static_cast<int>(buttons_.size()); }
    ToolButton& Button(int index);  // numbered from 1
    const ToolButton& Button(int index) const;
    int IndexOf(std::string_view key) const;  // 0 when no button has that key

    void Press(int index);  // a position without a button presses nothing
    void PressKey(std::string_view key);

    bool operator==(const Toolbar&) const = default;

private:
    std::vector<ToolButton> buttons_;
};

struct Band {
    std::string key;
    bool visible = true;
};

class BandBar {
public:
    BandBar() = default;
    explicit BandBar(std::vector<Band> bands) : bands_(std::move(bands)) {}
    int Count() const { return static_cast<int>(bands_.size()); }
    Band& At(int index) { return bands_.at(static_cast<std::size_t>(index)); }
    const Band& At(int index) const { return bands_.at(static_cast<std::size_t>(index)); }
    Band& Item(std::string_view key);  // the band with that key
    const Band& Item(std::string_view key) const;

private:
    std::vector<Band> bands_;
};

struct StatusPanel {
    std::string text;
    std::string tooltip;
    int image = 0;  // index into ilMain, 0 for none
};

// Keys of the ilMain pictures that carry one (the flags); 0 for an unknown key.
int ImageIndex(std::string_view key);

}  // namespace vendilo
