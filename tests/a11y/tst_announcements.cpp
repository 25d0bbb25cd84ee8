// What a screen reader is told, as it reaches the accessibility layer: after each new number and
// each choice an object of role notification appears with the news as its name, in the language
// in force, while the focus stays where it was and nothing shows on the screen.

#include <QAccessible>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "tests/ui/window_fixture.h"
#include "ui/announcer.h"

using vendilo::Field;
using vendilo::test::FormFixture;

namespace {

// The names of the notifications as they became showing, in order, as a reader receives them.
// (Qt's own event stream to the bridge cannot be tapped offscreen; each showing is read here
// from the accessibility layer at the moment it happens.)
QStringList heard;
// The objects that became showing, for reading their names later, as a reader that is behind
// does.
std::vector<QPointer<QObject>> shown;

bool isNotification(QAccessibleInterface* node) {
    return node && node->role() == QAccessible::Notification;
}

class Ear : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Show) return false;
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(watched);
        if (isNotification(node) && !node->state().invisible) {
            heard.append(node->text(QAccessible::Name));
            shown.emplace_back(watched);
        }
        return false;
    }
};

QStringList readLate() {
    QStringList names;
    for (const QPointer<QObject>& object : shown) {
        QAccessibleInterface* node =
            object ? QAccessible::queryAccessibleInterface(object) : nullptr;
        names.append(isNotification(node) ? node->text(QAccessible::Name)
                                          : QStringLiteral("(gone)"));
    }
    return names;
}

// The notifications that show now.
QList<QWidget*> showingNotices(QWidget* window) {
    QList<QWidget*> showing;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisible() && isNotification(QAccessible::queryAccessibleInterface(w)))
            showing.append(w);
    return showing;
}

}  // namespace

// The news heard sooner than a screen reader needs, in the same order and grouping.
constexpr vendilo::ui::Announcer::Timing kQuick{60, 300};

class AnnouncementsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        f = std::make_unique<FormFixture>();
        f->form.announcer().setTiming(kQuick);
        qApp->installEventFilter(&ear);
        heard.clear();
        shown.clear();
    }
    void cleanup() {
        qApp->removeEventFilter(&ear);
        f.reset();
    }

    void eachChangeIsHeard_data();
    void eachChangeIsHeard();
    void theFocusStaysAndNothingShows();
    void newsOfOneTurnAreEachReadInFull();
    void aReaderFarBehindStillReadsRecentNews();
    void newsThatKeepComingWaitOnlySoLong();
    void aReductionIsHeardAfterTheFocusMoved();
    void aRefusedCalculationIsHeardAfterItsMessage();

private:
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), modifiers);
    }
    // One half minus three quarters, Enter in the last field.
    void halfMinusThreeQuarters() {
        f->enterOperand(1, "1/2");
        key(Qt::Key_S);
        f->enterOperand(2, "3/4");
        key(Qt::Key_Return, Qt::NoModifier);
    }

    Ear ear;
    std::unique_ptr<FormFixture> f;
};

void AnnouncementsTest::eachChangeIsHeard_data() {
    // The working read out, too long for one line.
    const char* workingEn =
        "Result, one half minus three fourths equals four eighths minus six "
        "eighths equals minus two eighths equals minus 0.25";
    const char* workingRu =
        "Результат, одна вторая минус три четвёртых равно четыре восьмых минус "
        "шесть восьмых равно минус две восьмых равно минус 0,25";
    QTest::addColumn<bool>("russian");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("English") << false
                             << QStringList{"Subtraction",
                                            "Result, minus two eighths",
                                            workingEn,
                                            "First number, minus two eighths",
                                            "Second number, one and one half",
                                            "Not a number"};
    QTest::newRow("Russian") << true
                             << QStringList{"Вычитание",
                                            "Результат, минус две восьмых",
                                            workingRu,
                                            "Первое число, минус две восьмых",
                                            "Второе число, одна целая одна вторая",
                                            "Это не число"};
}

