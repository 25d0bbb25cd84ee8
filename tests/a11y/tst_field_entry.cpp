// What a screen reader is told as the focus enters a field: the focus first, so that it names
// the field, and then the selection of its whole text, however the field was entered.

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "ui/form1.h"
#include "ui/number_field.h"

using namespace vendilo::ui;

using vendilo::Field;

// The addColumn and QFETCH calls carry the field inside a QVariant, which needs the type known to
// the meta-type system.
Q_DECLARE_METATYPE(vendilo::Field)

namespace {

// A copy of what the test needs from an event, because the event object is only good during the
// handler call. The object pointer is compared and never followed.
struct Heard {
    QAccessible::Event type;
    QObject* object;
    // Both stay -1 for other event types.
    int start, end;  // of a selection
};

// The update handler is a plain function without a context argument, so it reaches the running
// test's list through this pointer. While it is null, events are dropped, although the handler
// stays installed.
std::vector<Heard>* heard = nullptr;

void record(QAccessibleEvent* e) {
    if (!heard) return;
    Heard h{e->type(), e->object(), -1, -1};
    if (e->type() == QAccessible::TextSelectionChanged) {
        auto* s = static_cast<QAccessibleTextSelectionEvent*>(e);
        h.start = s->selectionStart();
        h.end = s->selectionEnd();
    }
    heard->push_back(h);
}

}  // namespace

class FieldEntryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void focusIsHeardBeforeTheSelection_data();
    void focusIsHeardBeforeTheSelection();
    void aFieldLeftKeepsItsSelectionQuietly_data();
    void aFieldLeftKeepsItsSelectionQuietly();
    void aSignTypedOverTheSelectionIsQuiet();
    void aFieldRewrittenAwayFromTheFocusKeepsItsSelection();

private:
    std::unique_ptr<Form1> form;
    std::vector<Heard> events;
};

void FieldEntryTest::initTestCase() {
    // As when a screen reader listens: Qt raises its events only then. Without a desktop the
    // platform's own switch is the only one there is.
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QAccessible::installUpdateHandler(record);
}

void FieldEntryTest::init() {
    form = std::make_unique<Form1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCoreApplication::processEvents();
    // Listening starts only now, after the window is active and its pending events are done, so
    // the focus events of start-up stay out of the list.
    heard = &events;
}

void FieldEntryTest::cleanup() {
    // Comes first, so that nothing the form raises while it is destroyed is recorded.
    heard = nullptr;
    events.clear();
    form.reset();
}

void FieldEntryTest::focusIsHeardBeforeTheSelection_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("way");
    QTest::newRow("Tab into txt1D") << Field::txt1D << "Tab";
    QTest::newRow("Shift+Tab into txt1F") << Field::txt1F << "Shift+Tab";
    QTest::newRow("click into txt2U") << Field::txt2U << "click";
    QTest::newRow("focus set on txt2D") << Field::txt2D << "setFocus";
}

void FieldEntryTest::focusIsHeardBeforeTheSelection() {
    QFETCH(Field, field);
    QFETCH(QString, way);
    form->findChild<QAction*>(QStringLiteral("mnuNOFC"))->trigger();
    NumberField* widget = form->field(field);
    // Text that the visit selects: "12" in each field but the untouched whole part.
    if (field != Field::txt1F) {
        widget->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        QTest::keyClicks(widget, QStringLiteral("12"));
    }
    // Both keyboard rows start in txt1U: Tab goes forward to txt1D, Shift+Tab back to txt1F. The
    // other rows start on CmdCalculate, so the field must gain the focus anew after the typing
    // above left it there.
    QWidget* from = way == QLatin1String("Tab") ? form->field(Field::txt1U)
                    : way == QLatin1String("Shift+Tab")
                        ? form->field(Field::txt1U)
                        : form->findChild<QWidget*>(QStringLiteral("CmdCalculate"));
    from->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    // Drops the events of the typing and of the starting widget; an earlier focus on the field
    // would otherwise satisfy the order check.
    events.clear();

    if (way == QLatin1String("Tab"))
        QTest::keyClick(from, Qt::Key_Tab);
    else if (way == QLatin1String("Shift+Tab"))
        QTest::keyClick(from, Qt::Key_Backtab, Qt::ShiftModifier);
    else if (way == QLatin1String("click"))
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {},
                          QPoint(widget->viewport()->width() - 4, 8));
    else
        widget->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), widget);
    QCoreApplication::processEvents();

    const int length = static_cast<int>(widget->toPlainText().size());
    // Indexes into events, -1 until found: the first focus on the field and the last selection of
    // its full text. Focus at 0 and selection at 1 would pass.
    int focusAt = -1, selectedAt = -1;
    for (int i = 0; i < static_cast<int>(events.size()); ++i) {
        const Heard& h = events[static_cast<std::size_t>(i)];
        if (h.object != widget) continue;
        if (h.type == QAccessible::Focus && focusAt < 0) focusAt = i;
        if (h.type == QAccessible::TextSelectionChanged) {
            QVERIFY2(focusAt >= 0, "a selection was heard before the field's focus");
            // The selection may run in either direction, so 0 to 2 and 2 to 0 both cover "12".
            if (qMin(h.start, h.end) == 0 && qMax(h.start, h.end) == length) selectedAt = i;
        }
    }
    QVERIFY2(focusAt >= 0, "the focus was not heard");
    QVERIFY2(selectedAt > focusAt, "the whole text was not heard selected after the focus");
    QCOMPARE(widget->textCursor().selectedText().size(), length);
}

