// Every push button and toolbar button, clicked in the real window, does its own job: each row
// says what the operands, the result, the operation and the language show afterwards.

#include <QLabel>

#include "window_fixture.h"

using vendilo::Field;
using vendilo::test::FormFixture;

namespace {

// One operand as the window shows it: "-1 2/4", "9/6".
QString operand(FormFixture& f, const char* minus, Field whole, Field num, Field den) {
    // The minus is a widget of its own, so the sign is read from its visibility. The whole part
    // counts only while its field is visible, so text left in a hidden field does not get into the
    // line.
    QString s = f.find(QLatin1String(minus))->isVisible() ? QStringLiteral("-") : QString();
    if (f.field(whole)->isVisible())
        s += f.field(whole)->toPlainText().trimmed() + QLatin1Char(' ');
    return s + f.field(num)->toPlainText() + QLatin1Char('/') + f.field(den)->toPlainText();
}

QString labelText(FormFixture& f, const char* name) {
    return f.find<QLabel>(QLatin1String(name))->text();
}

// Gives the object name of the first checked action, or an empty string when none is pressed.
QString pressedTool(FormFixture& f, const char* toolbar) {
    auto* bar = f.find<QToolBar>(QLatin1String(toolbar));
    for (QAction* action : bar->actions())
        if (action->isChecked()) return action->objectName();
    return QString();
}

// The facts that the buttons change, on one line.
QString shown(FormFixture& f) {
    QString result = f.find(QStringLiteral("SR"))->isVisible() ? QStringLiteral("-") : QString();
    if (f.find(QStringLiteral("lblRF"))->isVisible()) result += labelText(f, "lblRF") + " ";
    result += labelText(f, "lblRU") + "/" + labelText(f, "lblRD");
    return QStringLiteral("%1 | %2 | %3 | %4 %5")
        .arg(operand(f, "S1", Field::txt1F, Field::txt1U, Field::txt1D),
             operand(f, "S2", Field::txt2F, Field::txt2U, Field::txt2D), result,
             pressedTool(f, "MOT"), pressedTool(f, "LGT"));
}

// An action is not a widget and cannot be clicked, so the click goes to the button that the
// toolbar made for it.
void clickTool(FormFixture& f, const QString& toolbar, const QString& key) {
    auto* bar = f.find<QToolBar>(toolbar);
    QTest::mouseClick(bar->widgetForAction(f.toolButton(toolbar, key)), Qt::LeftButton);
}

}  // namespace

// Qt Test runs the test slot once for each row of the slot with the same name plus _data. Each run
// builds its own form, so no row depends on what another one clicked.
class ButtonsTest : public QObject {
    Q_OBJECT

private slots:
    void everyButtonDoesItsOwnJob_data();
    void everyButtonDoesItsOwnJob();
};

