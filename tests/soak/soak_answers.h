#pragma once
// How the soaked window's modal things are answered. The recording port keeps every message box
// and popup view menu the model asks for; then either the window shows them for real (their modal
// loops run and are answered like any other menu or box that opens), or the port's hooks answer
// at once: a message box closes, the view menu is dismissed or one of its items is triggered, as
// a user's click would.

#include <QAction>
#include <QMenu>
#include <string>
#include <vector>

#include "tests/support/action_source.h"
#include "tests/support/recording_port.h"
#include "ui/form1.h"

namespace vendilo::test {

class SoakAnswers {
public:
    explicit SoakAnswers(vendilo::test::Rng& rng) : rng_(rng) {}

    // The window is built with `port`; then it is attached here.
    void attach(vendilo::ui::Form1* form, bool real) {
        port.onMessage = [this, form, real] {
            const vendilo::test::ShownMessage& m = port.messages.back();
            note("message \"" + m.title + "\"");
            if (real) form->ShowMessage(m.text, m.title, m.icon);
        };
        port.onPopup = [this, form, real] {
            const auto [x, y] = port.popups.back();
            if (real) return form->PopupViewMenu(x, y);
            std::vector<QAction*> items = leaves(form->viewMenu());
            if (items.empty() || rng_.Below(3) == 0) {
                note("view menu dismissed");
                return;
            }
            QAction* chosen = items[rng_.Below(static_cast<std::uint32_t>(items.size()))];
            note("view menu: " + chosen->objectName().toStdString());
            chosen->trigger();
        };
    }

    // What the port did during the current event, for the event log.
    void note(const std::string& what) { notes += (notes.empty() ? "" : ", ") + what; }

    void beginEvent() {
        port.Clear();
        notes.clear();
    }

    vendilo::test::RecordingPort port;
    std::string notes;

private:
    // The items a click can choose, the language submenu's included.
    static std::vector<QAction*> leaves(const QMenu* menu) {
        std::vector<QAction*> out;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            if (a->menu())
                for (QAction* sub : leaves(a->menu())) out.push_back(sub);
            else
                out.push_back(a);
        }
        return out;
    }

    vendilo::test::Rng& rng_;
};

}  // namespace vendilo::test
