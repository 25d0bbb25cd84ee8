#pragma once
// The port of the soaked window. It records every message box and popup view menu the model asks
// for; then either the window shows them for real (their modal loops run and are answered like
// any other menu or box that opens), or the port answers at once: a message box closes, the view
// menu is dismissed or one of its items is triggered, as a user's click would.

#include <QAction>
#include <QMenu>
#include <QPoint>
#include <string>
#include <vector>

#include "core/ui_port.h"
#include "tests/support/action_source.h"
#include "ui/form1.h"

struct SoakMessage {
    std::string text, title;
    vendilo::MessageIcon icon;
};

class SoakPort : public vendilo::UiPort {
public:
    explicit SoakPort(vendilo::check::Rng& rng) : rng_(rng) {}

    void attach(vendilo::ui::Form1* form, bool real) {
        form_ = form;
        real_ = real;
    }

    void ShowMessage(std::string_view text, std::string_view title,
                     vendilo::MessageIcon icon) override {
        messages.push_back({std::string(text), std::string(title), icon});
        note("message \"" + std::string(title) + "\"");
        if (real_) form_->ShowMessage(text, title, icon);
    }

    void PopupViewMenu(int xTwips, int yTwips) override {
        popups.emplace_back(xTwips, yTwips);
        if (real_) return form_->PopupViewMenu(xTwips, yTwips);
        std::vector<QAction*> items = leaves(form_->viewMenu());
        if (items.empty() || rng_.Below(3) == 0) {
            note("view menu dismissed");
            return;
        }
        QAction* chosen = items[rng_.Below(static_cast<std::uint32_t>(items.size()))];
        note("view menu: " + chosen->objectName().toStdString());
        chosen->trigger();
    }

    // What the port did during the current event, for the event log.
    void note(const std::string& what) { notes += (notes.empty() ? "" : ", ") + what; }

    void beginEvent() {
        messages.clear();
        popups.clear();
        notes.clear();
    }

    std::vector<SoakMessage> messages;
    std::vector<QPoint> popups;  // in twips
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

    vendilo::check::Rng& rng_;
    vendilo::ui::Form1* form_ = nullptr;
    bool real_ = false;
};
