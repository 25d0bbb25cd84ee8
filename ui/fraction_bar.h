#pragma once
// The thick black line between numerator and denominator.

#include <QPainter>
#include <QWidget>

namespace vendilo::ui {

class FractionBar : public QWidget {
public:
    static constexpr int kThickness = 6;

    explicit FractionBar(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

    // A horizontal bar from x1 to x2, centred on y, in its container's pixels.
    void place(int x1, int x2, int y) { setGeometry(x1, y - kThickness / 2, x2 - x1, kThickness); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::black); }
};

}  // namespace vendilo::ui
