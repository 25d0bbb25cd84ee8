// Random real events on the real window, offscreen: key presses, pastes, focus moves, clicks,
// menu items, shortcut keys, mouse presses and timer ticks, checked after every one against the
// calculator's invariants, against what the widgets show, and each calculation against the exact
// reference. The events run in sessions, each on a freshly built window.

#include <QApplication>
#include <QTest>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <string>

#include "tests/soak/window_checks.h"
#include "tests/soak/window_events.h"
#include "tests/support/seeded_run.h"

using namespace vendilo::ui;
using vendilo::test::EventSource;
using vendilo::test::SoakAnswers;
using vendilo::test::SoakEvent;
using vendilo::test::WindowChecks;
using vendilo::test::WindowCounts;

namespace {

// Upper bound of the draw for a session's length; main adds 1 to the draw, so no window runs zero
// events.
constexpr std::uint32_t kLongestSession = 2000;
constexpr std::size_t kEventsShown = 25;

// What Qt said during the current event. The offscreen platform's notes on what it cannot do, and
// QTest's on presses that a widget passed up, say nothing about the window; anything else Qt
// warns about is a failure of the event that caused it.
std::string qtSaid;

// Qt's message handler for the whole run. What is not noise goes to stderr at once; warnings and
// worse are also appended to qtSaid, which main joins to the failure text of the current event.
// Debug and info messages are printed but fail nothing.
void CollectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Matched as substrings, so the rest of such a message may vary.
    static const char* const kNoise[] = {"This plugin does not support",
                                         "not accepted by receiving widget",
                                         "XDG_RUNTIME_DIR not set"};
    for (const char* noise : kNoise)
        if (message.contains(QLatin1String(noise))) return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg) std::abort();
    if (type != QtDebugMsg && type != QtInfoMsg) qtSaid += "Qt: " + message.toStdString() + "\n";
}

// Exit code 2 tells a bad command line from a failed run, which returns 1.
int Usage() {
    std::fprintf(stderr, "usage: window_soak [--seed N] [--events M] [--trace]\n");
    return 2;
}