// From 6/4 + 9/6 = 72/24 calculated, then the first numerator typed again as 10: every button
// has something of its own to do, and calculating again gives another result.
void ButtonsTest::everyButtonDoesItsOwnJob_data() {
    QTest::addColumn<QString>("toolbar");  // empty for a push button
    QTest::addColumn<QString>("name");     // its object name, or its key in the toolbar
    QTest::addColumn<QString>("from");     // another button of the toolbar clicked first
    QTest::addColumn<QString>("expected");

    // The result still belongs to the first calculation, (6 * 6 + 9 * 4)/(4 * 6) = 72/24, because
    // typing 10 does not calculate again. Except for CmdCalculate, the rows rely on this.
    const QString start = QStringLiteral("10/4 | 9/6 | 72/24 | tbrMOA En");
    QTest::newRow("start") << QString() << QString() << QString() << start;
    auto push = [](const char* name, const char* expected) {
        QTest::newRow(name) << QString() << name << QString() << expected;
    };
    // With the new numerator the sum is (10 * 6 + 9 * 4)/24 = 96/24.
    push("CmdCalculate", "10/4 | 9/6 | 96/24 | tbrMOA En");
    // The buttons ending in _0 reduce and those ending in _1 take out the whole part. 10/4 becomes
    // 5/2 with the first; with the second, 10 = 2 * 4 + 2 gives 2 2/4, which stays unreduced.
    push("Cmd1_0", "5/2 | 9/6 | 72/24 | tbrMOA En");
    push("Cmd1_1", "2 2/4 | 9/6 | 72/24 | tbrMOA En");
    push("Cmd2_0", "10/4 | 3/2 | 72/24 | tbrMOA En");
    push("Cmd2_1", "10/4 | 1 3/6 | 72/24 | tbrMOA En");
    push("cmdR_0", "10/4 | 9/6 | 3/1 | tbrMOA En");
    // 72 divides by 24 without remainder, and the compound form still shows the fraction as 0/24.
    push("cmdR_1", "10/4 | 9/6 | 3 0/24 | tbrMOA En");

    auto tool = [](const char* bar, const char* key, const char* from, const char* expected) {
        QTest::addRow("%s %s", bar, key) << bar << key << from << expected;
    };
    // Where the expected line equals the start line, the button is already pressed at the start.
    // Another button of the same toolbar is then clicked first, so that this one has something to
    // change back.
    tool("MOT", "tbrMOA", "tbrMOS", "10/4 | 9/6 | 72/24 | tbrMOA En");
    tool("MOT", "tbrMOS", "", "10/4 | 9/6 | 72/24 | tbrMOS En");
    tool("MOT", "tbrMOM", "", "10/4 | 9/6 | 72/24 | tbrMOM En");
    tool("MOT", "tbrMOD", "", "10/4 | 9/6 | 72/24 | tbrMOD En");
    tool("LGT", "En", "Ru", "10/4 | 9/6 | 72/24 | tbrMOA En");
    tool("LGT", "Ru", "", "10/4 | 9/6 | 72/24 | tbrMOA Ru");
    tool("LGT", "Lt", "", "10/4 | 9/6 | 72/24 | tbrMOA Lt");
    tool("LGT", "De", "", "10/4 | 9/6 | 72/24 | tbrMOA De");
    tool("NOFT", "tbrPos", "tbrNeg", "10/4 | 9/6 | 72/24 | tbrMOA En");
    tool("NOFT", "tbrNeg", "", "-10/4 | 9/6 | 72/24 | tbrMOA En");
    tool("NOFT", "tbrFra", "tbrCom", "10/4 | 9/6 | 72/24 | tbrMOA En");
    // Switching to compound form shows a whole part of 0 and leaves 10/4 as it is; only Cmd1_1
    // takes the whole out.
    tool("NOFT", "tbrCom", "", "0 10/4 | 9/6 | 72/24 | tbrMOA En");
    tool("NOST", "tbrPos", "tbrNeg", "10/4 | 9/6 | 72/24 | tbrMOA En");
    tool("NOST", "tbrNeg", "", "10/4 | -9/6 | 72/24 | tbrMOA En");
    tool("NOST", "tbrFra", "tbrCom", "10/4 | 9/6 | 72/24 | tbrMOA En");
    tool("NOST", "tbrCom", "", "10/4 | 0 9/6 | 72/24 | tbrMOA En");
}

void ButtonsTest::everyButtonDoesItsOwnJob() {
    QFETCH(QString, toolbar);
    QFETCH(QString, name);
    QFETCH(QString, from);
    QFETCH(QString, expected);
    FormFixture f;
    f.type(Field::txt1U, QStringLiteral("6"));
    f.type(Field::txt1D, QStringLiteral("4"));
    f.type(Field::txt2U, QStringLiteral("9"));
    f.type(Field::txt2D, QStringLiteral("6"));
    QTest::mouseClick(f.find(QStringLiteral("CmdCalculate")), Qt::LeftButton);
    f.type(Field::txt1U, QStringLiteral("10"));
    // The start row clicks nothing. It checks the line from which the other rows set out.
    if (name.isEmpty()) QCOMPARE(shown(f), expected);
    if (name.isEmpty()) return;

    if (!from.isEmpty()) clickTool(f, toolbar, from);
    // If the line were already as expected, the last comparison would pass even when the click did
    // nothing.
    QVERIFY2(shown(f) != expected, "the row's button would have nothing to do");
    // Push buttons are found by object name in the whole form. Toolbar keys need their toolbar as
    // well, since tbrPos stands in both NOFT and NOST.
    if (toolbar.isEmpty())
        QTest::mouseClick(f.find(name), Qt::LeftButton);
    else
        clickTool(f, toolbar, name);
    QCOMPARE(shown(f), expected);
}

QTEST_MAIN(ButtonsTest)
#include "tst_buttons.moc"
