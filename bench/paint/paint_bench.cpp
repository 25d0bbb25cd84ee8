// A keystroke's way through a real X server to the screen: the key goes in through XTest, and
// the time stops at the window's first drawing after it (its first XDamage event). The real
// window and a one-field Qt window run side by side; their samples are taken in turns, a block
// of each case at a time in a shuffled order, so that both meet the same load.
// Usage: paint_bench REAL ONE_FIELD [SAMPLES]   (on an X server without a window manager)
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include "bench/launch.h"

using vendilo::bench::Median;
using vendilo::bench::StartQuietly;

namespace {

constexpr double kQuietMs = 40;      // a drawing has ended after this long without damage
constexpr double kTimeoutMs = 2000;  // a key that draws nothing in this time is not counted
constexpr int kBlock = 20;

Display* display = nullptr;
int damageEvent = 0;

double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

struct Watched {
    Window window = 0;
    Damage damage = 0;
    double first = -1, last = -1;
    int rects = 0;
};
std::vector<Watched*> watched;

// Reads what the server sent until the deadline or until done() says so.
template <class Done>
void pump(double deadline, Done done) {
    for (;;) {
        while (XPending(display)) {
            XEvent e;
            XNextEvent(display, &e);
            if (e.type != damageEvent + XDamageNotify) continue;
            const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
            for (Watched* w : watched)
                if (w->window == d.drawable) {
                    const double t = nowMs();
                    if (w->first < 0) w->first = t;
                    w->last = t;
                    ++w->rects;
                }
        }
        if (done()) return;
        const double left = deadline - nowMs();
        if (left <= 0) return;
        pollfd p{ConnectionNumber(display), POLLIN, 0};
        poll(&p, 1, static_cast<int>(std::ceil(left)));
    }
}
void pause(double ms) {
    pump(nowMs() + ms, [] { return false; });
}
// Until the window has drawn nothing for a while.
void quiet(Watched& w) {
    const double start = nowMs();
    for (;;) {
        const double since = std::max(w.last, start);
        if (nowMs() - since >= kQuietMs || nowMs() - start > kTimeoutMs) return;
        pump(since + kQuietMs, [] { return false; });
    }
}

void key(KeySym symbol, bool press) {
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, symbol), press, CurrentTime);
}
void tap(KeySym symbol, KeySym modifier = 0) {
    if (modifier) key(modifier, true);
    key(symbol, true);
    key(symbol, false);
    if (modifier) key(modifier, false);
    XFlush(display);
}

std::string title(Window w) {
    for (const char* property : {"_NET_WM_NAME", "WM_NAME"}) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, w, XInternAtom(display, property, False), 0, 256, False,
                               AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
            data) {
            std::string text(reinterpret_cast<char*>(data), count);
            XFree(data);
            if (!text.empty()) return text;
        }
    }
    return {};
}

// The shown top-level window of that title; without a window manager it is a child of the root.
Window findWindow(const std::string& name) {
    for (double end = nowMs() + 15000; nowMs() < end; pause(100)) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
        Window found = 0;
        for (unsigned i = 0; i < count && !found; ++i) {
            XWindowAttributes a;
            if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable &&
                !a.override_redirect && title(children[i]) == name)
                found = children[i];
        }
        if (children) XFree(children);
        if (found) return found;
    }
    return 0;
}

void focus(Watched& w) {
    XSetInputFocus(display, w.window, RevertToPointerRoot, CurrentTime);
    XSync(display, False);
    pause(100);
    quiet(w);
}

enum class Kind { Digit, Calculation, Language };

struct Case {
    const char* label;
    Watched* window;
    Kind kind;
    std::vector<double> firstMs;
    std::vector<int> rects;
    int timeouts = 0;
    bool flip = false;

