#include "ui/push_button.h"

#include <QPainter>

namespace vendilo::ui {

void PushButton::paintEvent(QPaintEvent* e) {
    QPushButton::paintEvent(e);
    if (!hasFocus()) return;
    QPainter p(this);
    // The highlight itself stands only 2.8:1 against the foot of the default button's face, which
    // the style tints with it; darkened by half it stands 5.4:1 there and 6:1 against the window.
    const QColor colour = palette().color(QPalette::Highlight).darker(150);
    const QRect r = rect().adjusted(kRingInset, kRingInset, -kRingInset, -kRingInset);
    const int w = kRingWidth;
    p.fillRect(r.left(), r.top(), r.width(), w, colour);
    p.fillRect(r.left(), r.bottom() - w + 1, r.width(), w, colour);
    p.fillRect(r.left(), r.top(), w, r.height(), colour);
    p.fillRect(r.right() - w + 1, r.top(), w, r.height(), colour);
}

}  // namespace vendilo::ui
