// The caret's rest with its real idle timer running: it comes after the idle time without input,
// not before, and while the caret rests nothing wakes the program.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>
#include <QTest>
#include <QTimerEvent>

#include "ui/caret_blink.h"

using vendilo::ui::CaretBlink;

namespace {

constexpr int kIdleMs = 50;

// Counts the timer events of the whole program.
class TimerEvents : public QObject {
public:
    TimerEvents() { QCoreApplication::instance()->installEventFilter(this); }
    ~TimerEvents() override { QCoreApplication::instance()->removeEventFilter(this); }
    int fired = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Timer) ++fired;
        return QObject::eventFilter(watched, e);
    }
};

}  // namespace

class CaretIdleTimerTest : public QObject {
    Q_OBJECT

private slots:
    // The desktop's own flash time, before any rest has changed it.
    void initTestCase() { desktops_ = QGuiApplication::styleHints()->cursorFlashTime(); }
    void restsAfterTheIdleTimeAndNothingWakesWhileItRests();
    void restsOnlyAnIdleTimeAfterTheLastKey();

private:
    int desktops_ = 0;
};

void CaretIdleTimerTest::restsAfterTheIdleTimeAndNothingWakesWhileItRests() {
    TimerEvents timers;
    QElapsedTimer since;
    since.start();
    CaretBlink caret(nullptr, kIdleMs);
    QVERIFY(!caret.resting());
    QTRY_VERIFY_WITH_TIMEOUT(caret.resting(), 5000);
    QVERIFY(since.elapsed() >= kIdleMs);
    QVERIFY(timers.fired >= 1);  // the idle timer's end, not a call of the test's
    QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);

    const int atRest = timers.fired;
    QTest::qWait(6 * kIdleMs);
    QVERIFY(caret.resting());
    QCOMPARE(timers.fired, atRest);
}

void CaretIdleTimerTest::restsOnlyAnIdleTimeAfterTheLastKey() {
    CaretBlink caret(nullptr, kIdleMs);
    QTest::qWait(kIdleMs / 2);
    QObject target;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    QElapsedTimer sinceKey;  // started first, so that it never reads less than the caret's clock
    sinceKey.start();
    QCoreApplication::sendEvent(&target, &key);
    // A loaded machine may have let it rest before the key came; the key wakes it either way.
    QVERIFY(!caret.resting());
    QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), desktops_);
    QTRY_VERIFY_WITH_TIMEOUT(caret.resting(), 5000);
    QVERIFY(sinceKey.elapsed() >= kIdleMs);
}

QTEST_MAIN(CaretIdleTimerTest)
#include "tst_caret_idle_timer.moc"