    void sample() {
        Watched& w = *window;
        KeySym timed = XK_6, modifier = 0;
        if (kind == Kind::Calculation) {
            // Each Enter shows a new result: addition and subtraction in turn, not timed.
            tap((flip = !flip) ? XK_a : XK_s, XK_Control_L);
            pause(5);
            quiet(w);
            timed = XK_Return;
        } else if (kind == Kind::Language) {
            timed = (flip = !flip) ? XK_r : XK_e;
            modifier = XK_Control_L;
            key(modifier, true);
            XSync(display, False);
            pause(5);
        }
        pump(nowMs(), [] { return true; });
        w.first = -1;
        w.rects = 0;
        const double start = nowMs();
        key(timed, true);
        XFlush(display);
        key(timed, false);
        if (modifier) key(modifier, false);
        XFlush(display);
        pump(start + kTimeoutMs, [&w] { return w.first >= 0; });
        if (w.first < 0) {
            ++timeouts;
        } else {
            quiet(w);
            firstMs.push_back(w.first - start);
            rects.push_back(w.rects);
        }
        XDamageSubtract(display, w.damage, 0, 0);
        if (kind == Kind::Digit) {
            tap(XK_BackSpace);  // not timed: the field holds its text again
            pause(5);
            quiet(w);
        }
        pause(20);
    }
};

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const auto rank =
        static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(v.size())));
    return v[std::clamp<std::size_t>(rank, 1, v.size()) - 1];
}
}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: paint_bench REAL ONE_FIELD [SAMPLES]\n");
        return 2;
    }
    const int samples = std::max(kBlock, argc > 3 ? std::atoi(argv[3]) : 200);
    display = XOpenDisplay(nullptr);
    int error = 0, major = 0, minor = 0, event = 0;
    if (!display || !XTestQueryExtension(display, &event, &error, &major, &minor) ||
        !XDamageQueryExtension(display, &damageEvent, &error)) {
        std::fprintf(stderr, "paint_bench needs an X server with XTEST and DAMAGE\n");
        return 2;
    }
    XDamageQueryVersion(display, &major, &minor);

    const pid_t pids[] = {StartQuietly(argv[1]), StartQuietly(argv[2])};
    Watched real, floor;
    real.window = findWindow("Vendilo");
    floor.window = findWindow("One field");
    int status = 0;
    if (!real.window || !floor.window) {
        std::fprintf(stderr, "a window did not show\n");
        status = 1;
    } else {
        // Apart, so that neither draws because of the other.
        XMoveWindow(display, floor.window, 10, 10);
        XMoveWindow(display, real.window, 260, 10);
        for (Watched* w : {&real, &floor}) {
            w->damage = XDamageCreate(display, w->window, XDamageReportRawRectangles);
            watched.push_back(w);
        }
        XSync(display, False);
        pause(300);
        // Operands 1/2 and 4/3, the focus in the second numerator holding 4.
        focus(real);
        for (KeySym k : {XK_1, XK_Tab, XK_2, XK_Tab, XK_3, XK_Tab, XK_4}) {
            tap(k);
            pause(30);
        }
        quiet(real);

        Case cases[] = {
            {"a digit typed into a field", &real, Kind::Digit, {}, {}},
            {"a calculation (Enter)", &real, Kind::Calculation, {}, {}},
            {"a language switch (Ctrl+R, Ctrl+E)", &real, Kind::Language, {}, {}},
            {"Qt floor: a digit into one field", &floor, Kind::Digit, {}, {}},
        };
        std::mt19937 shuffle(1);
        std::vector<Case*> order;
        for (Case& c : cases) order.push_back(&c);
        for (int done = 0; done < samples; done += kBlock) {
            std::shuffle(order.begin(), order.end(), shuffle);
            for (Case* c : order) {
                focus(*c->window);
                for (int i = 0; i < kBlock; ++i) c->sample();
            }
        }

        std::printf("From the key sent to the window's first drawing, %d samples each:\n", samples);
        std::printf("%-36s %9s %9s %8s %6s\n", "", "median ms", "p95 ms", "timeouts", "rects");
        std::vector<double> medians;
        for (Case& c : cases) {
            if (c.firstMs.empty()) {
                std::printf("%-36s %9s %9s %8d\n", c.label, "-", "-", c.timeouts);
                status = 1;
                medians.push_back(NAN);
                continue;
            }
            std::vector<double> rects(c.rects.begin(), c.rects.end());
            medians.push_back(Median(c.firstMs));
            std::printf("%-36s %9.3f %9.3f %8d %6.0f\n", c.label, medians.back(),
                        percentile(c.firstMs, 95), c.timeouts, Median(rects));
        }
        std::printf("keystroke to paint / Qt floor: %.2f (goal 1.15; p95 goal 2 ms)\n",
                    medians[0] / medians[3]);
        std::printf("calculation / Qt floor: %.2f (goal 1.50)\n", medians[1] / medians[3]);
        std::printf("language switch: %.2f ms (goal 2.50)\n", medians[2]);
    }
    for (pid_t pid : pids) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    return status;
}
