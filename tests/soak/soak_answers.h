#pragma once
// How the soaked window's modal things are answered. The recording port keeps every message box
// and popup view menu the model asks for; then either the window shows them for real (their modal
// loops run and are answered like any other menu or box that opens), or the port's hooks answer
// at once: a message box closes, the view menu is dismissed or one of its items is triggered, as
// a user's click would. The tape's file and print dialogs are answered in place of Qt's: cancelled,
// a file in a folder of the soak's own, or a file in a folder that is not there.

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "core/window/tape_port.h"

#include "tests/support/action_source.h"
#include "tests/support/recording_port.h"
#include "ui/form1.h"

namespace vendilo::test {

// What the tape's dialogs answered during one event, for the checks to hold the writing to.
struct DialogAnswer {
    std::string path;
    bool fails = false;  // in a folder that is not there
    bool pdf = false;
};

class SoakDialogs : public vendilo::TapeDialogs {
public:
    explicit SoakDialogs(vendilo::test::Rng& rng) : rng_(rng) {}

    std::string AskSavePath(const vendilo::SaveQuestion& question) override {
        const std::uint32_t how = rng_.Below(4);
        if (how == 0) return cancelled("file dialog");
        std::string name = question.suggestedName;  // ends in .txt
        const bool pdf = rng_.Below(3) == 0;
        if (pdf) name = name.substr(0, name.size() - 4) + ".pdf";
        return chosen("file dialog", name, how == 3, pdf);
    }
    vendilo::PrintChoice AskPrint(const std::string& fileName) override {
        const std::uint32_t how = rng_.Below(3);
        if (how == 0) return {vendilo::PrintChoice::To::Nowhere, cancelled("print dialog")};
        return {vendilo::PrintChoice::To::File,
                chosen("print dialog", fileName + ".pdf", how == 2, true)};
    }

    std::vector<DialogAnswer> answers;  // during the current event
    std::string notes;

private:
    std::string cancelled(const std::string& dialog) {
        notes += dialog + " cancelled";
        return {};
    }
    std::string chosen(const std::string& dialog, const std::string& name, bool fails, bool pdf) {
        const std::string path =
            folder_.path().toStdString() + (fails ? "/not there/" : "/") + name;
        answers.push_back({path, fails, pdf});
        notes += dialog + ": " + path;
        return path;
    }

    vendilo::test::Rng& rng_;
    QTemporaryDir folder_;
};

class SoakAnswers {
public:
    explicit SoakAnswers(vendilo::test::Rng& rng) : dialogs(rng), rng_(rng) {}

    // The window is built with `port`; then it is attached here.
    void attach(vendilo::ui::Form1* form, bool real) {
        form->setTapeDialogs(&dialogs);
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
        dialogs.answers.clear();
        dialogs.notes.clear();
    }

    vendilo::test::RecordingPort port;
    SoakDialogs dialogs;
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
