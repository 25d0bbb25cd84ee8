#pragma once
// Checks a live window between events: the calculator's invariants on the model it holds, that
// every widget shows what the model holds, and, as they happen, each user's edit of a field (the
// model then holds the canonical form of the field's text), each calculation against the exact
// reference and each reduction and conversion for an unchanged value.

#include <QObject>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "tests/support/exact_reference.h"
#include "tests/support/model_checker.h"
#include "tests/support/recording_port.h"
#include "ui/form1.h"

namespace vendilo::test {

// The headless soak's counts, and what only the window has.
struct WindowCounts : vendilo::test::Counts {
    std::uint64_t disabledClicks = 0;  // clicks on disabled buttons, checked to change nothing
    std::uint64_t aboutMessages = 0;
    std::uint64_t popups = 0;
    std::uint64_t edits = 0;  // typed, pasted or deleted text handed to the model, checked

    WindowCounts& operator+=(const WindowCounts& o);
};

class WindowChecks : public QObject {
public:
    WindowChecks(vendilo::ui::Form1& form, const vendilo::test::RecordingPort& port);

    void beforeEvent();
    // Everything that must hold after an event; the empty string when it all does.
    std::string afterEvent(bool mustChangeNothing);

    const WindowCounts& counts() const { return counts_; }
    // The model, one member after another, for a failure report.
    std::string dump() const;

private:
    struct Operands {
        vendilo::test::Entry a, b;
        int operation = 0, lang = 0;
        std::string lblRU, lblRD, lblRF;
        bool SR = false, lblRF_Visible = false;
        std::array<std::int64_t, 4> cache{};
        std::size_t messages = 0;
        std::uint64_t tape = 0;  // the tape's revision
    };
    Operands take() const;
    void calculated();
    void lastWorkingEndsIn(const vendilo::Term& shown, const std::string& what);
    void operandClicked(int k, int index);
    void resultClicked(int index);
    void documentChanged(int field);
    void editHandled(int field);
    std::string newMessages(std::size_t from, std::string_view text);

    void checkModel();
    void checkWidgets();
    void fail(const std::string& what) { failures_ += what + "\n"; }

    vendilo::ui::Form1& form_;
    const vendilo::test::RecordingPort& port_;
    WindowCounts counts_;
    std::string failures_;
    std::optional<Operands> pressed_;
    std::size_t consumed_ = 0;  // messages accounted for by a calculation or conversion
    std::string before_;        // dump() before the event
    int aboutBefore_ = 0;
    std::array<std::string, vendilo::kFieldCount> textsBefore_;
    std::uint64_t tapeBefore_ = 0;  // the tape's revision before the event
    bool calculatedNow_ = false;

    // A user's edit that the window is handing to the model: the field's new text and what the
    // model held before.
    struct Edit {
        QString shown;
        std::string modelBefore;
    };
    std::array<QString, vendilo::kFieldCount> documents_;  // each field's text, as last changed
    std::array<std::optional<Edit>, vendilo::kFieldCount> edits_;

    bool changed_[vendilo::kFieldCount] = {};   // changed once, so canonical from then on
    bool fresh_[4] = {true, true, true, true};  // N1, D1, N2, D2 hold their field's value
    bool languageChosen_ = false;
};

}  // namespace vendilo::test
