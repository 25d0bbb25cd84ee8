#include "ui/announcer.h"

#include <QAccessibleWidget>
#include <utility>

namespace vendilo::ui {

namespace {

QAccessibleInterface* accessibleNotice(const QString& className, QObject* object) {
    if (className != QLatin1String(Notice::staticMetaObject.className())) return nullptr;
    auto* widget = qobject_cast<Notice*>(object);
    return widget ? new QAccessibleWidget(widget, QAccessible::Notification) : nullptr;
}

}  // namespace

Notice::Notice() {
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

Notice* Notice::create(QWidget* parent, const QString& text) {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleNotice);
        return true;
    }();
    (void)installed;
    auto* notice = new Notice;
    notice->setAccessibleName(text);
    notice->setParent(parent);
    notice->setGeometry(0, 0, 0, 0);
    return notice;
}

Announcer::Announcer(QWidget* parent) : parent_(parent) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    QObject::connect(&settle_, &QTimer::timeout, parent, [this] { showPending(); });
}

void Announcer::announce(const QString& text) {
    if (pending_.isEmpty()) waitingSince_.start();
    pending_.append(text);
    if (waitingSince_.elapsed() + kSettleMs <= kLongestWaitMs || !settle_.isActive())
        settle_.start();
}

void Announcer::showPending() {
    for (const QString& text : std::exchange(pending_, {})) {
        // Only the newest piece shows; the older ones stay, hidden, for a reader still behind.
        if (!kept_.empty() && kept_.back()) kept_.back()->hide();
        Notice* notice = Notice::create(parent_, text);
        notice->show();
        kept_.emplace_back(notice);
    }
    while (kept_.size() > kKept) {
        delete kept_.front();
        kept_.pop_front();
    }
}

}  // namespace vendilo::ui
