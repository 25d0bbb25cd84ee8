#pragma once
// One window per test function, shown offscreen, with a port that records the modal things the
// model asks for. A message box that the test did not announce fails the test.

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolBar>
#include <memory>
#include <vector>

#include "core/ui_port.h"
#include "ui/form1.h"
#include "ui/number_field.h"

class RecordingPort : public vendilo::UiPort {
public:
    struct Message {
        QString text, title;
        vendilo::MessageIcon icon;
    };

    void expectMessages(int count) { allowed_ += count; }

    void ShowMessage(std::string_view text, std::string_view title,
                     vendilo::MessageIcon icon) override {
        messages.push_back({QString::fromUtf8(text.data(), qsizetype(text.size())),
                            QString::fromUtf8(title.data(), qsizetype(title.size())), icon});
        if (static_cast<int>(messages.size()) > allowed_)
            QTest::qFail(
                qPrintable(QStringLiteral("unexpected message box: ") + messages.back().text),
                __FILE__, __LINE__);
    }

    void PopupViewMenu(int xTwips, int yTwips) override { popups.emplace_back(xTwips, yTwips); }

    std::vector<Message> messages;
    std::vector<QPoint> popups;  // in twips

private:
    int allowed_ = 0;
};

class FormFixture {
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
    QString modelText(vendilo::Field f) const {
        const std::string& text = form.model().calc.Text(f);
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    }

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
        QTest::keyClicks(widget, keys);
    }

    RecordingPort port;
    mutable vendilo::ui::Form1 form;
};
