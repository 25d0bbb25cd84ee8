// The caret rests after a while without input and blinks again at the next key or click.

#include <QAbstractEventDispatcher>

#include "ui/caret_blink.h"
#include "window_fixture.h"

using namespace vendilo::ui;

using vendilo::Field;
using vendilo::test::FormFixture;

class CaretBlinkTest : public QObject {
    Q_OBJECT

private slots:
    void init() { f = std::make_unique<FormFixture>(); }
    void cleanup() { f.reset(); }

    void caretRestsWhenIdle();
    void caretBlinksAgainOnAKeyOrAClick();
    void caretKeepsBlinkingWhileTheUserTypes();

private:
    // The field's caret blinks while its text control holds a timer.
    static bool caretBlinks(NumberField* field) {
        for (QObject* child : field->children())
            if (child->inherits("QWidgetTextControl"))
                return !QAbstractEventDispatcher::instance()->registeredTimers(child).isEmpty();
        return false;
    }

    std::unique_ptr<FormFixture> f;
};

void CaretBlinkTest::caretRestsWhenIdle() {
    NumberField* field = f->field(Field::txt1U);
    QVERIFY(field->hasFocus());
    QVERIFY(caretBlinks(field));

    CaretBlink idleAtOnce(nullptr, 0);
    idleAtOnce.idleTimeout();  // what the timer does once the idle time has passed
    QVERIFY(idleAtOnce.resting());
    QVERIFY(!caretBlinks(field));
}

void CaretBlinkTest::caretBlinksAgainOnAKeyOrAClick() {
    NumberField* field = f->field(Field::txt1U);
    CaretBlink caret(nullptr, 60 * 1000);
    caret.rest();
    QVERIFY(!caretBlinks(field));
    QTest::keyClick(f->form.windowHandle(), Qt::Key_7);
    QVERIFY(!caret.resting());
    QVERIFY(caretBlinks(field));
    QCOMPARE(f->modelText(Field::txt1U), QStringLiteral("7"));  // the key itself still counts

    caret.rest();
    QTest::mouseClick(f->field(Field::txt1D)->viewport(), Qt::LeftButton);
    QVERIFY(caretBlinks(f->field(Field::txt1D)));

    caret.rest();  // a key that a menu shortcut takes is input too
    QTest::keyClick(f->form.windowHandle(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(f->action(QStringLiteral("mnuMOS"))->isChecked());
    QVERIFY(caretBlinks(f->field(Field::txt1D)));
}

void CaretBlinkTest::caretKeepsBlinkingWhileTheUserTypes() {
    CaretBlink caret(nullptr, 60 * 1000);
    QTest::keyClick(f->form.windowHandle(), Qt::Key_7);
    caret.idleTimeout();  // a key came within the idle time: the timer is only set again
    QVERIFY(!caret.resting());
    QVERIFY(caretBlinks(f->field(Field::txt1U)));
}

QTEST_MAIN(CaretBlinkTest)
#include "tst_caret_blink.moc"
