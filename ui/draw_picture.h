#pragma once
// How the window's pictures are drawn from their SVG, at run time and by the build-time renderer.

#include <QImage>
#include <QString>

namespace vendilo::ui {

// A square picture of `size` device-independent pixels, drawn to fill the square.
QImage drawPicture(const QString& svgFile, int size, qreal ratio);
// A background tile at the SVG's own size.
QImage drawTile(const QString& svgFile, qreal ratio);

}  // namespace vendilo::ui
