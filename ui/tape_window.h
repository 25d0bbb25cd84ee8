#pragma once
// The tape beside the main window: every working of the session as selectable, read-only text,
// newest at the bottom, with Copy, Clear (and Undo of it), Save as and Print. Enter or a double
// click on an entry asks for it back in the main window. It shows the model's tape; its buttons,
// its requests and its closing go back to the main window, which calls the model. A dialog, never
// modal, and a window on the bus as it is on the screen.

#include <QDialog>
#include <cstdint>
#include <optional>

#include "core/window/form1_model.h"
#include "ui/announcer.h"

class QPlainTextEdit;
class QPushButton;

namespace vendilo::ui {

class TapeWindow : public QDialog {
    Q_OBJECT

public:
    explicit TapeWindow(QWidget* owner);

    QPlainTextEdit* text() const { return text_; }
    QPushButton* copyButton() const { return copy_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* undoClearButton() const { return undo_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* printButton() const { return print_; }
    Announcer& edgeAnnouncer() { return edges_; }
    // The entry a line of the text shows, or none for the note on dropped entries.
    std::optional<std::size_t> entryAt(int line) const;

    // Shows the tape and the captions in the model's language, touching only what changed.
    void showModel(const Form1Model& m);
    // The newest entry in view, with the caret at its start, where reading goes on.
    void showNewest();

signals:
    void closed();
    void entryChosen(std::size_t entry);

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void choose(int line);
    // Tells the first or the last entry again, in words, when an arrow key would go past it.
    void tellEdge(bool up);

    QPlainTextEdit* text_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* print_ = nullptr;
    Announcer edges_;
    const Tape* tape_ = nullptr;  // the model's, which outlives the window

    // What the text shows, so that new entries are appended instead of redrawing all.
    int lang_ = 0;
    std::uint64_t revision_ = 0, rewritten_ = 0, dropped_ = 0;
    std::size_t count_ = 0;
};

}  // namespace vendilo::ui