void AnnouncementsTest::eachChangeIsHeard() {
    QFETCH(bool, russian);
    QFETCH(QStringList, expected);
    f->field(Field::txt1U)->setFocus();
    if (russian) {
        key(Qt::Key_R);
        QTRY_COMPARE(heard, QStringList{QStringLiteral("Русский")});
        heard.clear();
    }
    halfMinusThreeQuarters();
    key(Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    f->action(QStringLiteral("mnuRUseFirst"))->trigger();
    QApplication::clipboard()->setText(QStringLiteral("1 1/2"));
    f->action(QStringLiteral("mnuSPaste"))->trigger();
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    f->action(QStringLiteral("mnuFPaste"))->trigger();
    // Made at once, they are told at once, in order.
    QTRY_COMPARE(heard, QStringList{expected.join(QStringLiteral(". "))});
}

void AnnouncementsTest::theFocusStaysAndNothingShows() {
    halfMinusThreeQuarters();
    QTRY_COMPARE(heard.size(), 1);
    QCOMPARE(QApplication::focusWidget(), f->field(Field::txt2D));
    const QList<QWidget*> showing = showingNotices(&f->form);
    QCOMPARE(showing.size(), 1);  // showing on the bus, so that it is spoken
    QWidget* announcer = showing.front();
    QVERIFY(announcer->size().isEmpty());
    QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
    // The same news again is told again.
    key(Qt::Key_Return, Qt::NoModifier);
    QTRY_COMPARE(heard.size(), 2);
    QCOMPARE(heard.last(), QStringLiteral("Result, minus two eighths"));
    // Only typing: nothing is told.
    heard.clear();
    f->type(Field::txt1U, QStringLiteral("5"));
    QTest::qWait(2 * kQuick.settleMs);
    QVERIFY(heard.isEmpty());
}

void AnnouncementsTest::newsOfOneTurnAreEachReadInFull() {
    // Typed fast, an operation key and Enter come before the reader reads the first news: the
    // later news says all that the earlier one said.
    f->type(Field::txt1U, QStringLiteral("1"));
    f->type(Field::txt1D, QStringLiteral("2"));
    f->type(Field::txt2U, QStringLiteral("3"));
    f->type(Field::txt2D, QStringLiteral("4"));
    key(Qt::Key_S);
    key(Qt::Key_Return, Qt::NoModifier);
    QTRY_COMPARE(shown.size(), std::size_t{1});
    QCOMPARE(readLate(), QStringList{QStringLiteral("Subtraction. Result, minus two eighths")});
}

void AnnouncementsTest::aReaderFarBehindStillReadsRecentNews() {
    // A run of choices, each told on its own: the last ones can still be read with their own
    // texts, however far behind the reader is.
    f->field(Field::txt1U)->setFocus();
    const int keys[] = {Qt::Key_S, Qt::Key_M, Qt::Key_D, Qt::Key_A};
    const QStringList names{"Subtraction", "Multiplication", "Division", "Addition"};
    QStringList expected;
    const int rounds = static_cast<int>(vendilo::ui::Announcer::kKept) + 2;
    for (int round = 0; round < rounds; ++round) {
        const std::size_t i = static_cast<std::size_t>(round) % std::size(keys);
        key(keys[i]);
        expected.append(names[static_cast<int>(i)]);
        QTRY_COMPARE(shown.size(), static_cast<std::size_t>(expected.size()));
    }
    const QStringList late = readLate();
    QCOMPARE(late.size(), expected.size());
    const auto kept = static_cast<qsizetype>(vendilo::ui::Announcer::kKept);
    QCOMPARE(late.mid(late.size() - kept), expected.mid(expected.size() - kept));
    QCOMPARE(showingNotices(&f->form).size(), 1);
}

void AnnouncementsTest::newsThatKeepComingWaitOnlySoLong() {
    // A choice every 100 ms: the window never settles, yet the first news is told while the
    // choices still come. The times a screen reader needs, so that 100 ms is a quarter of them.
    const vendilo::ui::Announcer::Timing real;
    f->form.announcer().setTiming(real);
    f->field(Field::txt1U)->setFocus();
    QElapsedTimer clock;
    clock.start();
    bool subtract = true;
    while (heard.isEmpty() && clock.elapsed() < qint64{4} * real.longestWaitMs) {
        key(subtract ? Qt::Key_S : Qt::Key_A);
        subtract = !subtract;
        QTest::qWait(100);
    }
    QVERIFY(!heard.isEmpty());
    QVERIFY(heard.front().startsWith(QStringLiteral("Subtraction. Addition")));
}

void AnnouncementsTest::aReductionIsHeardAfterTheFocusMoved() {
    halfMinusThreeQuarters();
    QTRY_COMPARE(heard.size(), 1);
    heard.clear();
    auto* reduce = f->find<QPushButton>(QStringLiteral("cmdR_0"));
    reduce->setFocus();
    QObject::connect(qApp, &QApplication::focusChanged, reduce,
                     [] { heard.append(QStringLiteral("(focus moved)")); });
    key(Qt::Key_Space, Qt::NoModifier);
    // The button disables itself and the focus moves on before the news is raised, so that the
    // reader does not speak the news into a focus change.
    QVERIFY(!reduce->isEnabled());
    QVERIFY(QApplication::focusWidget() != reduce);
    QTRY_COMPARE(heard, (QStringList{QStringLiteral("(focus moved)"),
                                     QStringLiteral("Result, minus one fourth")}));
}

void AnnouncementsTest::aRefusedCalculationIsHeardAfterItsMessage() {
    f->port.ExpectMessages(1);
    QStringList heardWhileShown;
    f->port.onMessage = [&heardWhileShown] { heardWhileShown = heard; };
    f->type(Field::txt1U, QStringLiteral("1"));
    key(Qt::Key_D);
    QTRY_COMPARE(heard, QStringList{QStringLiteral("Division")});
    key(Qt::Key_Return, Qt::NoModifier);
    // Told once the message box has closed, not into it.
    QCOMPARE(heardWhileShown, QStringList{QStringLiteral("Division")});
    QTRY_COMPARE(
        heard, (QStringList{
                   QStringLiteral("Division"),
                   QStringLiteral("Division by zero is not possible, the result stays 0 over 1")}));
}

QTEST_MAIN(AnnouncementsTest)
#include "tst_announcements.moc"
