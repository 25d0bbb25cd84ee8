/*
 * Centres the window's frame, then clamps its corner: a frame 1000 wide on an area 800 wide from 0
 * would start at -100 and is moved to 0.
 */
#include "ui/platform/start_position.h"

#include <algorithm>

namespace vendilo::ui {

QPoint startPosition(const QRect& frame, const QRect& available) {
    QRect placed = frame;
    placed.moveCenter(available.center());
    return {std::max(placed.left(), available.left()), std::max(placed.top(), available.top())};
}

}  // namespace vendilo::ui
