#include <array>
#include <limits>
#include <string>
#include <string_view>

#include "core/window/form1_model.h"

namespace vendilo {

namespace {

// The strip along the bottom of the client area, in twips; every bound is exclusive.
constexpr int kStripTop = 5600, kStripLeft = 1000, kStripRight = 7000;
constexpr int kAboutPresses = 5;

constexpr std::string_view kAboutTitle = "About author and program.";

std::string AboutText() {
    const std::array<std::string, 9> lines{
        "Vendilo",
        "A calculator for common fractions and compound numbers.",
        "Free software.",
        std::string(28, '_'),
        "",
        "Program: Vendilo",
        "Version: " VENDILO_RELEASE,
        "Written by the Vendilo developers.",
        std::string(45, ' ') + "2003",
    };
    std::string text = lines[0];
    for (std::size_t i = 1; i < lines.size(); ++i) text += "\r\n" + lines[i];
    return text;
}

bool InStrip(int x, int y) { return y > kStripTop && x > kStripLeft && x < kStripRight; }

}  // namespace

void Form1Model::Form_MouseDown(int button, int shift, int xTwips, int yTwips) {
    if (button != kRightButton) return;
    if (Port()) Port()->PopupViewMenu(xTwips, yTwips);
    CountAboutPress(shift, xTwips, yTwips);
}

void Form1Model::CountAboutPress(int shift, int xTwips, int yTwips) {
    if (!(shift & kAlt)) return;
    win.Lint_Enabled = true;
    if (!InStrip(xTwips, yTwips)) return;
    // Held at its largest value rather than wrapping, so a long series cannot reach 5 again.
    if (calc.AboutClicks < std::numeric_limits<decltype(calc.AboutClicks)>::max())
        ++calc.AboutClicks;
    if (calc.AboutClicks == kAboutPresses && Port())
        Port()->ShowMessage(AboutText(), kAboutTitle, MessageIcon::None);
}

void Form1Model::Lint_Timer() {
    calc.AboutClicks = 0;
    win.Lint_Enabled = false;
}

}  // namespace vendilo
