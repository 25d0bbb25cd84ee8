/*
 * Renders SVG files into transparent images whose pixel size is the logical size times the ratio.
 */
#include "ui/draw_picture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace vendilo::ui {

QImage drawPicture(const QString& svgFile, int size, qreal ratio) {
    QImage image(QSize(size, size) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Set before painting, so the painter works in logical pixels: size 16 at ratio 2 fills 32
    // device pixels.
    image.setDevicePixelRatio(ratio);
    QSvgRenderer svg(svgFile);
    QPainter painter(&image);
    svg.render(&painter, QRectF(0, 0, size, size));
    return image;
}

QImage drawTile(const QString& svgFile, qreal ratio) {
    QSvgRenderer svg(svgFile);
    QImage tile(svg.defaultSize() * ratio, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    svg.render(&painter);
    painter.end();
    tile.setDevicePixelRatio(ratio);
    return tile;
}

}  // namespace vendilo::ui
