// The real window offscreen, driven as the window system drives it: a key event goes in through
// the window (shortcut override first, then the focus widget), runs every handler it causes, and
// the time stops once the repaint of what changed has reached the backing store and been flushed.
//
// Offscreen the backing store is the screen: its flush only records which part of the window is
// shown, and QScreen::grabWindow then returns its pixels. A repaint is posted (UpdateRequest), and
// painting can post more (a layout that moved something), so the posted events are sent until a
// pass delivers none: nothing is then left to paint, and the backing store holds the new frame.
// The bench checks that once, against a fresh grab of the window.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "core/ui_port.h"
#include "ui/form1.h"
#include "ui/number_field.h"

using vendilo::Field;
using vendilo::ui::Form1;
using vendilo::ui::NumberField;

namespace {

constexpr int kSamples = 301;

// Counts every event delivered, and the paint events among them.
class EventCounter : public QObject {
public:
    long events = 0, paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        ++events;
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// No message box may come up: each would wait for a click.
class RefusingPort : public vendilo::UiPort {
public:
    int asked = 0;
    void ShowMessage(std::string_view, std::string_view, vendilo::MessageIcon) override { ++asked; }
    void PopupViewMenu(int, int) override { ++asked; }
};

struct Window {
    RefusingPort port;
    Form1 form{&port};
    EventCounter counter;

    Window() {
        form.show();
        if (!QTest::qWaitForWindowActive(&form)) std::fputs("the window is not active\n", stderr);
        settle();
        qApp->installEventFilter(&counter);
    }

    // Sends the posted events and processes the rest until a pass delivers none.
    void settle() {
        for (;;) {
            const long before = counter.events;
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            if (counter.events == before) return;
        }
    }

    // Through the window, as the window system delivers it, to whichever widget has the focus.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(form.windowHandle(), key, modifiers);
        settle();
    }

    // Types the digits over the field's whole text, unless it shows them already.
    void typeInto(Field f, const QString& digits) {
        NumberField* field = form.field(f);
        field->setFocus(Qt::TabFocusReason);
        settle();
        if (field->toPlainText() == digits) return;
        field->selectAll();
        for (QChar c : digits) key(Qt::Key(Qt::Key_0 + (c.unicode() - '0')));
    }

    QAction* action(const char* name) const {
        return form.findChild<QAction*>(QLatin1String(name));
    }
};

Window* window = nullptr;

using Clock = std::chrono::steady_clock;

// Widgets painted by each case's timed steps, and the number of those steps.
std::map<std::string, std::pair<long, long>> painted;

// Times one step (a keystroke or a menu choice) up to its flushed repaint.
template <class Step>
void timed(benchmark::State& state, const char* name, Step step) {
    const long paints = window->counter.paints;
    const Clock::time_point start = Clock::now();
    step();
    window->settle();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    auto& [widgets, steps] = painted[name];
    widgets += window->counter.paints - paints;
    ++steps;
}

// A digit typed at the end of a numerator: "5" becomes "56"; a Backspace, not timed, takes it
// back.
void BM_DigitTypedIntoAField(benchmark::State& state) {
    window->typeInto(Field::txt1U, QStringLiteral("5"));
    for (auto _ : state) {
        timed(state, __func__, [] { window->key(Qt::Key_6); });
        window->key(Qt::Key_Backspace);
    }
}

// One half and three quarters, added or subtracted in turn (the operation is chosen by its
// shortcut, not timed), so that every Enter shows a new result.
void BM_Calculation(benchmark::State& state) {
    window->typeInto(Field::txt1U, QStringLiteral("1"));
    window->typeInto(Field::txt1D, QStringLiteral("2"));
    window->typeInto(Field::txt2U, QStringLiteral("3"));
    window->typeInto(Field::txt2D, QStringLiteral("4"));
    static bool add = false;  // each repetition is a call of its own
    for (auto _ : state) {
        window->key((add = !add) ? Qt::Key_A : Qt::Key_S, Qt::ControlModifier);
        timed(state, __func__, [] { window->key(Qt::Key_Return); });
    }
}

// Russian and English in turn, by their shortcuts: every text of the window is rewritten.
void BM_LanguageSwitch(benchmark::State& state) {
    static bool russian = false;
    for (auto _ : state) {
        const Qt::Key key = (russian = !russian) ? Qt::Key_R : Qt::Key_E;
        timed(state, __func__, [key] { window->key(key, Qt::ControlModifier); });
    }
}

// The view menu's item that hides the operations' band, chosen; showing it again is not timed.
void BM_ViewToggleHidesABand(benchmark::State& state) {
    QAction* toggle = window->action("mnuVMOT");
    for (auto _ : state) {
        timed(state, __func__, [toggle] { toggle->trigger(); });
        toggle->trigger();
        window->settle();
    }
}

struct Case {
    const char* name;
    void (*run)(benchmark::State&);
    const char* label;
    double goalMs;
};
const Case kCases[] = {
    {"BM_DigitTypedIntoAField", BM_DigitTypedIntoAField, "a digit typed into a field", 1.0},
    {"BM_Calculation", BM_Calculation, "a calculation (Enter)", 1.0},
    {"BM_LanguageSwitch", BM_LanguageSwitch, "a language switch (Ctrl+R, Ctrl+E)", 5.0},
    {"BM_ViewToggleHidesABand", BM_ViewToggleHidesABand, "a view toggle that hides a band", 2.0},
};

// Keeps the median of each case for the table of goals.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> mediansMs;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.aggregate_name == "median")
                mediansMs[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) *
                    1e3;
        ConsoleReporter::ReportRuns(runs);
    }
};

// The backing store holds exactly what the window paints now.
bool backingStoreIsCurrent() {
    const QImage shown = window->form.screen()->grabWindow(window->form.winId()).toImage();
    const QImage fresh = window->form.grab().toImage();
    return shown.convertToFormat(QImage::Format_RGB32) ==
           fresh.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    window = new Window;

    for (const Case& c : kCases)
        benchmark::RegisterBenchmark(c.name, c.run)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(kSamples)
            ->ReportAggregatesOnly(true);

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const bool current = backingStoreIsCurrent();
    const int asked = window->port.asked;
    delete window;
    if (!current) std::fprintf(stderr, "the backing store is behind the window\n");
    if (asked) std::fprintf(stderr, "%d message boxes or popups were asked for\n", asked);

    std::printf("\nMedians of %d, from the key event to the flushed repaint:\n", kSamples);
    std::printf("%-38s %9s %9s %16s\n", "", "ms", "goal ms", "widgets painted");
    for (const Case& c : kCases) {
        const auto at = reporter.mediansMs.find(c.name);
        const auto& [widgets, steps] = painted[c.name];
        if (at != reporter.mediansMs.end())
            std::printf("%-38s %9.3f %9.3f %16.1f\n", c.label, at->second, c.goalMs,
                        steps ? static_cast<double>(widgets) / static_cast<double>(steps) : 0.0);
    }
    const auto digit = reporter.mediansMs.find("BM_DigitTypedIntoAField");
    if (digit != reporter.mediansMs.end())
        std::printf("keystroke to paint: %.3f ms (goal 1.000)\n", digit->second);
    return current && asked == 0 ? 0 : 1;
}
