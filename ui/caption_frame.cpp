/*
 * Paints a group box by hand: two one-pixel outlines, then a patch of window colour over the top
 * line with the caption on it. captionRect() serves both as that patch and as the area to repaint
 * for a new caption, so the caption must be drawn inside it.
 */
#include "ui/caption_frame.h"

#include <QPainter>
#include <QStyle>

namespace vendilo::ui {

int CaptionFrame::lineY() const { return fontMetrics().height() / 2; }

QRect CaptionFrame::captionRect() const {
    if (title().isEmpty()) return {};
    const int pad = fontMetrics().horizontalAdvance(QLatin1Char(' ')) / 2;
    return {kCaptionLeft, 0, fontMetrics().horizontalAdvance(title()) + 2 * pad,
            fontMetrics().height()};
}

void CaptionFrame::setCaption(const QString& caption) {
    if (caption == title()) return;
    const QRect before = captionRect();
    // QGroupBox draws the whole frame again for a new title, and with it every control inside.
    setAttribute(Qt::WA_UpdatesDisabled, true);
    setTitle(caption);
    // The attribute is cleared directly because setUpdatesEnabled(true) would itself schedule a
    // repaint of the whole frame.
    setAttribute(Qt::WA_UpdatesDisabled, false);
    // The old rectangle is included so that a shorter caption gives back the line that the longer
    // one covered.
    update(before.united(captionRect()));
}

void CaptionFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor window = palette().color(QPalette::Window);
    const QColor shadow = window.darker(150), light = window.lighter(130);
    // An etched line: dark, and light just inside it.
    const QRect outer(0, lineY(), width() - 1, height() - lineY() - 1);
    auto frame = [&p](QRect r, const QColor& colour) {
        p.fillRect(r.left(), r.top(), r.width(), 1, colour);
        p.fillRect(r.left(), r.bottom(), r.width(), 1, colour);
        p.fillRect(r.left(), r.top(), 1, r.height(), colour);
        p.fillRect(r.right(), r.top(), 1, r.height(), colour);
    };
    // The outer rectangle stops one pixel short to leave room for this copy: with height 100 and
    // lineY() 8 it ends on row 98, the copy on row 99.
    frame(outer.translated(1, 1), light);
    frame(outer, shadow);

    const QString caption = title();
    if (caption.isEmpty()) return;
    const int pad = fontMetrics().horizontalAdvance(QLatin1Char(' ')) / 2;
    const QRect text = captionRect();
    p.fillRect(text, window);  // the line stops at the caption
    style()->drawItemText(&p, text.adjusted(pad, 0, -pad, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), caption, QPalette::WindowText);
}

}  // namespace vendilo::ui
