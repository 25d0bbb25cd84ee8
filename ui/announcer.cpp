/*
 * Registers an accessibility factory that gives an Announcer the notification role, then delivers
 * each text by hiding the widget, renaming it and showing it again.
 */
#include "ui/announcer.h"

#include <QAccessibleWidget>

namespace vendilo::ui {

namespace {

QAccessibleInterface* accessibleAnnouncer(const QString& className, QObject* object) {
    // Qt asks the factory about widgets of other classes too; null leaves those to the other
    // factories.
    if (className != QLatin1String(Announcer::staticMetaObject.className())) return nullptr;
    auto* widget = qobject_cast<Announcer*>(object);
    return widget ? new QAccessibleWidget(widget, QAccessible::Notification) : nullptr;
}

}  // namespace

Announcer::Announcer() {
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

Announcer* Announcer::create(QWidget* parent) {
    // The static initialiser runs once, so further announcers do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleAnnouncer);
        return true;
    }();
    (void)installed;
    auto* announcer = new Announcer;
    announcer->setParent(parent);
    announcer->setGeometry(0, 0, 0, 0);
    return announcer;
}

void Announcer::announce(const QString& text) {
    // Hidden and shown again, so that the same news twice is spoken twice.
    hide();
    setAccessibleName(text);
    show();
}

}  // namespace vendilo::ui
