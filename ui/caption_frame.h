#pragma once
// A frame with its caption standing on its top line: the line runs through the middle of the
// caption, so every control placed inside lies below it. Lines are whole logical pixels, so that
// each covers at least one device pixel at any scale factor.

#include <QGroupBox>

namespace vendilo::ui {

class CaptionFrame : public QGroupBox {
public:
    static constexpr int kCaptionLeft = 8;  // where the caption starts, in logical pixels

    explicit CaptionFrame(QWidget* parent) : QGroupBox(parent) {}

    // The row of the top line, half the caption's height down.
    int lineY() const;
    // A new caption draws only the caption's strip again, not the controls the frame holds.
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QRect captionRect() const;  // with the gaps in the line either side of the text
};

}  // namespace vendilo::ui