void FieldEntryTest::aFieldLeftKeepsItsSelectionQuietly_data() {
    QTest::addColumn<QString>("way");
    for (const char* way : {"Tab", "Shift+Tab", "click on a button"})
        QTest::newRow(way) << QString::fromLatin1(way);
}

void FieldEntryTest::aFieldLeftKeepsItsSelectionQuietly() {
    // A reader speaks every selection that goes ("Text unselected."): moving on is no change of
    // what the field holds.
    QFETCH(QString, way);
    NumberField* left = form->field(Field::txt1D);
    left->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QVERIFY(left->textCursor().hasSelection());
    events.clear();
    if (way == QLatin1String("Tab"))
        QTest::keyClick(left, Qt::Key_Tab);
    else if (way == QLatin1String("Shift+Tab"))
        QTest::keyClick(left, Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::mouseClick(form->findChild<QWidget*>(QStringLiteral("CmdCalculate")),
                          Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(QApplication::focusWidget() != left);
    for (const Heard& h : events)
        QVERIFY2(!(h.object == left && h.type == QAccessible::TextSelectionChanged),
                 "the selection of the field left was heard changing");
    QVERIFY(left->textCursor().hasSelection());
}

void FieldEntryTest::aSignTypedOverTheSelectionIsQuiet() {
    // "-1" typed over a selected 1: the sign is the number's, told as news; the field's text
    // is not unselected on the way, which a reader would tell ("Text unselected.").
    NumberField* field = form->field(Field::txt1U);
    field->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QTest::keyClicks(field, QStringLiteral("1"));
    form->field(Field::txt1D)->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    field->setFocus(Qt::BacktabFocusReason);
    QCoreApplication::processEvents();
    QVERIFY(field->textCursor().hasSelection());
    events.clear();
    QTest::keyClick(field, Qt::Key_Minus);
    QCoreApplication::processEvents();
    for (const Heard& h : events)
        if (h.object == field && h.type == QAccessible::TextSelectionChanged)
            QVERIFY2(h.start != h.end, "the selection was heard going");
    QTest::keyClicks(field, QStringLiteral("1"));
    QCOMPARE(form->model().Calculator().Text(Field::txt1U), std::string("1"));
}

void FieldEntryTest::aFieldRewrittenAwayFromTheFocusKeepsItsSelection() {
    // The first number's fields are visited and left, then the result is used as the first
    // number: the fields change while the focus is elsewhere, and keep a selection.
    NumberField* numerator = form->field(Field::txt1U);
    NumberField* denominator = form->field(Field::txt1D);
    for (NumberField* visited : {numerator, denominator}) {
        visited->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    form->field(Field::txt2U)->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(form->field(Field::txt2U), QStringLiteral("3"));
    QTest::keyClick(form->field(Field::txt2U), Qt::Key_Return);
    QCoreApplication::processEvents();
    events.clear();
    form->findChild<QAction*>(QStringLiteral("mnuRUseFirst"))->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(numerator->toPlainText(), QStringLiteral("3"));  // 0/1 + 3/1
    // A reader reads the selection when it comes to the change: by then there is one still.
    bool told = false;
    for (const Heard& h : events)
        told |= h.type == QAccessible::TextSelectionChanged && h.object == numerator;
    QVERIFY(told);
    QVERIFY(numerator->textCursor().hasSelection());
    QVERIFY(denominator->textCursor().hasSelection());
}

QTEST_MAIN(FieldEntryTest)
#include "tst_field_entry.moc"
