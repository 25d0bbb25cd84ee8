#pragma once
// One window per test function, shown offscreen, with the recording port in place of the modal
// things the model asks for. A message box that the test did not announce fails the test.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <memory>
#include <vector>

#include "tests/support/operand_entry.h"
#include "tests/support/recording_port.h"
#include "tests/support/window_probe.h"
#include "ui/form1.h"
#include "ui/number_field.h"
#include "ui/status_bar.h"

namespace vendilo::test {

// The port comes first: the window is built with it.
struct FixturePort {
    FixturePort() {
        port.ExpectMessages(0);
        port.unexpected = [](const std::string& what) {
            QTest::qFail(what.c_str(), __FILE__, __LINE__);
        };
    }
    RecordingPort port;
};

class FormFixture : private FixturePort {
public:
    FormFixture() : form(&port) {
        form.show();
        if (!QTest::qWaitForWindowActive(&form))
            QTest::qFail("window not active", __FILE__, __LINE__);
    }

    template <class T = QWidget>
    T* find(const QString& name) const {
        return form.findChild<T*>(name);
    }
    QAction* action(const QString& name) const { return form.findChild<QAction*>(name); }
    QAction* toolButton(const QString& toolbar, const QString& key) const {
        return find<QToolBar>(toolbar)->findChild<QAction*>(key);
    }
    vendilo::ui::NumberField* field(vendilo::Field f) const { return form.field(f); }
    QLabel* label(const char* name) const { return find<QLabel>(QLatin1String(name)); }
    QPushButton* button(const char* name) const { return find<QPushButton>(QLatin1String(name)); }
    bool checked(const char* item) const { return action(QLatin1String(item))->isChecked(); }
    // Status panel 1's text.
    QString status() const {
        return find<vendilo::ui::StatusBar>(QStringLiteral("SBar1"))->panel(1)->text();
    }
    // The i-th popup's top-left corner, in twips.
    QPoint popup(std::size_t i) const {
        return QPoint(port.popups.at(i).first, port.popups.at(i).second);
    }
    QString messageText(std::size_t i) const { return probe::q(port.messages.at(i).text); }
    QString messageTitle(std::size_t i) const { return probe::q(port.messages.at(i).title); }
    QString modelText(vendilo::Field f) const { return probe::q(form.model().calc.Text(f)); }

    // A press and release at a point of the client area, delivered to whatever control the point
    // hits, as the window system would.
    void pressAt(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* client = form.clientArea();
        QWidget* target = client->childAt(at);
        if (!target) target = client;
        const QPoint local = target->mapFrom(client, at);
        QTest::mousePress(target, button, modifiers, local);
        QTest::mouseRelease(target, button, modifiers, local);
    }

    // Moves the focus into the field afresh (which selects its whole text) and types there.
    void type(vendilo::Field f, const QString& keys) {
        vendilo::ui::NumberField* widget = field(f);
        widget->clearFocus();
        widget->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();  // the selection follows the focus event
        QTest::keyClicks(widget, keys);
    }

    // Enters operand k (1 or 2) written "[-][w ]u/d": its sign and form by their menu items,
    // then each of its fields typed afresh.
    void enterOperand(int k, std::string_view written) {
        const WrittenOperand o = ReadOperand(written);
        const bool first = k == 1;
        const char* sign =
            first ? (o.negative ? "mnuNOFN" : "mnuNOFP") : (o.negative ? "mnuNOSN" : "mnuNOSP");
        const char* form =
            first ? (o.compound ? "mnuNOFC" : "mnuNOFF") : (o.compound ? "mnuNOSC" : "mnuNOSF");
        action(QLatin1String(sign))->trigger();
        action(QLatin1String(form))->trigger();
        if (o.compound)
            type(first ? vendilo::Field::txt1F : vendilo::Field::txt2F, probe::q(o.whole));
        type(first ? vendilo::Field::txt1U : vendilo::Field::txt2U, probe::q(o.numerator));
        type(first ? vendilo::Field::txt1D : vendilo::Field::txt2D, probe::q(o.denominator));
    }

    using FixturePort::port;
    mutable vendilo::ui::Form1 form;
};

}  // namespace vendilo::test
