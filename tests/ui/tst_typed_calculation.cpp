// A whole calculation by keys alone: typed as it is written, or field by field and Enter,
// through an input method's commit, and a refusal that keeps the result.

#include <QGroupBox>

#include "i18n/string_table.h"
#include "window_fixture.h"

using namespace vendilo::ui;
namespace probe = vendilo::test::probe;

using vendilo::Field;
using vendilo::test::FormFixture;

// Types calculations key by key and reads back the fields, the result labels, the sign SR and the
// tape. Keys such as / and the operators also move the focus, so most tests depend on which widget
// a key is sent to, and some check where the focus ends. lblRU and lblRD show the result without
// its sign, and a visible SR is the minus. Results are not reduced by themselves, which is why
// expected values such as 10/8 look unfinished. Each test and data row starts from a new window.
Q_DECLARE_METATYPE(vendilo::Field)

class TypedCalculationTest : public QObject {
    Q_OBJECT

private slots:
    void init() { f = std::make_unique<FormFixture>(); }
    void cleanup() { f.reset(); }

    void inputMethodCommitTypesACalculation();
    void enterInAFieldPressesCalculate();
    void typicalCalculation();
    void calculationTypedAsWritten_data();
    void calculationTypedAsWritten();
    void caretKeysAndUndoBetweenTypedKeys();
    void divisionByZeroShowsTheMessageAndKeepsTheResult();

private:
    // 1/2 and 1/3 typed into their fields, then Enter in the last one.
    void halfPlusThirdByEnter() {
        f->type(Field::txt1U, QStringLiteral("1"));
        f->type(Field::txt1D, QStringLiteral("2"));
        f->type(Field::txt2U, QStringLiteral("1"));
        f->type(Field::txt2D, QStringLiteral("3"));
        // A new window starts with addition, so callers get 1/2 + 1/3 = 3/6 + 2/6 = 5/6.
        QTest::keyClick(f->field(Field::txt2D), Qt::Key_Return);
    }

    std::unique_ptr<FormFixture> f;
};

// A commit is typed key by key, so its keys of a calculation send the rest on to the next field.
void TypedCalculationTest::inputMethodCommitTypesACalculation() {
    QInputMethodEvent e;
    e.setCommitString(QStringLiteral("-1/2-3/4="));
    // The whole text goes to txt1U in one event, yet it ends up in four fields, because each / and
    // the second - moves the focus on.
    QApplication::sendEvent(f->field(Field::txt1U), &e);
    // The leading minus is kept apart from the digits, as the number's sign.
    QCOMPARE(f->modelText(Field::txt1U), QStringLiteral("1"));
    QCOMPARE(f->modelText(Field::txt1D), QStringLiteral("2"));
    QCOMPARE(f->modelText(Field::txt2U), QStringLiteral("3"));
    QCOMPARE(f->modelText(Field::txt2D), QStringLiteral("4"));
    // -1/2 - 3/4 = -4/8 - 6/8 = -10/8: the labels hold 10 and 8, SR the minus.
    QCOMPARE(f->label("lblRU")->text(), QStringLiteral("10"));
    QCOMPARE(f->label("lblRD")->text(), QStringLiteral("8"));
    QVERIFY(f->find(QStringLiteral("SR"))->isVisible());
}

void TypedCalculationTest::enterInAFieldPressesCalculate() {
    halfPlusThirdByEnter();
    QCOMPARE(f->label("lblRU")->text(), QStringLiteral("5"));
    QCOMPARE(f->label("lblRD")->text(), QStringLiteral("6"));
    QCOMPARE(f->field(Field::txt2D)->toPlainText(), QStringLiteral("3"));  // no line break typed
    f->type(Field::txt2D, QStringLiteral("2"));
    QTest::keyClick(f->field(Field::txt2D), Qt::Key_Enter);  // the keypad's Enter as well
    // 1/2 + 1/2: equal denominators are added as they stand, giving 2/2 and not 4/4.
    QCOMPARE(f->label("lblRU")->text(), QStringLiteral("2"));
    QCOMPARE(f->label("lblRD")->text(), QStringLiteral("2"));
}

