#include "ui/status_bar.h"

#include <QFont>
#include <QPainter>
#include <QTime>

#include "ui/image_list.h"
#include "ui/platform/num_lock.h"

namespace vendilo::ui {

namespace {

// Panel widths in pixels; panel 2 takes what the others leave.
constexpr std::array<int, StatusBar::kPanelCount> kPanelWidths{200, 0, 96, 120};
constexpr int kSpringPanel = 1;  // index of panel 2
constexpr int kMinuteMs = 60 * 1000;

}  // namespace

StatusPanel::StatusPanel(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoMousePropagation);
}

void StatusPanel::setIcon(const QIcon& icon) {
    if (icon.cacheKey() == icon_.cacheKey()) return;
    icon_ = icon;
    shown_ = QPixmap();
    // The text starts after the picture, inside the frame: margins would move the frame too.
    setIndent(icon_.isNull() ? -1 : kIconSize + 4);
    update();
}

void StatusPanel::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    if (icon_.isNull()) return;
    QPainter p(this);
    const QRect box(contentsRect().left() + 2, (height() - kIconSize) / 2, kIconSize, kIconSize);
    const qreal ratio = devicePixelRatioF();
    if (shown_.isNull() || shown_.devicePixelRatio() != ratio)
        shown_ = icon_.pixmap(box.size(), ratio);
    p.drawPixmap(box, shown_);
}

StatusBar::StatusBar(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::NoFocus);
    // Liberation Sans stands in for Arial; fontconfig falls back to DejaVu for Cyrillic.
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    font.setWeight(QFont::Normal);
    setFont(font);

    for (int i = 0; i < kPanelCount; ++i) {
        panels_[static_cast<std::size_t>(i)] = new StatusPanel(this);
        panels_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("SBar1_%1").arg(i + 1));
        panels_[static_cast<std::size_t>(i)]->setContentsMargins(2, 0, 2, 0);
    }
    panel(3)->setIcon(clockIcon());

    minuteTimer_.setSingleShot(true);
    // A coarse timer this long wakes early and then again at its time: one exact wake instead.
    minuteTimer_.setTimerType(Qt::PreciseTimer);
    connect(&minuteTimer_, &QTimer::timeout, this, &StatusBar::showTime);
    showTime();

    followNumLock(createNumLockSource(this));
}

StatusPanel* StatusBar::panel(int number) const {
    return panels_.at(static_cast<std::size_t>(number - 1));
}

void StatusBar::setNumLockStartText(const QString& text) {
    panel(2)->setText(text);
    showNumLock();
}

void StatusBar::followNumLock(NumLockSource* source) {
    if (numLock_ == source) return;
    delete numLock_;
    numLock_ = source;
    numLock_->setParent(this);
    connect(numLock_, &NumLockSource::changed, this, &StatusBar::showNumLock);
    showNumLock();
}

void StatusBar::showNumLock() {
    switch (numLock_->state()) {
    case NumLock::On: panel(2)->setText(QStringLiteral("NUM")); break;
    case NumLock::Off: panel(2)->setText(QString()); break;
    case NumLock::Unknown: break;  // keeps its start text
    }
}

void StatusBar::showTime() {
    const QTime now = QTime::currentTime();
    panel(3)->setText(now.toString(QStringLiteral("HH:mm")));
    // Wake just after the next minute begins rather than polling.
    const int untilNextMinute = kMinuteMs - now.msecsSinceStartOfDay() % kMinuteMs;
    minuteTimer_.start(untilNextMinute + 50);
}

void StatusBar::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    placePanels();
}

void StatusBar::placePanels() {
    int fixed = 0;
    for (int w : kPanelWidths) fixed += w;
    int x = 0;
    for (int i = 0; i < kPanelCount; ++i) {
        const int w = i == kSpringPanel ? std::max(0, width() - fixed)
                                        : kPanelWidths[static_cast<std::size_t>(i)];
        panels_[static_cast<std::size_t>(i)]->setGeometry(x, 0, w, height());
        x += w;
    }
}

}  // namespace vendilo::ui
