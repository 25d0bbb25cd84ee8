#pragma once
// A push button that shows the focus as a ring: the style's own focus rectangle is too faint to
// see, and the default button's outline looks the same focused or not. The ring is whole logical
// pixels just inside the outline, so that at any scale factor it covers whole device pixels and
// stands out as a band thicker than the default button's outline.

#include <QPushButton>

namespace vendilo::ui {

class PushButton : public QPushButton {
public:
    static constexpr int kRingInset = 1;  // logical pixels
    static constexpr int kRingWidth = 2;

    explicit PushButton(QWidget* parent) : QPushButton(parent) {}

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace vendilo::ui