void TypedCalculationTest::typicalCalculation() {
    f->type(Field::txt1U, QStringLiteral("1"));
    f->type(Field::txt1D, QStringLiteral("2"));
    QTest::keyClick(f->field(Field::txt1D), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(static_cast<int>(Inside(f->form.model()).calc.Operation), 2);
    QVERIFY(f->checked("mnuMOS"));
    QVERIFY(!f->checked("mnuMOA"));
    // The choice made by key must reach the toolbar, the button's tip and the frame titles as well
    // as the menu.
    QVERIFY(f->toolButton(QStringLiteral("MOT"), QStringLiteral("tbrMOS"))->isChecked());
    QVERIFY(!f->toolButton(QStringLiteral("MOT"), QStringLiteral("tbrMOA"))->isChecked());
    QCOMPARE(f->button("CmdCalculate")->toolTip(), QStringLiteral("Calculate difference"));
    QCOMPARE(f->find<QGroupBox>(QStringLiteral("fraAll_0"))->title(), QStringLiteral("Difference"));
    QCOMPARE(f->find<QGroupBox>(QStringLiteral("fraAll_1"))->title(), QStringLiteral("Reduced"));
    QCOMPARE(f->find<QGroupBox>(QStringLiteral("fraAll_2"))->title(), QStringLiteral("Subtrahend"));
    QCOMPARE(f->modelText(Field::txt1D), QStringLiteral("2"));  // the shortcut typed nothing

    f->type(Field::txt2U, QStringLiteral("3"));
    f->type(Field::txt2D, QStringLiteral("4"));
    QTest::keyClick(f->field(Field::txt2D), Qt::Key_Return);
    // 1/2 - 3/4 = 4/8 - 6/8 = -2/8, again with the minus in SR.
    QCOMPARE(f->label("lblRU")->text(), QStringLiteral("2"));
    QCOMPARE(f->label("lblRD")->text(), QStringLiteral("8"));
    QVERIFY(f->find(QStringLiteral("SR"))->isVisible());
    QVERIFY(f->button("cmdR_0")->isEnabled());
    QVERIFY(!f->button("cmdR_1")->isEnabled());
    QCOMPARE(f->status(), QStringLiteral("Ready"));

    // 2/8 divides by 2, so the button is enabled; one press gives 1/4, keeps the minus and
    // disables the button, as nothing is left to divide by.
    QTest::mouseClick(f->button("cmdR_0"), Qt::LeftButton);
    QCOMPARE(f->label("lblRU")->text(), QStringLiteral("1"));
    QCOMPARE(f->label("lblRD")->text(), QStringLiteral("4"));
    QVERIFY(f->find(QStringLiteral("SR"))->isVisible());
    QVERIFY(!f->button("cmdR_0")->isEnabled());
}

void TypedCalculationTest::calculationTypedAsWritten_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("tapeLine");
    QTest::addColumn<Field>("endsIn");  // where the focus is at the end
    QTest::newRow("differences") << "-1/2-3/4="
                                 << "-10/8"
                                 << QStringLiteral("−1/2 − 3/4 = −4/8 − 6/8 = −10/8 = −1.25")
                                 << Field::txt2D;
    // A digit after the space makes the number before it the whole part, so 1 1/2 is 3/2. Decimals
    // that repeat stand in brackets: 25/6 is 4.1(6).
    QTest::newRow("compound") << "1 1/2+2 2/3="
                              << "25/6"
                              << QStringLiteral(
                                     "1 1/2 + 2 2/3 = 3/2 + 8/3 = 9/6 + 16/6 = 25/6 = 4.1(6)")
                              << Field::txt2D;
    // Without a / the denominator is 1, and the focus stays in the numerator.
    QTest::newRow("whole numbers")
        << "5-3="
        << "2/1" << QStringLiteral("5/1 − 3/1 = 2/1 = 2") << Field::txt2U;
    // The second operator first works out 1/2 + 1/3 and takes 5/6 as the new first number; the
    // tape's last line tells of the product alone.
    QTest::newRow("a chain") << "1/2+1/3*2="
                             << "10/6"
                             << QStringLiteral("5/6 × 2/1 = (5 × 2)/(6 × 1) = 10/6 = 1.(6)")
                             << Field::txt2U;
    QTest::newRow("on from a result")
        << "1/2+1/3=-1/4="
        << "14/24" << QStringLiteral("5/6 − 1/4 = 20/24 − 6/24 = 14/24 = 0.58(3)") << Field::txt2D;
    // Here the space is followed by / or an operator, so 1 does not become a whole part.
    QTest::newRow("spaces") << "1 /2 + 1/3 ="
                            << "5/6" << QStringLiteral("1/2 + 1/3 = 3/6 + 2/6 = 5/6 = 0.8(3)")
                            << Field::txt2D;
}