// A run too short to measure prints a rate of 0 instead of dividing by zero.
void PrintCounts(const WindowCounts& c, std::uint64_t events, std::uint64_t sessions,
                 double seconds) {
    std::printf("events %llu in %llu windows, %.1f s, %.0f events/s\n",
                static_cast<unsigned long long>(events), static_cast<unsigned long long>(sessions),
                seconds, seconds > 0 ? static_cast<double>(events) / seconds : 0.0);
    std::fputs(vendilo::test::CheckedSummary(c).c_str(), stdout);
    std::printf(
        "field edits checked %llu, clicks on disabled buttons %llu, view menus opened %llu, "
        "About messages %llu\n",
        static_cast<unsigned long long>(c.edits), static_cast<unsigned long long>(c.disabledClicks),
        static_cast<unsigned long long>(c.popups),
        static_cast<unsigned long long>(c.aboutMessages));
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 0, events = 20'000;
    bool seeded = false, trace = false;
    for (int i = 1; i < argc; ++i) {
        // An option that needs a value but stands last matches no branch and ends in Usage(), so
        // argv[++i] stays within the arguments.
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--seed") && hasValue) {
            seed = std::stoull(argv[++i]);
            seeded = true;
        } else if (!std::strcmp(argv[i], "--events") && hasValue) {
            events = std::stoull(argv[++i]);
        } else if (!std::strcmp(argv[i], "--trace")) {
            trace = true;  // every event as it runs
            // Line buffering brings out each traced event as it ends, even into a pipe or file, so
            // a crash does not swallow the last ones. setvbuf has to come before the first output
            // to stdout, which is further down.
            std::setvbuf(stdout, nullptr, _IOLBF, 0);
        } else {
            return Usage();
        }
    }
    // The flag decides, not the value, so --seed 0 is a seed like any other.
    if (!seeded) seed = vendilo::test::FreshSeed();
    // QApplication picks its platform plugin while it is built, so this must be set before. A
    // value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed ahead of QApplication, so that warnings from its startup reach qtSaid and count
    // against the first window.
    qInstallMessageHandler(CollectWarnings);
    // Qt gets the program name alone, not the options read above. QApplication keeps a reference
    // to this int, so it must live as long as app.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    std::printf(
        "seed %llu, %llu events (replay: scripts/soak --window --seed %llu --events %llu)\n",
        static_cast<unsigned long long>(seed), static_cast<unsigned long long>(events),
        static_cast<unsigned long long>(seed), static_cast<unsigned long long>(events));
    // Brings the seed out even if the process dies during an event.
    std::fflush(stdout);

    const auto start = std::chrono::steady_clock::now();
    vendilo::test::Rng sessions(seed);
    WindowCounts counts;
    std::uint64_t done = 0, sessionCount = 0;
    std::deque<std::string> recent;
    while (done < events) {
        // From 1 to 2000 events, cut to what is left: with 19,500 of 20,000 done and 1,200 drawn,
        // the last window gets 500. The cut follows the draw and leaves the generator alone, so a
        // smaller --events draws the same windows and stops sooner, as the replay command needs.
        const std::uint64_t length =
            std::min<std::uint64_t>(1 + sessions.Below(kLongestSession), events - done);
        // Each window has its own generator, so the number of draws made in one does not shift the
        // seed of the next.
        vendilo::test::Rng rng(sessions.Next());
        SoakAnswers answers(rng);
        // The form is given a pointer to answers.port, so answers is declared first and outlives
        // it.
        auto form = std::make_unique<Form1>(&answers.port);
        // About half the windows show their message boxes and view menu for real.
        answers.attach(form.get(), rng.Below(2) == 0);
        form->show();
        if (!QTest::qWaitForWindowActive(form.get())) {
            std::printf("FAILED: the window did not become active\n");
            return 1;
        }
        ++sessionCount;
        const std::uint64_t first = done;
        std::string failure;
        {
            // Both are built on the form, so this block ends their lives before form.reset()
            // below.
            WindowChecks checks(*form, answers.port);
            EventSource source(*form, answers, rng);
            // The opening is checked like an event, with nothing performed. qtSaid is not cleared
            // first, so warnings from building and showing the window count too.
            answers.beginEvent();
            checks.beforeEvent();
            failure = qtSaid + checks.afterEvent(false);  // the window as it opens
            if (!failure.empty()) recent.emplace_back("(the window as it opens)");
            for (std::uint64_t i = 0; i < length && failure.empty(); ++i) {
                answers.beginEvent();
                checks.beforeEvent();
                // Warnings from here on belong to the event about to run.
                qtSaid.clear();
                SoakEvent ev = source.Next();
                failure = (ev.failure.empty() ? "" : ev.failure + "\n") + qtSaid +
                          checks.afterEvent(ev.mustChangeNothing);
                // Counted whether or not the event failed, so done includes the failing event and
                // the replay command reaches it.
                ++done;
                recent.push_back(std::to_string(done) + ": " + ev.what);
                if (trace) std::printf("%s\n", recent.back().c_str());
                if (recent.size() > kEventsShown) recent.pop_front();
            }
            counts += checks.counts();
            if (!failure.empty()) {
                std::printf(
                    "FAILED at event %llu (event %llu of window %llu, which opened after event "
                    "%llu), seed %llu\n%s",
                    static_cast<unsigned long long>(done),
                    static_cast<unsigned long long>(done - first),
                    static_cast<unsigned long long>(sessionCount),
                    static_cast<unsigned long long>(first), static_cast<unsigned long long>(seed),
                    failure.c_str());
                std::printf("last events:\n");
                for (const std::string& line : recent) std::printf("  %s\n", line.c_str());
                std::printf("model now: %s\n", checks.dump().c_str());
                std::printf("replay: scripts/soak --window --seed %llu --events %llu\n",
                            static_cast<unsigned long long>(seed),
                            static_cast<unsigned long long>(done));
            }
        }
        form.reset();
        // Objects released with deleteLater() wait for the event loop; delivering their deletion
        // here keeps them from lingering into the next window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!failure.empty()) return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    PrintCounts(counts, done, sessionCount, seconds);
    std::printf("passed: no failure\n");
    return 0;
}
