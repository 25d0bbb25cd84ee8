#pragma once
// Where the window opens: centred on the screen's free area, but never with its top-left corner
// (and so its menu bar) above or left of it, however large the scale makes the window.

#include <QPoint>
#include <QRect>

namespace vendilo::ui {

QPoint startPosition(const QRect& frame, const QRect& available);

}  // namespace vendilo::ui