// From the start, with no mouse and no Tab: each key goes to whatever holds the focus.
void TypedCalculationTest::calculationTypedAsWritten() {
    QFETCH(QString, keys);
    QFETCH(QString, result);
    QFETCH(QString, tapeLine);
    QFETCH(Field, endsIn);
    QCOMPARE(QApplication::focusWidget(), f->field(Field::txt1U));
    // The focus is asked for again at each key, since the key before may have moved it.
    for (QChar c : keys) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    const QString shown =
        (f->find(QStringLiteral("SR"))->isVisible() ? QStringLiteral("-") : QString()) +
        f->label("lblRU")->text() + QLatin1Char('/') + f->label("lblRD")->text();
    QCOMPARE(shown, result);
    QCOMPARE(probe::q(f->form.model().TapeRecord().Lines(vendilo::kEnglish).back()), tapeLine);
    QCOMPARE(QApplication::focusWidget(), f->field(endsIn));
    QCOMPARE(f->status(), QStringLiteral("Ready"));
}

// After a result a digit starts a new calculation, unless the caret was put somewhere by hand:
// then it edits the field. After Ctrl+Z the digit types over what came back.
void TypedCalculationTest::caretKeysAndUndoBetweenTypedKeys() {
    QWidget* txt2D = f->field(Field::txt2D);
    auto typed = [](const char* keys) {
        for (const char* c = keys; *c; ++c) QTest::keyClick(QApplication::focusWidget(), *c);
    };
    typed("1/2+1/3=");
    QCOMPARE(QApplication::focusWidget(), txt2D);
    QTest::keyClick(txt2D, Qt::Key_Home);
    // The caret stands before the 3, so 1 makes 13, and 1/2 + 1/13 = 13/26 + 2/26 = 15/26.
    typed("1=");
    QCOMPARE(f->modelText(Field::txt2D), QStringLiteral("13"));
    QCOMPARE(f->label("lblRU")->text() + QLatin1Char('/') + f->label("lblRD")->text(),
             QStringLiteral("15/26"));
    typed("7/8+1/25");
    // Undo takes back 2 and 5 together and leaves 1 in the field; the 4 then replaces that 1, and
    // 7/8 + 1/4 = 28/32 + 8/32 = 36/32.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f->modelText(Field::txt2D), QStringLiteral("1"));
    typed("4=");
    QCOMPARE(f->label("lblRU")->text() + QLatin1Char('/') + f->label("lblRD")->text(),
             QStringLiteral("36/32"));
}

void TypedCalculationTest::divisionByZeroShowsTheMessageAndKeepsTheResult() {
    halfPlusThirdByEnter();
    QCOMPARE(f->label("lblRU")->text(), QStringLiteral("5"));

    QTest::keyClick(f->field(Field::txt2D), Qt::Key_D, Qt::ControlModifier);
    // A zero numerator makes the divisor 0/3, which is what the calculation must refuse.
    f->type(Field::txt2U, QStringLiteral("0"));
    f->port.ExpectMessages(1);
    QTest::keyClick(f->field(Field::txt2U), Qt::Key_Return);
    QCOMPARE(f->port.messages.size(), std::size_t(1));
    QCOMPARE(f->messageText(0), QStringLiteral("You can't divide on zero!!!"));
    QCOMPARE(f->messageTitle(0), QStringLiteral("Error!!!"));
    QVERIFY(f->port.messages[0].icon == vendilo::MessageIcon::Error);
    // The refused calculation must leave the 5/6 of the earlier sum in the labels.
    QCOMPARE(f->label("lblRU")->text(), QStringLiteral("5"));
    QCOMPARE(f->label("lblRD")->text(), QStringLiteral("6"));
    QCOMPARE(f->status(), QStringLiteral("Ready"));
}

QTEST_MAIN(TypedCalculationTest)
#include "tests/support/model_inside.h"
#include "tst_typed_calculation.moc"
