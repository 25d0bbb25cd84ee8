// What a screen reader is told, as it reaches the accessibility layer: after each new number and
// each choice an object of role notification appears with the news as its name, in the language
// in force, while the focus stays where it was and nothing shows on the screen.

#include <QAccessible>
#include <QClipboard>
#include <QPushButton>
#include <QTest>

#include "tests/ui/window_fixture.h"

using vendilo::Field;
using vendilo::test::FormFixture;

namespace {

// The names of the notifications as they became showing, in order, as a reader receives them.
// (Qt's own event stream to the bridge cannot be tapped offscreen; each showing is read here
// from the accessibility layer at the moment it happens.)
QStringList heard;

class Ear : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Show) return false;
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(watched);
        if (node && node->role() == QAccessible::Notification && !node->state().invisible)
            heard.append(node->text(QAccessible::Name));
        return false;
    }
};

}  // namespace

class AnnouncementsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        f = std::make_unique<FormFixture>();
        f->find(QStringLiteral("announcer"))->installEventFilter(&ear);
        heard.clear();
    }
    void cleanup() { f.reset(); }

    void eachChangeIsHeard_data();
    void eachChangeIsHeard();
    void theFocusStaysAndNothingShows();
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
        QCOMPARE(heard, QStringList{QStringLiteral("Русский")});
        heard.clear();
    }
    halfMinusThreeQuarters();
    key(Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    f->action(QStringLiteral("mnuRUseFirst"))->trigger();
    QApplication::clipboard()->setText(QStringLiteral("1 1/2"));
    f->action(QStringLiteral("mnuSPaste"))->trigger();
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    f->action(QStringLiteral("mnuFPaste"))->trigger();
    QCOMPARE(heard, expected);
}

void AnnouncementsTest::theFocusStaysAndNothingShows() {
    halfMinusThreeQuarters();
    QCOMPARE(heard.size(), 2);
    QCOMPARE(QApplication::focusWidget(), f->field(Field::txt2D));
    QWidget* announcer = f->find(QStringLiteral("announcer"));
    QVERIFY(announcer);
    QVERIFY(announcer->isVisible());  // showing on the bus, so that it is spoken
    QVERIFY(announcer->size().isEmpty());
    QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
    // The same news again is told again.
    key(Qt::Key_Return, Qt::NoModifier);
    QCOMPARE(heard.size(), 3);
    QCOMPARE(heard.last(), QStringLiteral("Result, minus two eighths"));
    // Only typing: nothing is told.
    heard.clear();
    f->type(Field::txt1U, QStringLiteral("5"));
    QVERIFY(heard.isEmpty());
}

void AnnouncementsTest::aReductionIsHeardAfterTheFocusMoved() {
    halfMinusThreeQuarters();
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
    QCOMPARE(heard, (QStringList{QStringLiteral("(focus moved)"),
                                 QStringLiteral("Result, minus one fourth")}));
}

void AnnouncementsTest::aRefusedCalculationIsHeardAfterItsMessage() {
    f->port.ExpectMessages(1);
    QStringList heardWhileShown;
    f->port.onMessage = [&heardWhileShown] { heardWhileShown = heard; };
    f->type(Field::txt1U, QStringLiteral("1"));
    key(Qt::Key_D);
    key(Qt::Key_Return, Qt::NoModifier);
    // Told once the message box has closed, not into it.
    QCOMPARE(heardWhileShown, QStringList{QStringLiteral("Division")});
    QCOMPARE(heard,
             (QStringList{
                 QStringLiteral("Division"),
                 QStringLiteral("Division by zero is not possible, the result stays 0 over 1")}));
}

QTEST_MAIN(AnnouncementsTest)
#include "tst_announcements.moc"
