#pragma once
// The sign of a number: a filled black rounded rectangle, shown while the number is negative.

#include <QPainter>
#include <QWidget>

namespace vendilo::ui {

class MinusBar : public QWidget {
public:
    explicit MinusBar(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);  // a press belongs to the frame beneath
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        const qreal radius = height() / 3.0;
        p.drawRoundedRect(QRectF(rect()), radius, radius);
    }
};

}  // namespace vendilo::ui
