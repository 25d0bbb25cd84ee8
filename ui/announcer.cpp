#include "ui/announcer.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <utility>

namespace vendilo::ui {

namespace {

// The news is the name from the start: a name set on the widget would send the reader one event
// more, and a burst of them is what makes Orca drop news.
class NoticeAccess : public QAccessibleWidget {
public:
    explicit NoticeAccess(Notice* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const Notice*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* accessibleNotice(const QString& className, QObject* object) {
    if (className != QLatin1String(Notice::staticMetaObject.className())) return nullptr;
    auto* widget = qobject_cast<Notice*>(object);
    return widget ? new NoticeAccess(widget) : nullptr;
}

}  // namespace

Notice::Notice(QString text) : text_(std::move(text)) {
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
    auto* notice = new Notice(text);
    notice->setParent(parent);
    notice->setGeometry(0, 0, 0, 0);
    return notice;
}

Announcer::Announcer(QWidget* parent) : parent_(parent) {
    settle_.setSingleShot(true);
    settle_.setInterval(timing_.settleMs);
    connect(&settle_, &QTimer::timeout, this, &Announcer::showPending);
    qApp->installEventFilter(this);
}

void Announcer::setTiming(Timing timing) {
    timing_ = timing;
    settle_.setInterval(timing_.settleMs);
}

void Announcer::announce(const QString& text) {
    if (pending_.isEmpty()) waitingSince_.start();
    pending_.append(text);
    wait();
}

void Announcer::wait() {
    if (waitingSince_.elapsed() + timing_.settleMs <= timing_.longestWaitMs || !settle_.isActive())
        settle_.start();
}

bool Announcer::eventFilter(QObject* watched, QEvent* e) {
    // Only the input that reaches a widget once: the window's handlers see it there.
    const bool input = e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress;
    if (input && waiting() && watched->isWidgetType()) wait();
    return QObject::eventFilter(watched, e);
}

void Announcer::showPending() {
    // One object for all that came meanwhile: each more would be events more in the burst.
    const QString text = std::exchange(pending_, {}).join(QStringLiteral(". "));
    // Only the newest piece shows; the older ones stay, hidden, for a reader still behind.
    if (!kept_.empty() && kept_.back()) kept_.back()->hide();
    Notice* notice = Notice::create(parent_, text);
    notice->show();
    kept_.emplace_back(notice);
    while (kept_.size() > kKept) {
        delete kept_.front();
        kept_.pop_front();
    }
}

}  // namespace vendilo::ui
